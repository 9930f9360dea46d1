// A capsule collider: a cylinder with half-sphere caps along one local axis.
// height is the full length, caps included.
#pragma once

#include "platform/physics/Collider.h"

namespace tf {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  // 0 = X, 1 = Y, 2 = Z.
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace tf
