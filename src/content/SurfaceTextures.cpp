/*
 * Draws ground pictures pixel by pixel from layered noise and keeps them for later calls.
 * SurfaceTextures::Get looks up the pattern and colour in a shared map and calls Draw on a miss.
 * Draw picks a pattern function through ShadeFor and multiplies the surface colour by the factor
 * it returns for each pixel. The pattern functions keep no state, so equal inputs give equal
 * pictures.
 */
#include "content/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include <stb_perlin.h>

namespace tf {
namespace {

constexpr int kSize = 128;

// Tiling fractal noise in [-1, 1]; `cells` must be a power of two.
float Fbm(float u, float v, int cells, int octaves, float seed) {
  float sum = 0, amplitude = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave doubles the cells. The noise wraps after c cells, exactly the span that u and v
    // cover, so opposite edges of the picture meet.
    const int c = cells << o;
    sum += amplitude * stb_perlin_noise3(u * c, v * c, seed + o * 7.3f, c, c, 0);
    total += amplitude;
    amplitude *= 0.5f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the range the same for any
  // octave count.
  return sum / total;
}

// A repeatable pseudo-random value in [0, 1) per integer cell.
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic makes the overflow wrap in a defined way.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Brightness factor of each pattern at (u, v) in [0, 1).
using Shade = std::function<glm::vec3(float u, float v, int x, int y)>;

glm::vec3 Grey(float f) { return glm::vec3(f); }

glm::vec3 Grass(float u, float v, int x, int y) {
  const float patches = Fbm(u, v, 4, 3, 1.0f);
  const float blades = Hash(x, y, 3);
  glm::vec3 c = Grey(0.92f + 0.22f * patches + 0.16f * (blades - 0.5f));
  // Dry and lush patches shift the hue a little.
  c *= glm::vec3(1.0f + 0.12f * patches, 1.0f, 1.0f - 0.1f * patches);
  return c;
}

glm::vec3 Snow(float u, float v, int x, int y) {
  const float drift = Fbm(u, v, 2, 3, 5.0f);
  const float sparkle = Hash(x, y, 8) > 0.985f ? 0.08f : 0.0f;
  return glm::vec3(0.94f + 0.05f * drift + sparkle, 0.95f + 0.05f * drift + sparkle, 1.0f + 0.03f * drift);
}

glm::vec3 Ripples(float u, float v, int x, int y) {
  const float warp = Fbm(u, v, 2, 2, 9.0f);
  // Eight whole waves fit in the tile, so top and bottom edges match; a fractional count would
  // leave a seam.
  const float wave = std::sin((v * 8 + warp * 1.5f) * 6.2831853f);
  return Grey(0.95f + 0.08f * wave + 0.05f * Fbm(u, v, 8, 2, 2.0f) + 0.04f * (Hash(x, y, 4) - 0.5f));
}

// Across u the road: two darker wheel ruts, pebbles between them.
glm::vec3 Tracks(float u, float v, int x, int y) {
  // With u fixed the wobble depends on v alone and moves both ruts together.
  const float wobble = 0.02f * Fbm(0.5f, v, 4, 2, 3.0f);
  auto rut = [&](float centre) { return std::exp(-std::pow((u - centre - wobble) / 0.06f, 2.0f)); };
  const float ruts = rut(0.32f) + rut(0.68f);
  const float grain = 0.9f + 0.18f * Fbm(u, v, 8, 3, 6.0f) + 0.12f * (Hash(x, y, 5) - 0.5f);
  // Halving the pixel position makes pebbles of 2 by 2 pixels, in about 3 of 100 blocks.
  const float pebble = Hash(x / 2, y / 2, 7) > 0.97f ? 0.15f : 0.0f;
  return Grey(grain * (1.0f - 0.2f * ruts) + pebble * (1.0f - ruts));
}

// Packed sand and grit with scattered stones of a few pixels.
glm::vec3 Gravel(float u, float v, int x, int y) {
  const float base = 0.9f + 0.12f * Fbm(u, v, 8, 3, 14.0f) + 0.14f * (Hash(x, y, 11) - 0.5f);
  const float stones = Fbm(u, v, 32, 1, 21.0f);
  return Grey(stones > 0.35f ? base * 1.15f : stones < -0.4f ? base * 0.82f : base);
}

glm::vec3 Rock(float u, float v, int x, int y) {
  const float layers = std::sin((v * 6 + 0.6f * Fbm(u, v, 2, 3, 4.0f)) * 6.2831853f);
  // The noise passes through 0 along thin winding lines, which become cracks 30% darker than the
  // rock.
  const float crack = std::abs(Fbm(u, v, 4, 2, 12.0f)) < 0.04f ? 0.7f : 1.0f;
  return Grey((0.9f + 0.1f * layers + 0.15f * Fbm(u, v, 8, 3, 1.5f) + 0.06f * (Hash(x, y, 2) - 0.5f)) * crack);
}

// Fine dark grain with a dashed centre line (u across the road, v along it).
glm::vec3 Asphalt(float u, float v, int x, int y) {
  const float grain = 0.85f + 0.25f * (Hash(x, y, 13) - 0.5f) + 0.1f * Fbm(u, v, 4, 2, 8.0f);
  // At 128 pixels the line is 4 pixels wide, with dashes for v from 0 to 0.25 and from 0.5 to
  // 0.75.
  const bool line = std::abs(u - 0.5f) < 0.012f && std::fmod(v * 2, 1.0f) < 0.5f;
  // Factors above 1 turn a dark road colour into bright paint: a red of 0.3 becomes 0.78. Draw
  // clamps whatever exceeds 1.
  return line ? glm::vec3(2.6f, 2.5f, 2.0f) : Grey(grain);
}

Shade ShadeFor(const std::string& pattern) {
  if (pattern == "speckle") return Snow;
  if (pattern == "ripples") return Ripples;
  if (pattern == "tracks") return Tracks;
  if (pattern == "gravel") return Gravel;
  if (pattern == "rock") return Rock;
  if (pattern == "asphalt") return Asphalt;
  return Grass;
}

std::shared_ptr<Texture> Draw(const std::string& pattern, const glm::vec3& colour) {
  auto texture = std::make_shared<Texture>(kSize, kSize, "Surface_" + pattern);
  const Shade shade = ShadeFor(pattern);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
      texture->SetPixel(x, y, glm::vec4(glm::clamp(colour * shade(u, v, x, y), 0.0f, 1.0f), 1.0f));
    }
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<Texture> SurfaceTextures::Get(const std::string& pattern, const glm::vec3& colour) {
  static std::mutex lock;
  static std::map<std::tuple<std::string, float, float, float>, std::shared_ptr<Texture>> made;
  // Held while drawing too, so two threads asking for the same picture share one.
  const std::lock_guard<std::mutex> guard(lock);
  // A miss inserts an empty entry that the next line fills through the reference. Colours are
  // compared exactly, so the slightest change of shade makes another picture.
  auto& texture = made[{pattern, colour.r, colour.g, colour.b}];
  if (!texture) texture = Draw(pattern, colour);
  return texture;
}

}  // namespace tf
