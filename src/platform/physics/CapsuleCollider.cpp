/*
 * Turns radius, full height and axis into a Bullet capsule; setters refuse bad values and keep the
 * old ones.
 */
#include "platform/physics/CapsuleCollider.h"

#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletShape.h"

namespace tf {

void CapsuleCollider::SetRadius(float radius) {
  if (!CheckDimension("capsule radius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!CheckDimension("capsule height", height, true)) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // CreateShape indexes the scale by this axis, so it must stay within 0..2.
  if (axis < 0 || axis > 2) {
    Log("CapsuleCollider on '" + name() + "': direction must be 0, 1 or 2, got " + std::to_string(axis));
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

std::unique_ptr<BulletShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // A capsule must stay round, so the larger crosswise scale wins. With radius 0.5, height 2, axis
  // Y and scale (1, 2, 3), r is 1.5 and the cap centres are 4 - 3 = 1 apart.
  float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  float r = radius_ * across;
  // Bullet takes the length between the cap centres; a short capsule is a ball.
  float between = std::max(height_ * s[direction_] - 2.0f * r, 0.0f);
  auto out = std::make_unique<BulletShape>();
  switch (direction_) {
    case 0: out->shape = std::make_unique<btCapsuleShapeX>(r, between); break;
    case 1: out->shape = std::make_unique<btCapsuleShape>(r, between); break;
    default: out->shape = std::make_unique<btCapsuleShapeZ>(r, between); break;
  }
  float pi = glm::pi<float>();
  // Cylinder plus two half-spheres.
  out->volume = pi * r * r * between + 4.0f / 3.0f * pi * r * r * r;
  return out;
}

}  // namespace tf
