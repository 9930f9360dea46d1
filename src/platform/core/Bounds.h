// An axis-aligned box in world or mesh space: collider bounds, culling and
// the shadow fit. An empty box (min > max) grows from the first point added.
#pragma once

#include <glm/glm.hpp>

namespace tf {

struct Bounds {
  glm::vec3 min{1e30f};
  glm::vec3 max{-1e30f};

  bool empty() const { return min.x > max.x; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  void Encapsulate(const glm::vec3& p);
  void Encapsulate(const Bounds& other);
  // The box around this box after a transform (8 corners).
  Bounds Transformed(const glm::mat4& m) const;
  // Distance from p to the nearest point of the box (0 inside).
  float Distance(const glm::vec3& p) const;
};

}  // namespace tf
