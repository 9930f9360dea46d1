// A box collider, its size in the object's local units (scale applies).
#pragma once

#include "platform/physics/Collider.h"

namespace tf {

class BoxCollider : public Collider {
 public:
  // Full edge lengths.
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace tf
