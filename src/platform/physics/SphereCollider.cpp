/*
 * Builds a Bullet sphere from the stored radius and the object's scale, and reports accepted
 * radius changes through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <glm/gtc/constants.hpp>

#include "platform/physics/BulletShape.h"

namespace tf {

void SphereCollider::SetRadius(float radius) {
  if (!CheckDimension("sphere radius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<BulletShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // Absolute values let a mirrored axis count: radius 0.5 at scale (1, -4, 2) gives 2.
  float r = radius_ * std::max(s.x, std::max(s.y, s.z));
  auto out = std::make_unique<BulletShape>();
  out->shape = std::make_unique<btSphereShape>(r);
  out->volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
  return out;
}

}  // namespace tf
