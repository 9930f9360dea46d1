#include "startup/StartupBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/SdfShapes.h"

namespace tf {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kWide = 16.0f / 9.0f;  // landscape units across: 16:9 picture widths
constexpr float kHorizon = 0.63f;      // of the height
const vec2 kSun{0.43f, 0.535f};        // across, down
const vec3 kSilhouette{0.035f, 0.022f, 0.035f};
const vec3 kRimLight{1.0f, 0.55f, 0.22f};

float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Hash(vec2 p) {
  const float h = std::sin(glm::dot(p, vec2(127.1f, 311.7f))) * 43758.5453f;
  return h - std::floor(h);
}

vec3 Sky(float v) {
  struct Stop {
    float at;
    vec3 colour;
  };
  static const Stop stops[] = {{0.00f, {0.05f, 0.04f, 0.14f}},
                               {0.28f, {0.20f, 0.09f, 0.28f}},
                               {0.45f, {0.55f, 0.16f, 0.30f}},
                               {0.56f, {0.93f, 0.38f, 0.18f}},
                               {kHorizon, {1.00f, 0.70f, 0.36f}}};
  if (v <= stops[0].at) return stops[0].colour;
  for (size_t i = 1; i < std::size(stops); ++i)
    if (v <= stops[i].at)
      return glm::mix(stops[i - 1].colour, stops[i].colour, Smooth(stops[i - 1].at, stops[i].at, v));
  return stops[std::size(stops) - 1].colour;
}

// Heights of the landscape layers (fractions of the height, y down) at u.
float FarHills(float u) { return 0.575f + 0.035f * std::sin(u * 9.0f + 1.3f) + 0.02f * std::sin(u * 23.0f + 0.4f); }
float NearHills(float u) { return 0.69f + 0.03f * std::sin(u * 5.0f + 2.1f) + 0.012f * std::sin(u * 17.0f); }
float Ridge(float u) { return 0.80f + 0.16f * (u - 0.27f) * (u - 0.27f) + 0.008f * std::sin(u * 40.0f); }

// The truck in its own units: x forward, y up, ground at 0, about 4.7 long.
float Truck(vec2 p) {
  static const std::vector<vec2> body{{0.05f, 1.02f}, {4.50f, 1.02f}, {4.72f, 1.30f}, {4.66f, 1.72f}, {3.98f, 1.80f},
                                      {3.48f, 2.62f}, {2.55f, 2.64f}, {2.36f, 1.80f}, {0.05f, 1.80f}};
  static const std::vector<vec2> window{{2.62f, 1.90f}, {2.74f, 2.47f}, {3.36f, 2.47f}, {3.74f, 1.90f}};
  const vec2 rear{0.95f, 0.58f}, front{3.72f, 0.58f};
  float d = sdf::Polygon(p, body);
  d = sdf::Subtract(d, sdf::Circle(p, rear, 0.74f));
  d = sdf::Subtract(d, sdf::Circle(p, front, 0.74f));
  d = sdf::Subtract(d, sdf::Subtract(sdf::Polygon(p, window), sdf::Box(p, {3.06f, 2.2f}, {0.05f, 0.4f})));
  // Lift kit, roll bar and the light bar on the roof.
  d = sdf::Union(d, sdf::Segment(p, rear, {0.75f, 1.05f}, 0.07f));
  d = sdf::Union(d, sdf::Segment(p, front, {3.95f, 1.05f}, 0.07f));
  d = sdf::Union(d, sdf::Segment(p, {1.95f, 1.80f}, {2.08f, 2.50f}, 0.06f));
  d = sdf::Union(d, sdf::Segment(p, {2.08f, 2.50f}, {2.55f, 2.56f}, 0.06f));
  d = sdf::Union(d, sdf::Box(p, {3.0f, 2.72f}, {0.42f, 0.06f}, 0.03f));
  // Tyres with deep tread: a ring of notches around each.
  for (vec2 wheel : {rear, front}) {
    const vec2 q = p - wheel;
    const float angle = std::atan2(q.y, q.x);
    const float tread = 0.035f * (std::cos(angle * 18.0f) > 0.0f ? 1.0f : 0.0f);
    d = sdf::Union(d, glm::length(q) - (0.56f + tread));
  }
  return d;
}

struct TruckPose {
  vec2 origin;  // image pixels of the truck's ground point at its rear
  float scale;  // pixels per truck unit
  float pitch;  // radians, nose up
};

vec2 ToTruck(const TruckPose& pose, vec2 pixel) {
  vec2 q = (pixel - pose.origin) / pose.scale;
  q.y = -q.y;
  const float c = std::cos(-pose.pitch), s = std::sin(-pose.pitch);
  return {c * q.x - s * q.y, s * q.x + c * q.y};
}

// Rim light on the edges that face the sun, coverage inside.
void PaintTruck(vec3& colour, const TruckPose& pose, vec2 pixel) {
  const vec2 p = ToTruck(pose, pixel);
  if (p.x < -0.2f || p.x > 4.9f || p.y < -0.2f || p.y > 3.0f) return;
  const float unitsPerPixel = 1.0f / pose.scale;
  const float d = Truck(p);
  if (d > unitsPerPixel * 2.0f) return;
  const float coverage = std::clamp(0.5f - d / unitsPerPixel, 0.0f, 1.0f);
  const float e = unitsPerPixel * 0.75f;
  const vec2 normal = glm::normalize(vec2(Truck(p + vec2(e, 0)) - d, Truck(p + vec2(0, e)) - d) + 1e-6f);
  const float facing = std::max(0.0f, glm::dot(normal, glm::normalize(vec2(1.0f, 0.55f))));
  const float rim = facing * Smooth(-3.0f * unitsPerPixel, 0.0f, d);
  colour = glm::mix(colour, glm::mix(kSilhouette, kRimLight, rim * 0.85f), coverage);
}

// The landscape layers' tops in one column.
struct Skyline {
  float far, nearHill, ridge;
};

vec3 Landscape(vec2 uv, float u, const Skyline& skyline, float pixelsHigh) {
  vec3 colour = Sky(uv.y);
  // Sun disc and its glow.
  const float sun = glm::length(vec2((u - kSun.x) * kWide, uv.y - kSun.y));
  colour += vec3(1.0f, 0.55f, 0.25f) * 0.55f * std::exp(-sun * 9.0f);
  colour = glm::mix(colour, vec3(1.0f, 0.9f, 0.62f), Smooth(0.062f, 0.055f, sun));
  // A few stars high up.
  if (uv.y < 0.3f && Hash(glm::floor(uv * vec2(420.0f, 240.0f))) > 0.9965f) colour += vec3(0.5f) * (1.0f - uv.y / 0.3f);
  // Each layer covers what is behind it, antialiased over one pixel.
  auto cover = [&](float top, vec3 layer) {
    colour = glm::mix(colour, layer, std::clamp((uv.y - top) * pixelsHigh + 0.5f, 0.0f, 1.0f));
  };
  cover(skyline.far, glm::mix(vec3(0.33f, 0.12f, 0.22f), vec3(0.26f, 0.09f, 0.2f), Smooth(skyline.far, 0.7f, uv.y)));
  cover(skyline.nearHill,
        glm::mix(vec3(0.13f, 0.05f, 0.10f), vec3(0.08f, 0.03f, 0.07f), Smooth(skyline.nearHill, 0.85f, uv.y)));
  cover(skyline.ridge, kSilhouette);
  return colour;
}

}  // namespace

