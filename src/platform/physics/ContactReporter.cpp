/*
 * Turns Bullet's contact manifolds into trigger and collision events. Collect compares the
 * touching pairs it finds with those of the previous call and queues events; Deliver later sends
 * them to the components on both sides. Triggers are tracked per pair of colliders, collisions per
 * pair of bodies. The pair lists hold raw pointers, so a collider or body must be passed to Forget
 * before it is destroyed.
 */
#include "platform/physics/ContactReporter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

namespace {

// A new collision needs the shapes within this distance; it then lasts while
// Bullet keeps any contact point (up to its breaking threshold), so resting
// bodies do not flicker in and out of contact.
constexpr float kTouchDistance = 0.01f;

// Velocity of the body's material at p, before the step's impact was solved.
glm::vec3 VelocityAt(const BulletBody& body, const glm::vec3& p) {
  const btRigidBody* rigid = body.rigid();
  // Not a rigid body, so it counts as standing still.
  if (!rigid) return glm::vec3(0.0f);
  // The solver does not change a kinematic body's velocity, so Bullet's current value is usable.
  if (rigid->isKinematicObject())
    return ToGlm(rigid->getVelocityInLocalPoint(btVector3(p.x, p.y, p.z) - rigid->getCenterOfMassPosition()));
  // Linear velocity plus spin times lever arm: spin (0, 0, 2) at r = (1, 0, 0) adds (0, 2, 0).
  glm::vec3 r = p - ToGlm(rigid->getCenterOfMassPosition());
  return body.preStepVelocity + glm::cross(body.preStepAngularVelocity, r);
}

const btManifoldPoint* FirstWithin(const btPersistentManifold& m, float distance) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= distance) return &m.getContactPoint(i);
  return nullptr;
}

}  // namespace

bool ContactReporter::PairList::Add(const Key& k) {
  // The set rejects duplicates, while order keeps first-seen order for walking the pairs.
  if (!set.insert(k).second) return false;
  order.push_back(k);
  return true;
}

void ContactReporter::PairList::Erase(const void* member) {
  std::erase_if(order, [&](const Key& k) { return k.first == member || k.second == member; });
  std::erase_if(set, [&](const Key& k) { return k.first == member || k.second == member; });
}

void ContactReporter::PairList::Clear() {
  order.clear();
  set.clear();
}

// An object marked for destruction still exists for a while but no longer takes part in events.
bool ContactReporter::IsLive(const Collider& collider) {
  return collider.isActiveAndEnabled() && !collider.gameObject().destroyRequested();
}

// Takes either kind of pointer, as trigger keys hold colliders and collision keys hold bodies. No
// exit is queued, and a forgotten pair that touches again counts as new.
void ContactReporter::Forget(const void* colliderOrBody) {
  if (triggers_.set.empty() && collisions_.set.empty()) return;
  triggers_.Erase(colliderOrBody);
  collisions_.Erase(colliderOrBody);
}

void ContactReporter::Collect(btDispatcher& dispatcher) {
  // After the last swap these hold the pairs from two calls ago.
  nowTriggers_.Clear();
  nowCollisions_.Clear();
  newCollisionIndex_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps manifolds for pairs that are merely near each other; without points there is no
    // contact.
    if (m.getNumContacts() == 0) continue;
    const BulletBody& b0 = *BulletBody::Of(m.getBody0());
    const BulletBody& b1 = *BulletBody::Of(m.getBody1());
    if (b0.kind == BodyKind::Trigger || b1.kind == BodyKind::Trigger)
      CollectTrigger(m);
    else
      CollectCollision(m);
  }
  // Must run before the swap, while triggers_ still holds the previous pairs.
  QueueTriggerEvents();
  std::swap(triggers_, nowTriggers_);
  std::swap(collisions_, nowCollisions_);
}

void ContactReporter::CollectTrigger(const btPersistentManifold& m) {
  // A trigger needs touching or overlapping shapes; the margin used for collisions does not apply.
  const btManifoldPoint* p = FirstWithin(m, 0.0f);
  if (!p) return;
  Collider* c0 = BulletBody::Of(m.getBody0())->ColliderAt(p->m_index0);
  Collider* c1 = BulletBody::Of(m.getBody1())->ColliderAt(p->m_index1);
  if (c0 && c1 && IsLive(*c0) && IsLive(*c1)) nowTriggers_.Add(MakeKey(c0, c1));
}

void ContactReporter::QueueTriggerEvents() {
  for (const Key& k : nowTriggers_.order) {
    Phase phase = triggers_.Contains(k) ? Phase::Stay : Phase::Enter;
    triggerEvents_.push_back({phase, (Collider*)k.first, (Collider*)k.second});
  }
  // Pairs that were there before and are missing now have ended; the exit is sent only if both
  // sides are still live.
  for (const Key& k : triggers_.order) {
    if (nowTriggers_.Contains(k)) continue;
    auto* a = (Collider*)k.first;
    auto* b = (Collider*)k.second;
    if (IsLive(*a) && IsLive(*b)) triggerEvents_.push_back({Phase::Exit, a, b});
  }
}

