/*
 * Holds the settings common to all shapes and passes each change that affects placement to the
 * current PhysicsWorld, which places, rebuilds and removes the collider. Without a world these
 * steps are skipped.
 */
#include "platform/physics/Collider.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

namespace {

// One instance shared by all colliders without their own material, so editing it changes them all.
const std::shared_ptr<PhysicsMaterial>& DefaultMaterial() {
  static const auto material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = "default"});
  return material;
}

}  // namespace

Collider::Collider() : material_(DefaultMaterial()) {}

Collider::~Collider() {
  // Only a collider that still has a body or a place in a compound needs removing.
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && (standalone_ || compoundOwner_))
    world->RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->PlaceCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider::Refresh() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && isActiveAndEnabled())
    world->RefreshCollider(*this);
  else
    shape_.reset();
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  Refresh();
}

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) {
  // Null falls back to the default, which keeps material() non-null.
  material_ = material ? std::move(material) : DefaultMaterial();
}

void Collider::SetCenter(const glm::vec3& local) {
  center_ = local;
  Refresh();
}

void Collider::ShapeChanged() { Refresh(); }

bool Collider::CheckDimension(std::string_view field, float value, bool allowZero) const {
  // NaN fails both comparisons and is refused too.
  if (value > 0.0f || (allowZero && value == 0.0f)) return true;
  Log("Collider on '" + name() + "': " + std::string(field) + (allowZero ? " must not be negative" : " must be > 0") +
      ", got " + std::to_string(value));
  return false;
}

Rigidbody* Collider::attachedRigidbody() const {
  // The nearest Rigidbody ends the search even when disabled; one further up is then not
  // considered.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) return rb->isActiveAndEnabled() ? rb : nullptr;
  return nullptr;
}

Bounds Collider::bounds() const { return PhysicsWorld::BoundsOf(*this); }

}  // namespace tf
