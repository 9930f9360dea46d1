// The six planes of a view volume, taken from a view-projection matrix, to
// skip objects that cannot be seen (camera) or cannot cast into view (shadow).
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"

namespace tf {

class Frustum {
 public:
  // viewProjection maps world points to GL clip space (-w..w on every axis).
  explicit Frustum(const glm::mat4& viewProjection);
  bool Intersects(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside: dot(xyz, p) + w >= 0
};

}  // namespace tf
