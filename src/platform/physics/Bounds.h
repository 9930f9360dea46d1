// An axis-aligned box in world space: what Collider::bounds() returns.
#pragma once

#include <glm/glm.hpp>

namespace tf {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
};

}  // namespace tf
