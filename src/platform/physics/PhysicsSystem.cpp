#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
  current_ = this;
  // Objects built before the system was added join now; bodies first, so
  // their colliders are compounded rather than made static.
  if (!Engine::Exists()) return;
  for (Rigidbody* rb : FindObjectsOfType<Rigidbody>())
    if (rb->isActiveAndEnabled()) world_->PlaceRigidbody(*rb);
  for (Collider* c : FindObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) world_->PlaceCollider(*c);
}

PhysicsSystem::~PhysicsSystem() {
  if (current_ == this) current_ = nullptr;
}

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

}  // namespace tf
