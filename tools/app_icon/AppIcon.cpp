/*
 * Paints the icon by stacking tile, flame, tyre and hub from back to front. Each shape function
 * gives the signed distance from a point to its outline, in a square that runs from -1 to 1
 * whatever the pixel size. Draw rasterizes one shape at a time into a mask, uses the mask's alpha
 * as coverage to blend in that layer's colour, and converts the sums to bytes at the end. The
 * wheel parts share one centre, so moving it moves them together.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/ui/SdfShapes.h"

namespace tf {
namespace {

using glm::vec2;
using glm::vec3;
using namespace sdf;

constexpr vec2 kWheelCentre{0.12f, 0.2f};

float Tile(vec2 p) { return Box(p, {0, 0}, {0.94f, 0.94f}, 0.34f); }

// Three tongues trailing to the left of the wheel, as if it raced to the right.
float Flame(vec2 p) {
  // A distance larger than any real one, so the first union simply takes the first shape.
  float tongues = 1e9f;
  for (auto [y, reach, thick] : {std::tuple{-0.12f, -0.78f, 0.2f}, {0.22f, -0.86f, 0.22f}, {0.52f, -0.62f, 0.16f}})
    tongues = Union(tongues,
                    Polygon(p, {{kWheelCentre.x, y - thick}, {reach, y + thick * 0.3f}, {kWheelCentre.x, y + thick}}));
  return Union(tongues, Circle(p, kWheelCentre, 0.5f));
}

float Tyre(vec2 p) {
  float treads = 1e9f;
  for (int i = 0; i < 12; ++i) {
    // Turns the point instead of the box: 12 steps of 30 degrees place one tread all round the
    // wheel.
    vec2 q = Rotate(p - kWheelCentre, 30.0f * static_cast<float>(i));
    treads = Union(treads, Box(q, {0, -0.44f}, {0.07f, 0.06f}, 0.02f));
  }
  return Union(Ring(p, kWheelCentre, 0.33f, 0.09f), treads);
}

float Hub(vec2 p) {
  float spokes = 1e9f;
  for (int i = 0; i < 5; ++i) {
    vec2 q = Rotate(p - kWheelCentre, 72.0f * static_cast<float>(i));
    spokes = Union(spokes, Segment(q, {0, 0}, {0, -0.22f}, 0.04f));
  }
  return Union(Subtract(Circle(p, kWheelCentre, 0.1f), Circle(p, kWheelCentre, 0.04f)), spokes);
}

vec3 Mix(vec3 a, vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

struct Layer {
  Shape shape;
  std::function<vec3(vec2)> colour;
};

const std::vector<Layer>& Layers() {
  // Order matters, since later entries cover earlier ones. The list is built once, on the first
  // call.
  static const std::vector<Layer> layers = {
      {Tile,
       [](vec2 p) {
         return Mix({0.10f, 0.16f, 0.36f}, {0.28f, 0.12f, 0.30f}, (p.y + 1.0f) * 0.5f);
       }},
      {Flame,
       [](vec2 p) {
         return Mix({1.0f, 0.86f, 0.30f}, {0.90f, 0.22f, 0.08f}, (kWheelCentre.x - p.x) * 0.9f);
       }},
      {Tyre,
       [](vec2) {
         return vec3{0.13f, 0.13f, 0.15f};
       }},
      {Hub,
       [](vec2) {
         return vec3{0.78f, 0.78f, 0.80f};
       }},
  };
  return layers;
}

}  // namespace

OverlayImage AppIcon::Draw(int size) {
  OverlayImage out;
  out.width = out.height = size;
  out.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  std::vector<vec3> colour(static_cast<std::size_t>(size) * size, vec3(0));
  std::vector<float> alpha(colour.size(), 0.0f);
  OverlayImage mask = out;
  for (const Layer& layer : Layers()) {
    Rasterize(mask, {0, 0}, size, layer.shape);
    for (std::size_t i = 0; i < colour.size(); ++i) {
      const float a = mask.rgba[i * 4 + 3] / 255.0f;
      // Samples at the pixel's centre: at size 16, column 1 gives 1.5 * 2 / 16 - 1 = -0.8125.
      const vec2 p{(static_cast<float>(i % size) + 0.5f) * 2.0f / size - 1.0f,
                   (static_cast<float>(i / size) + 0.5f) * 2.0f / size - 1.0f};
      colour[i] = Mix(colour[i], layer.colour(p), a);
      // Coverage builds up without passing 1: a half over a half gives 0.75.
      alpha[i] = a + alpha[i] * (1.0f - a);
    }
  }
  for (std::size_t i = 0; i < colour.size(); ++i) {
    for (int c = 0; c < 3; ++c) out.rgba[i * 4 + c] = static_cast<std::uint8_t>(std::lround(colour[i][c] * 255.0f));
    out.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha[i] * 255.0f));
  }
  return out;
}

}  // namespace tf
