// The physics world as an engine system. Add one to the engine before the
// scene is built to have physics. Each FixedStep places bodies whose
// transforms game code moved, steps Bullet once by dt, writes dynamic bodies'
// poses back to their transforms, then delivers trigger and collision events
// to the components of both objects (and of each collider's Rigidbody object),
// disabled components included.
#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

namespace tf {

class PhysicsWorld;

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // After input, before anything that reads poses.
  int order() const override { return 100; }
  void FixedStep(float dt) override;

  PhysicsWorld& world() { return *world_; }
  // The system of the running engine, or null.
  static PhysicsSystem* current() { return current_; }

 private:
  std::unique_ptr<PhysicsWorld> world_;
  static inline PhysicsSystem* current_ = nullptr;
};

}  // namespace tf
