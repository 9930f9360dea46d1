/*
 * Forwards the static physics calls to the world of the current PhysicsSystem. The world is looked
 * up again on each call, so no pointer outlives a system that goes away. With no system, the two
 * setters log and drop the change, while the getters and queries return a neutral answer.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Without a world this returns false and leaves hit as the caller passed it.
  return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers, ignore);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, const Rigidbody* ignore) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, ignore);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current())
    world->IgnoreLayerCollision(a, b, ignore);
  else
    Log("Physics::IgnoreLayerCollision: no PhysicsSystem is running");
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->LayersIgnored(a, b);
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // The same value the PhysicsWorld constructor gives Bullet, so code that reads gravity early
  // gets the default it will start with.
  return world ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& g) {
  if (PhysicsWorld* world = PhysicsWorld::Current())
    world->SetGravity(g);
  else
    Log("Physics::SetGravity: no PhysicsSystem is running");
}

}  // namespace tf
