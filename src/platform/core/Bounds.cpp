/*
 * Grows, transforms and measures axis-aligned boxes held as two corners.
 */
#include "platform/core/Bounds.h"

namespace tf {

void Bounds::Encapsulate(const glm::vec3& p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& other) {
  // An empty box's min of 1e30 would otherwise become this box's max.
  if (other.empty()) return;
  Encapsulate(other.min);
  Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  if (empty()) return *this;
  // Arvo's method: centre moves, extents go through |M|.
  glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
  glm::vec3 e = size() * 0.5f;
  glm::mat3 a(m);
  glm::vec3 ext(0.0f);
  // Absolute columns keep extents positive: a 90 degree turn about z swaps the x and y extents.
  for (int col = 0; col < 3; ++col) ext += glm::abs(a[col]) * e[col];
  return Bounds{c - ext, c + ext};
}

float Bounds::Distance(const glm::vec3& p) const {
  glm::vec3 d = glm::max(glm::max(min - p, p - max), glm::vec3(0.0f));
  return glm::length(d);
}

}  // namespace tf
