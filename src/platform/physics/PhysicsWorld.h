// Inside the physics module only: the Bullet world behind PhysicsSystem.
// Places colliders and rigidbodies as their components come and go, keeps
// bodies and transforms in step, runs the queries and owns the layer matrix.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/ContactReporter.h"
#include "platform/physics/Physics.h"

namespace tf {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running PhysicsSystem, or null.
  static PhysicsWorld* Current();

  // Syncs moved transforms, steps once, writes poses back, delivers events.
  void Step(float dt);

  // Component life: called from OnEnable/OnDisable and on changes.
  void PlaceCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void PlaceRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);
  // Rebuilds a placed collider (shape, trigger flag) or body (mass, kinematic, children).
  void RefreshCollider(Collider& collider);
  void RefreshRigidbody(Rigidbody& body);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
               std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore);
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                  std::uint32_t layerMask, const Rigidbody* ignore);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask);

  // World box of a collider's shape at its transform's pose.
  static Bounds BoundsOf(const Collider& collider);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersIgnored(int a, int b) const { return (ignoredLayers_[a & 31] >> (b & 31)) & 1u; }
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& g);

 private:
  class LayerFilter;

  // Pose of the collider's shape origin in the world.
  static btTransform ShapePose(const Collider& collider);
  static void EnsureShape(Collider& collider);

  void AddToWorld(BulletBody& body);
  void RemoveFromWorld(BulletBody& body);
  void InsertIntoBullet(BulletBody& body);
  // Removes and re-adds, so the broadphase filters the body's pairs again.
  void ReAdd(BulletBody& body);
  // Places the body where its transform is.
  void MoveToTransform(BulletBody& body);
  void RemoveStandalone(Collider& collider);
  // Rebuilds a placed body's compound, leaving out a collider on its way out.
  void RebuildRigidbody(Rigidbody& body, const Collider* leaving);
  void BuildCompound(Rigidbody& body, const Collider* leaving);
  void ClearCompound(Rigidbody& body);
  void RepointTriggers(Rigidbody& body);
  static bool ChangedOwner(const BulletBody& body);
  // Moves bodies whose transforms game code changed and applies drag.
  void SyncFromTransforms(float dt);
  void WriteToTransforms();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<BulletBody*> bodies_;
  std::array<std::uint32_t, 32> ignoredLayers_{};
  ContactReporter reporter_;
};

}  // namespace tf
