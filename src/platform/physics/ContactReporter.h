// Inside the physics module only: turns Bullet's contact manifolds after a
// step into trigger enter/stay/exit and collision-enter events, then
// delivers them. Events are gathered first and delivered from that list, so
// handlers may create, deactivate or destroy objects; a receiver that is no
// longer active (or is being destroyed) gets nothing more.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace tf {

struct BulletBody;

class ContactReporter {
 public:
  // Compares this step's touching pairs with the last step's and queues the events.
  void Collect(btDispatcher& dispatcher);
  void Deliver();
  // Forgets the pairs of a collider or body leaving the world (no exit is sent).
  void Forget(const void* colliderOrBody);

  // Live colliders take part in events; ones on objects being destroyed do not.
  static bool IsLive(const Collider& collider);

 private:
  // Trigger pairs hold two colliders, collision pairs two bodies; the lower address first.
  using Key = std::pair<const void*, const void*>;
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
    }
  };
  // Pairs in the order they were found, with a set for lookups.
  struct PairList {
    std::vector<Key> order;
    std::unordered_set<Key, KeyHash> set;
    bool Add(const Key& k);
    bool Contains(const Key& k) const { return set.count(k) != 0; }
    void Erase(const void* member);
    void Clear();
  };
  enum class Phase { Enter, Stay, Exit };
  struct TriggerEvent {
    Phase phase;
    Ref<Collider> a, b;
  };
  struct CollisionEvent {
    const BulletBody* bodyA;
    Ref<Collider> a, b;
    Collision forA, forB;
  };

  static Key MakeKey(const void* a, const void* b) { return a < b ? Key{a, b} : Key{b, a}; }
  void CollectTrigger(const btPersistentManifold& manifold);
  void CollectCollision(const btPersistentManifold& manifold);
  void QueueTriggerEvents();
  static void Send(Phase phase, Collider& receiver, Collider& other);
  static void Send(Collider& receiver, const Collision& collision);

  PairList triggers_, collisions_;        // after the last step
  PairList nowTriggers_, nowCollisions_;  // being gathered
  std::unordered_map<Key, std::size_t, KeyHash> newCollisionIndex_;
  std::vector<TriggerEvent> triggerEvents_;
  std::vector<CollisionEvent> collisionEvents_;
};

}  // namespace tf
