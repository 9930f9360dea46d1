/*
 * Cuts six planes out of a view-projection matrix and rejects a box only when it is empty or lies
 * wholly behind one of them.
 */
#include "platform/render/Frustum.h"

namespace tf {

Frustum::Frustum(const glm::mat4& m) {
  glm::vec4 row[4];
  for (int r = 0; r < 4; ++r) row[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
  for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.empty()) return false;
  for (const auto& p : planes_) {
    // The corner furthest along the plane normal.
    glm::vec3 v(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y, p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(glm::vec3(p), v) + p.w < 0) return false;
  }
  // A box beyond a corner of the volume may still pass, as no single plane excludes it.
  return true;
}

}  // namespace tf
