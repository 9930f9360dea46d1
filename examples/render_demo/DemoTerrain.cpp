#include "DemoTerrain.h"

#include <algorithm>
#include <cmath>

#include <stb_perlin.h>

namespace tf::demo {

float DemoTerrain::RoadX(float z) { return 22.0f * std::sin(z * 0.017f) + 8.0f * std::sin(z * 0.045f + 1.0f); }

float DemoTerrain::RoadDistance(float x, float z) { return std::abs(x - RoadX(z)); }

float DemoTerrain::Height(float x, float z) {
  float valley = 2.5f * std::sin(z * 0.013f);
  float hills = stb_perlin_fbm_noise3(x * 0.011f, 0.3f, z * 0.011f, 2.0f, 0.5f, 4) * 16.0f + 6.0f;
  float bumps = stb_perlin_noise3(x * 0.07f, 1.7f, z * 0.07f, 0, 0, 0) * 0.8f;
  // Flat along the road, rising into the hills beside it.
  float t = std::clamp((RoadDistance(x, z) - kRoadHalfWidth - 2.0f) / 30.0f, 0.0f, 1.0f);
  float blend = t * t * (3.0f - 2.0f * t);
  // A rim of higher hills closes the view at the valley's ends.
  float r = std::sqrt(x * x + z * z);
  float rim = std::max(0.0f, r - 150.0f) * 0.22f;
  return valley + (hills + bumps) * blend + rim * blend;
}

}  // namespace tf::demo
