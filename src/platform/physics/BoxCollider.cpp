/*
 * Builds Bullet's box from the scaled size; one negative edge rejects the whole new size.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletShape.h"

namespace tf {

namespace {
// Bullet needs some thickness; flat boxes get this much.
constexpr float kMinHalfExtent = 0.005f;
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
  for (int axis = 0; axis < 3; ++axis)
    if (!CheckDimension("box size", size[axis], true)) return;
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<BulletShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  glm::vec3 full = glm::abs(size_ * scale);
  glm::vec3 half = glm::max(full * 0.5f, glm::vec3(kMinHalfExtent));
  auto out = std::make_unique<BulletShape>();
  out->shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Uses the unpadded edges: a 2 x 0 x 2 box collides 0.01 thick, yet has volume 0.
  out->volume = full.x * full.y * full.z;
  return out;
}

}  // namespace tf
