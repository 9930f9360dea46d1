// The demo valley's shape: rolling hills with a winding dirt road along the
// valley floor. Everything that stands on the ground asks it for heights.
#pragma once

#include <glm/glm.hpp>

namespace tf::demo {

class DemoTerrain {
 public:
  static constexpr float kSize = 480.0f;
  static constexpr float kRoadHalfWidth = 4.5f;
  // Road centre-line x at a given z.
  static float RoadX(float z);
  static float Height(float x, float z);
  // Distance across from the road's centre line.
  static float RoadDistance(float x, float z);
  static glm::vec3 OnGround(float x, float z) { return {x, Height(x, z), z}; }
};

}  // namespace tf::demo
