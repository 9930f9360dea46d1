// Distance on the ground plane from any point to the nearest stretch of road,
// for keeping scenery off the road: the road's centre line is cut into short
// segments, filed in a coarse grid so each question looks at a few only.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace tf {

class RoadProximity {
 public:
  // path: world points along the road's centre line, in order.
  explicit RoadProximity(const std::vector<glm::vec3>& path);

  // Distance to the centre line, or `limit` when it is farther than that.
  float Distance(float x, float z, float limit) const;

 private:
  glm::ivec2 CellOf(float x, float z) const;

  std::vector<glm::vec2> points_;
  glm::vec2 origin_{0.0f};
  glm::ivec2 cells_{0};
  std::vector<std::vector<int>> segments_;  // per grid cell: index of each segment's first point
};

}  // namespace tf
