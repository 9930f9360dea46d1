// Base of every collider shape. Without a Rigidbody on the object or a parent
// the collider is a static body (moving its transform teleports it); under a
// Rigidbody it becomes part of that body's compound shape. A trigger never
// collides: it reports OnTriggerEnter/Stay/Exit when a moving body overlaps it.
// A collider that is deactivated or destroyed just leaves: no exit is sent.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/physics/PhysicsMaterial.h"

namespace tf {

class Rigidbody;
struct BulletBody;
struct BulletShape;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Never null: colliders start with a shared default material.
  const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial> material);
  // Offset of the shape from the object's origin, in the object's frame.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& local);
  // The enabled Rigidbody on this object or the nearest parent, or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape (empty while it has no shape).
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Builds the Bullet shape at the given world scale, or null while the
  // collider has nothing to collide with (an empty mesh).
  virtual std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const = 0;
  // Subclasses call this when their dimensions change.
  void ShapeChanged();
  // True if value is > 0 (>= 0 with allowZero); else logs the field and value.
  bool CheckDimension(std::string_view field, float value, bool allowZero = false) const;

 private:
  // Rebuilds the placed collider after a change of shape, centre or trigger flag.
  void Refresh();

  friend class PhysicsWorld;

  bool isTrigger_ = false;
  std::shared_ptr<PhysicsMaterial> material_;
  glm::vec3 center_{0.0f};
  // Built when the collider is placed in a world.
  std::unique_ptr<BulletShape> shape_;
  // Own collision object when static or a trigger.
  std::unique_ptr<BulletBody> standalone_;
  // The body whose compound holds this collider's shape.
  Rigidbody* compoundOwner_ = nullptr;
};

}  // namespace tf
