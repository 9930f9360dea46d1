// A sphere collider; the largest axis of the object's scale scales the radius.
#pragma once

#include "platform/physics/Collider.h"

namespace tf {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace tf