std::shared_ptr<const OverlayImage> StartupBackdrop::Paint(int height, float aspect) {
  auto image = std::make_shared<OverlayImage>();
  image->height = height;
  image->width = std::max(1, static_cast<int>(std::lround(height * std::clamp(aspect, 1.0f, 2.5f))));
  image->rgba.resize(static_cast<size_t>(image->width) * image->height * 4);
  const float w = static_cast<float>(image->width), h = static_cast<float>(height);
  // A wider window shows more landscape. The truck stands on the ridge near
  // the left, where the consent card on the right never covers it.
  const float truckU = 0.065f;
  const float scale = h * 0.12f;
  const TruckPose pose{{truckU * kWide * h, Ridge(truckU + 0.03f) * h + scale * 0.03f}, scale, 0.05f};
  const vec2 lamp = pose.origin + vec2(4.66f, -1.45f) * scale;
  std::vector<Skyline> skylines(static_cast<size_t>(image->width));
  for (int x = 0; x < image->width; ++x) {
    const float u = (x + 0.5f) / (kWide * h);
    skylines[static_cast<size_t>(x)] = {FarHills(u), NearHills(u), Ridge(u)};
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const vec2 pixel{x + 0.5f, y + 0.5f};
      const vec2 uv{pixel.x / w, pixel.y / h};
      vec3 colour = Landscape(uv, pixel.x / (kWide * h), skylines[static_cast<size_t>(x)], h);
      // Dust kicked up behind the truck.
      const vec2 dust = (pixel - pose.origin) / scale;
      if (dust.x < 0.6f && dust.x > -5.0f) {
        const float spread = 0.4f - dust.x * 0.25f;
        const float puff = std::exp(-std::pow((dust.y + 0.5f + dust.x * 0.18f) / spread, 2.0f)) *
                           Smooth(-5.0f, -0.5f, dust.x);
        colour = glm::mix(colour, vec3(0.62f, 0.36f, 0.22f), puff * 0.45f);
      }
      // Headlight beam ahead of the truck.
      const vec2 beam = (pixel - lamp) / scale;
      if (beam.x > 0.0f) {
        const float cone = Smooth(0.28f, 0.0f, std::abs(beam.y - beam.x * 0.05f) / (beam.x + 0.3f));
        colour += vec3(1.0f, 0.86f, 0.55f) * cone * std::exp(-beam.x * 0.45f) * 0.5f;
      }
      PaintTruck(colour, pose, pixel);
      // Vignette keeps the eye in the middle.
      const vec2 c = uv - vec2(0.5f);
      colour *= 1.0f - 0.45f * glm::dot(c, c);
      std::uint8_t* out = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
      for (int i = 0; i < 3; ++i)
        out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
      out[3] = 255;
    }
  }
  return image;
}

}  // namespace tf