void ContactReporter::CollectCollision(const btPersistentManifold& m) {
  const BulletBody* b0 = BulletBody::Of(m.getBody0());
  const BulletBody* b1 = BulletBody::Of(m.getBody1());
  Key key = MakeKey(b0, b1);
  // A known pair lasts while any contact point remains, even one beyond kTouchDistance, and raises
  // no further event.
  if (collisions_.Contains(key)) {
    nowCollisions_.Add(key);
    return;
  }
  if (!FirstWithin(m, kTouchDistance)) return;

  // Several manifolds can belong to one new pair; they all add contacts to one event. An index is
  // stored because push_back may move the events.
  auto found = newCollisionIndex_.find(key);
  if (found == newCollisionIndex_.end()) {
    const btManifoldPoint& first = *FirstWithin(m, kTouchDistance);
    Collider* c0 = b0->ColliderAt(first.m_index0);
    Collider* c1 = b1->ColliderAt(first.m_index1);
    // The pair is not recorded here, so it can still begin in a later step.
    if (!c0 || !c1 || !IsLive(*c0) || !IsLive(*c1)) return;
    nowCollisions_.Add(key);
    CollisionEvent e{b0, c0, c1, {}, {}};
    auto describe = [](Collision& c, Collider& other) {
      c.collider = &other;
      c.rigidbody = other.attachedRigidbody();
      c.gameObject = &other.gameObject();
      c.transform = &other.transform();
    };
    describe(e.forA, *c1);
    describe(e.forB, *c0);
    found = newCollisionIndex_.emplace(key, collisionEvents_.size()).first;
    collisionEvents_.push_back(std::move(e));
  }
  CollisionEvent& e = collisionEvents_[found->second];
  // Later manifolds of the same pair (other compound children) may list the bodies the other way round.
  bool swapped = e.bodyA != b0;
  const BulletBody& bodyA = swapped ? *b1 : *b0;
  const BulletBody& bodyB = swapped ? *b0 : *b1;
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    if (p.getDistance() > kTouchDistance) continue;
    glm::vec3 point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
    // Bullet's normal points from its second body to its first, so it is flipped when this
    // manifold lists them the other way round.
    glm::vec3 normalA = ToGlm(p.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);  // from B towards A
    Collider* ca = bodyA.ColliderAt(swapped ? p.m_index1 : p.m_index0);
    Collider* cb = bodyB.ColliderAt(swapped ? p.m_index0 : p.m_index1);
    glm::vec3 relative = VelocityAt(bodyB, point) - VelocityAt(bodyA, point);
    // Only the first contact sets the relative velocity, whereas impactSpeed keeps the largest
    // over all contacts.
    if (e.forA.contacts.empty()) {
      e.forA.relativeVelocity = relative;
      e.forB.relativeVelocity = -relative;
    }
    // Positive when B moves towards A: B falling at 5 m/s onto a resting A has normal (0, -1, 0)
    // and relative (0, -5, 0), giving 5. Separating contacts count as 0.
    float closing = std::max(0.0f, glm::dot(relative, normalA));
    e.forA.impactSpeed = e.forB.impactSpeed = std::max(e.forA.impactSpeed, closing);
    e.forA.contacts.push_back({point, normalA, p.getDistance(), ca, cb});
    e.forB.contacts.push_back({point, -normalA, p.getDistance(), cb, ca});
  }
}

void ContactReporter::Deliver() {
  // Handlers may add bodies or change pairs; deliver from our own copies.
  std::vector<TriggerEvent> triggers;
  triggers.swap(triggerEvents_);
  std::vector<CollisionEvent> collisions;
  collisions.swap(collisionEvents_);
  for (const TriggerEvent& e : triggers) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // A side that no longer exists drops the event for both.
    if (!a || !b) continue;
    Send(e.phase, *a, *b);
    Send(e.phase, *b, *a);
  }
  for (const CollisionEvent& e : collisions) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    Send(*a, e.forA);
    Send(*b, e.forB);
  }
}

namespace {

// The collider's object and, when different, the object of its Rigidbody.
template <class Call>
void ForEachReceiver(Collider& receiver, Call call) {
  // A collider on a child object reports to its own object first, then to the Rigidbody's; the
  // same object is not called twice.
  GameObject* objects[2] = {&receiver.gameObject(), nullptr};
  if (Rigidbody* rb = receiver.attachedRigidbody(); rb && &rb->gameObject() != objects[0])
    objects[1] = &rb->gameObject();
  for (GameObject* go : objects) {
    if (!go) continue;
    // Disabled components hear events too, so a behaviour can enable itself on contact.
    for (Component* c : go->GetComponents<Component>()) {
      // Checked before each call, because a handler may disable or destroy the receiver; the
      // remaining components are then skipped.
      if (!ContactReporter::IsLive(receiver)) return;
      call(*c);
    }
  }
}

}  // namespace

void ContactReporter::Send(Phase phase, Collider& receiver, Collider& other) {
  ForEachReceiver(receiver, [&](Component& c) {
    switch (phase) {
      case Phase::Enter: c.OnTriggerEnter(other); break;
      case Phase::Stay: c.OnTriggerStay(other); break;
      case Phase::Exit: c.OnTriggerExit(other); break;
    }
  });
}

// Each side gets its own Collision, with normals pointing towards it.
void ContactReporter::Send(Collider& receiver, const Collision& collision) {
  ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
}

}  // namespace tf
