// Inside the physics module only: one Bullet collision object and the
// colliders it stands for. A Rigidbody owns one for its compound body; a
// static collider or a trigger owns one of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

namespace tf {

class Collider;
class Rigidbody;
class Transform;

enum class BodyKind { Static, Trigger, Rigid };

struct BulletBody {
  BodyKind kind = BodyKind::Static;
  std::unique_ptr<btCompoundShape> compound;  // Rigid only; declared first so it outlives the object
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when Rigid
  // Rigid: the body's Rigidbody. Trigger: the Rigidbody it rides on, if any.
  Rigidbody* rigidbody = nullptr;
  // Rigid: the compound's children in order. Otherwise the one collider.
  std::vector<Collider*> colliders;
  // Rigid: each child's parent transform when compounded, to notice re-parenting.
  std::vector<const Transform*> childParents;
  int layer = 0;
  // The transform's changeStamp when the body last matched it.
  std::uint64_t stamp = ~std::uint64_t(0);
  // Slot in the world's body list, -1 while outside the world.
  int worldIndex = -1;
  // Taken before each step, so impacts are measured before the solver stops them.
  glm::vec3 preStepVelocity{0.0f};
  glm::vec3 preStepAngularVelocity{0.0f};

  bool inWorld() const { return worldIndex >= 0; }
  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  // The collider of a compound child (contact and ray index) or the only one.
  Collider* ColliderAt(int index) const {
    if (colliders.empty()) return nullptr;
    if (colliders.size() == 1 || index < 0 || index >= int(colliders.size())) return colliders[0];
    return colliders[index];
  }
  // The transform the body follows.
  Transform& transform() const;
  static BulletBody* Of(const btCollisionObject* object) { return static_cast<BulletBody*>(object->getUserPointer()); }
};

}  // namespace tf

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

inline tf::Transform& tf::BulletBody::transform() const {
  return kind == BodyKind::Rigid ? rigidbody->transform() : colliders.front()->transform();
}
