/*
 * Keeps a Bullet world in step with the game's transforms and answers queries against it. A
 * trigger, or a solid collider without a Rigidbody, gets a standalone body; solid colliders under
 * a Rigidbody become children of its compound. Step copies moved transforms in, advances Bullet,
 * writes active dynamic poses back and then reports contacts. The Place, Remove and Refresh
 * methods change what is in the world. They share bodies_, in which a body remembers its own
 * index, and the stamp that tells a move by game code from a pose written by the step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

namespace {

// Broadphase groups. Static bodies only meet dynamic ones and triggers only
// meet moving bodies, so the terrain and level props never pair with triggers.
enum Group : int {
  kStatic = 1,
  kDynamic = 2,
  kKinematic = 4,
  kTrigger = 8,
  kMovingTrigger = 16,  // a trigger riding on a Rigidbody
};

// A pair forms when each side's mask holds the other's group, so the table has to stay symmetric:
// kStatic lists kDynamic and kDynamic lists kStatic. A bit added to one row does nothing until its
// mirror is added too.
int MaskOf(int group) {
  switch (group) {
    case kStatic: return kDynamic;
    case kDynamic: return kStatic | kDynamic | kKinematic | kTrigger | kMovingTrigger;
    case kKinematic: return kDynamic | kTrigger | kMovingTrigger;
    case kTrigger: return kDynamic | kKinematic | kMovingTrigger;
    default: return kDynamic | kKinematic | kTrigger | kMovingTrigger;
  }
}

// The kinematic setting is read at the moment of insertion. A body that switches between kinematic
// and dynamic keeps its old group until it is inserted again, which RebuildRigidbody does.
int GroupOf(const BulletBody& b) {
  switch (b.kind) {
    case BodyKind::Static: return kStatic;
    case BodyKind::Trigger: return b.rigidbody ? kMovingTrigger : kTrigger;
    case BodyKind::Rigid: return b.rigidbody->isKinematic() ? kKinematic : kDynamic;
  }
  return kStatic;
}

// Ray and sweep lengths are capped so an unbounded query stays finite.
constexpr float kMaxQueryDistance = 100000.0f;

// Materials combine by averaging, per contact, so each compound child keeps its own.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const BulletBody* b0 = BulletBody::Of(w0->getCollisionObject());
  const BulletBody* b1 = BulletBody::Of(w1->getCollisionObject());
  const Collider* c0 = b0 ? b0->ColliderAt(index0) : nullptr;
  const Collider* c1 = b1 ? b1->ColliderAt(index1) : nullptr;
  // Without a collider on both sides the point keeps the friction and restitution Bullet has
  // already worked out for it.
  if (!c0 || !c1) return false;
  const PhysicsMaterial& m0 = *c0->material();
  const PhysicsMaterial& m1 = *c1->material();
  // Friction 0.6 against 0.2 gives 0.4; Bullet's own default would multiply the two.
  cp.m_combinedFriction = 0.5f * (m0.dynamicFriction + m1.dynamicFriction);
  cp.m_combinedRestitution = 0.5f * (m0.bounciness + m1.bounciness);
  return true;
}

// Active, on an active object and not being destroyed: may be in the world.
bool Placeable(const Collider& c) {
  return c.isActiveAndEnabled() && c.gameObject().activeInHierarchy() && !c.gameObject().destroyRequested();
}

// Which bodies a query may hit.
struct QueryFilter {
  std::uint32_t layerMask;
  bool hitTriggers;
  const Rigidbody* ignore;

  // The mask is shifted down by the layer and its lowest bit tested: mask 4 accepts layer 2, since
  // 4 >> 2 is 1, and refuses layer 1, since 4 >> 1 is 2.
  bool Accepts(const btBroadphaseProxy* proxy) const {
    const BulletBody* b = BulletBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // The object's layer as it is now: game code may have changed it since the last step.
    if (!b || ((layerMask >> b->transform().gameObject().layer()) & 1u) == 0) return false;
    if (b->kind == BodyKind::Trigger && !hitTriggers) return false;
    // Triggers riding on the ignored Rigidbody carry the same pointer, so they are skipped along
    // with its solid body.
    return !ignore || b->rigidbody != ignore;
  }
};

// Compound children report their index through the shape info.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Closest hit of a ray or a sweep on the bodies the filter accepts, with the compound child it hit.
template <class Base, class Result>
struct ClosestQuery : Base {
  ClosestQuery(const btVector3& from, const btVector3& to, QueryFilter f) : Base(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(Result& r, bool normalInWorldSpace) override {
    // A sweep ignores what it overlaps at its start, as game code expects.
    if constexpr (std::is_same_v<Result, btCollisionWorld::LocalConvexResult>)
      if (r.m_hitFraction <= 0.0f) return this->m_closestHitFraction;
    // Bullet reports a hit here when it is no farther than the closest so far, so overwriting the
    // child each time keeps it matched to the hit that the base class stores.
    child = ChildIndex(r.m_localShapeInfo);
    return Base::addSingleResult(r, normalInWorldSpace);
  }
  QueryFilter filter;
  int child = -1;
};
using RayQuery = ClosestQuery<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using SweepQuery = ClosestQuery<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  OverlapQuery(const btCollisionObject& p, QueryFilter f) : probe(&p), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are still slightly apart, within its contact margin. A
    // positive distance is a gap, so it does not count as overlap.
    if (cp.getDistance() > 0.0f) return 0;
    // Bullet may pass the probe as either object, so the side that is not the probe has to be
    // found before its index is used.
    bool probeFirst = w0->getCollisionObject() == probe;
    const BulletBody* b = BulletBody::Of((probeFirst ? w1 : w0)->getCollisionObject());
    Collider* c = b ? b->ColliderAt(probeFirst ? index1 : index0) : nullptr;
    // One collider can yield several contact points, for instance from several triangles of a
    // mesh; the search keeps it in the list once.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  QueryFilter filter;
  std::vector<Collider*> found;
};

void FillHit(RaycastHit& hit, const BulletBody& b, int child, const btVector3& point, const btVector3& normal,
             float distance) {
  hit.collider = b.ColliderAt(child);
  hit.rigidbody = b.rigidbody;
  hit.point = ToGlm(point);
  hit.normal = glm::normalize(ToGlm(normal));
  hit.distance = distance;
  // When the child index leads to no collider, the body's own transform stands in, so the pointer
  // is still set.
  hit.transform = hit.collider ? &hit.collider->transform() : &b.transform();
}

}  // namespace

class PhysicsWorld::LayerFilter : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Installing this callback replaces Bullet's own group and mask test, so that test has to be
    // repeated here or the MaskOf table would have no effect on pairs.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const BulletBody* a = BulletBody::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    const BulletBody* b = BulletBody::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (a->rigidbody && a->rigidbody == b->rigidbody) return false;  // a body and its own triggers
    // Uses the layer stored on the body, not the object's current one. SyncFromTransforms updates
    // the stored value and re-adds the body, so existing pairs and the filter change together.
    return !world_.LayersIgnored(a->layer, b->layer);
  }

 private:
  const PhysicsWorld& world_;
};

// The Bullet world holds raw pointers to the dispatcher, broadphase, solver, configuration and
// pair filter, so these members must outlive its use of them.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerFilter>(*this)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Static bodies and triggers get their boxes updated when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
  // This is one global for the whole process, not a setting of this world. Bullet calls it for
  // contacts where at least one object has the custom material flag, which both PlaceCollider and
  // BuildCompound set.
  gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
  // The bodies are owned by their colliders and Rigidbodies and may outlast this world. They are
  // detached here and given -1, the same mark RemoveFromWorld leaves.
  for (BulletBody* b : bodies_) {
    world_->removeCollisionObject(b->object.get());
    b->worldIndex = -1;
  }
  if (gContactAddedCallback == CombineMaterials) gContactAddedCallback = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  PhysicsSystem* system = PhysicsSystem::current();
  return system ? &system->world() : nullptr;
}

// The order matters. Moves by game code go in before Bullet runs, and the new poses reach the
// transforms before events are delivered, so handlers see the positions of this step. Delivery
// comes last because handlers may add or remove bodies.
void PhysicsWorld::Step(float dt) {
  SyncFromTransforms(dt);
  // Zero substeps puts Bullet in its variable mode: it advances by exactly dt, with no leftover
  // time carried over and no interpolated poses.
  world_->stepSimulation(dt, 0, dt);
  WriteToTransforms();
  reporter_.Collect(*dispatcher_);
  reporter_.Deliver();
}

// Needs c.shape_ to exist. The result carries no scale, because CreateShape has already been given
// the lossy scale.
btTransform PhysicsWorld::ShapePose(const Collider& c) {
  const Transform& t = c.transform();
  glm::quat rotation = c.shape_->worldAligned ? glm::quat(1, 0, 0, 0) : t.rotation();
  glm::vec3 scale = c.shape_->worldAligned ? glm::vec3(1.0f) : t.lossyScale();
  // The centre is scaled and then rotated with the object. With position y 5, centre y 1, scale 2,
  // no rotation and no shape offset, the shape sits at y 7. A world-aligned shape skips both
  // rotation and scale.
  glm::vec3 position = t.position() + rotation * (c.center_ * scale + c.shape_->offset);
  return btTransform(ToBt(rotation), ToBt(position));
}

void PhysicsWorld::MoveToTransform(BulletBody& b) {
  Transform& t = b.transform();
  b.stamp = t.changeStamp();
  if (b.kind != BodyKind::Rigid) {
    b.object->setWorldTransform(ShapePose(*b.colliders.front()));
    // The constructor turned off the update of all boxes, so a moved static body or trigger would
    // still be found at its old place without this. A body not yet inserted has no broadphase
    // entry; insertion computes its box.
    if (b.inWorld()) world_->updateSingleAabb(b.object.get());
    return;
  }
  btRigidBody& rigid = *b.rigid();
  glm::quat rotation = t.rotation();
  // Bullet places a rigid body by its centre of mass, the transform by the object's origin. With
  // position y 2, centre of mass y -0.5 and no rotation, Bullet gets y 1.5. WriteToTransforms
  // subtracts the same offset, so the two must change together.
  btTransform pose(ToBt(rotation), ToBt(t.position() + rotation * b.rigidbody->centerOfMass_));
  rigid.setWorldTransform(pose);
  // A kinematic body keeps its previous pose as the interpolation pose, so
  // Bullet derives the velocity it pushes with from the move; a new one starts still.
  if (!rigid.isKinematicObject() || !b.inWorld()) rigid.setInterpolationWorldTransform(pose);
  // A sleeping body is not simulated, so one moved into the air by game code would hang there
  // unless woken.
  if (!rigid.isKinematicObject()) rigid.activate();
}

// A static collider or trigger that game code re-parented may now belong to
// another body (or to none).
bool PhysicsWorld::ChangedOwner(const BulletBody& b) {
  if (b.kind == BodyKind::Rigid) {
    // colliders and childParents are parallel lists filled by BuildCompound. Only the direct
    // parent of each collider is compared, not the parents further up.
    for (std::size_t i = 0; i < b.colliders.size(); ++i)
      if (b.colliders[i]->transform().parent() != b.childParents[i]) return true;
    return false;
  }
  Rigidbody* owner = b.colliders.front()->attachedRigidbody();
  // A static body has no owner by definition, so finding one means a change. A trigger may have an
  // owner, so it is compared with the one noted when it was placed.
  return b.kind == BodyKind::Static ? owner != nullptr : owner != b.rigidbody;
}

void PhysicsWorld::SyncFromTransforms(float dt) {
  // Regrouping adds and removes entries of bodies_, which would upset the loop below. The affected
  // objects are collected here and handled once it has finished.
  std::vector<Collider*> regrouped;
  std::vector<Rigidbody*> regroupedBodies;
  for (BulletBody* b : bodies_) {
    Transform& t = b->transform();
    if (int layer = t.gameObject().layer(); layer != b->layer) {
      b->layer = layer;
      ReAdd(*b);
    }
    // Checked without looking at the stamp, which belongs to the Rigidbody's own transform and
    // says nothing reliable about a child that was re-parented.
    if (b->kind == BodyKind::Rigid && ChangedOwner(*b)) regroupedBodies.push_back(b->rigidbody);
    if (t.changeStamp() != b->stamp) {
      if (b->kind != BodyKind::Rigid && ChangedOwner(*b))
        regrouped.push_back(b->colliders.front());
      else
        MoveToTransform(*b);
    }
    btRigidBody* rigid = b->rigid();
    if (!rigid || rigid->isKinematicObject() || !rigid->isActive()) continue;
    const Rigidbody& rb = *b->rigidbody;
    // Bullet's linear factor only filters forces and impulses; it would still
    // integrate a speed the body had along a frozen axis.
    rigid->setLinearVelocity(rigid->getLinearVelocity() * rigid->getLinearFactor());
    // Dividing instead of subtracting means a large drag can slow the body but not reverse it. At
    // 10 m/s with drag 0.5 and dt 0.02 the speed becomes 10 / 1.01, about 9.9.
    if (rb.drag() > 0.0f) rigid->setLinearVelocity(rigid->getLinearVelocity() / (1.0f + rb.drag() * dt));
    if (rb.angularDrag() > 0.0f)
      rigid->setAngularVelocity(rigid->getAngularVelocity() / (1.0f + rb.angularDrag() * dt));
    // Taken after drag and before stepSimulation, because the solver overwrites these speeds when
    // it resolves an impact.
    b->preStepVelocity = ToGlm(rigid->getLinearVelocity());
    b->preStepAngularVelocity = ToGlm(rigid->getAngularVelocity());
  }
  for (Rigidbody* rb : regroupedBodies) RefreshRigidbody(*rb);
  // A collider in this list may already have joined a compound in the loop above. RefreshCollider
  // copes with that, since it looks at compoundOwner_ first.
  for (Collider* c : regrouped) RefreshCollider(*c);
}

void PhysicsWorld::WriteToTransforms() {
  for (BulletBody* b : bodies_) {
    btRigidBody* rigid = b->rigid();
    // Kinematic bodies are driven by their transforms, so writing them back would reverse the
    // flow. Sleeping bodies are left alone too.
    if (!rigid || rigid->isKinematicObject() || !rigid->isActive()) continue;
    const btTransform& pose = rigid->getWorldTransform();
    glm::quat rotation = ToGlm(pose.getRotation());
    Transform& t = b->transform();
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * b->rigidbody->centerOfMass_, rotation);
    // Without taking the new stamp, the next SyncFromTransforms would mistake this write for a
    // move by game code and wake the body.
    b->stamp = t.changeStamp();
  }
}

// Expects the pose, shape, flags and layer to be set already: Bullet computes the box from them,
// and LayerFilter reads the layer as soon as pairs form.
void PhysicsWorld::InsertIntoBullet(BulletBody& b) {
  int group = GroupOf(b);
  if (btRigidBody* rigid = b.rigid())
    world_->addRigidBody(rigid, group, MaskOf(group));
  else
    world_->addCollisionObject(b.object.get(), group, MaskOf(group));
  // Static bodies never wake; triggers on a moving body and kinematic bodies never sleep.
  if (group == kStatic || group == kTrigger)
    b.object->forceActivationState(ISLAND_SLEEPING);
  else if (group == kDynamic)
    b.object->activate(true);
  else
    b.object->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::AddToWorld(BulletBody& b) {
  b.layer = b.transform().gameObject().layer();
  // Runs while the body still counts as outside the world, so a kinematic body gets matching
  // current and previous poses and does not start with a false velocity.
  MoveToTransform(b);
  b.worldIndex = int(bodies_.size());
  bodies_.push_back(&b);
  InsertIntoBullet(b);
}

// The last entry fills the gap, so removal costs the same at any size: taking A out of A, B, C
// leaves C, B, and C's index becomes 0. If b is itself the last entry it is written over itself,
// which is why its index is set to -1 at the end. Do not call this while looping over bodies_, as
// the order changes.
void PhysicsWorld::RemoveFromWorld(BulletBody& b) {
  if (!b.inWorld()) return;
  world_->removeCollisionObject(b.object.get());
  BulletBody* last = bodies_.back();
  bodies_[b.worldIndex] = last;
  last->worldIndex = b.worldIndex;
  bodies_.pop_back();
  b.worldIndex = -1;
}

// Leaves bodies_ and the index alone, so it can be called from a loop over bodies_. Removal drops
// the body's existing pairs, and insertion filters new ones with its present layer.
void PhysicsWorld::ReAdd(BulletBody& b) {
  world_->removeCollisionObject(b.object.get());
  InsertIntoBullet(b);
}

// The scale is fixed into the shape when it is made. A later change of scale shows up once shape_
// has been reset, as RefreshCollider does. The shape may still be null afterwards, for example for
// an empty mesh, so callers check it.
void PhysicsWorld::EnsureShape(Collider& c) {
  if (!c.shape_) c.shape_ = c.CreateShape(c.transform().lossyScale());
}

void PhysicsWorld::PlaceCollider(Collider& c) {
  // A collider that is already placed, alone or in a compound, is left as it is, so repeated calls
  // do no harm.
  if (c.compoundOwner_ || c.standalone_ || !Placeable(c)) return;
  Rigidbody* rb = c.attachedRigidbody();
  if (rb && !c.isTrigger()) {
    // If the Rigidbody is not in the world yet there is nothing to do: PlaceRigidbody will gather
    // this collider when it builds the compound.
    if (rb->body_->inWorld()) RefreshRigidbody(*rb);
    return;
  }
  EnsureShape(c);
  if (!c.shape_) return;
  auto body = std::make_unique<BulletBody>();
  body->kind = c.isTrigger() ? BodyKind::Trigger : BodyKind::Static;
  body->rigidbody = c.isTrigger() ? rb : nullptr;
  body->colliders = {&c};
  body->object = std::make_unique<btCollisionObject>();
  body->object->setCollisionShape(c.shape_->shape.get());
  body->object->setUserPointer(body.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // A trigger on a Rigidbody moves with it, so it is kinematic; the static flag would tell Bullet
  // that it stays put.
  flags |= body->rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->object->setCollisionFlags(flags);
  // The collider takes ownership before the body is added, as bodies_ and Bullet keep plain
  // pointers to it.
  c.standalone_ = std::move(body);
  AddToWorld(*c.standalone_);
}

void PhysicsWorld::RemoveStandalone(Collider& c) {
  if (!c.standalone_) return;
  // Bullet must let go of the object before reset() frees it.
  RemoveFromWorld(*c.standalone_);
  c.standalone_.reset();
  reporter_.Forget(&c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  RemoveStandalone(c);
  // RemoveStandalone returns early for a collider that is part of a compound, so its trigger pairs
  // are forgotten here.
  reporter_.Forget(&c);
  // The collider may still look active and attached at this point, so it is passed as the one
  // leaving; otherwise the rebuild would pick it up again. Its shape is freed afterwards, since
  // the old compound points to it until then.
  if (Rigidbody* owner = c.compoundOwner_) RebuildRigidbody(*owner, &c);
  c.compoundOwner_ = nullptr;
  c.shape_.reset();
}

void PhysicsWorld::RefreshCollider(Collider& c) {
  Rigidbody* owner = c.compoundOwner_;
  // The compound holds a plain pointer to the old shape, so it is emptied before that shape is
  // freed. The rebuild then takes the collider back with a new shape if it still belongs there,
  // and PlaceCollider has work left only if it does not.
  if (owner) ClearCompound(*owner);
  RemoveStandalone(c);
  c.shape_.reset();
  if (owner) RebuildRigidbody(*owner, nullptr);
  PlaceCollider(c);
}

void PhysicsWorld::PlaceRigidbody(Rigidbody& rb) {
  if (rb.body_->inWorld()) return;
  // The compound comes first because AddToWorld needs the centre of mass for the pose and the
  // flags for the group.
  BuildCompound(rb, nullptr);
  AddToWorld(*rb.body_);
  RepointTriggers(rb);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  RemoveFromWorld(*rb.body_);
  reporter_.Forget(rb.body_.get());
  // Copied because ClearCompound empties the original list, and PlaceCollider skips colliders
  // whose compoundOwner_ is still set.
  std::vector<Collider*> freed = rb.body_->colliders;
  ClearCompound(rb);
  // Its colliders stay behind as static ones (or join a Rigidbody further up).
  for (Collider* c : freed) {
    reporter_.Forget(c);
    PlaceCollider(*c);
  }
  RepointTriggers(rb);
}

void PhysicsWorld::RefreshRigidbody(Rigidbody& rb) { RebuildRigidbody(rb, nullptr); }

void PhysicsWorld::RebuildRigidbody(Rigidbody& rb, const Collider* leaving) {
  if (!rb.body_->inWorld()) return;
  // Bullet is given the group and box at insertion, so the body is taken out while its shape and
  // mass change. It keeps its slot in bodies_ and still counts as in the world, so a kinematic
  // body keeps its previous pose.
  world_->removeCollisionObject(rb.body_->object.get());
  BuildCompound(rb, leaving);
  MoveToTransform(*rb.body_);
  InsertIntoBullet(*rb.body_);
}

// Triggers that ride on a body must follow it when it comes or goes; they are
// all in its object's tree.
void PhysicsWorld::RepointTriggers(Rigidbody& rb) {
  // The owner, group and flags of a trigger's body are fixed when it is placed, so a trigger with
  // a new owner is removed and placed again. Those whose owner is unchanged are left alone.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->isTrigger() && c->standalone_ && c->standalone_->rigidbody != c->attachedRigidbody()) {
      RemoveStandalone(*c);
      PlaceCollider(*c);
    }
}

void PhysicsWorld::ClearCompound(Rigidbody& rb) {
  BulletBody& b = *rb.body_;
  while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
  // Clearing the owner is what allows these colliders to be placed again. The shapes stay with
  // their colliders; just the compound's references go.
  for (Collider* c : b.colliders) c->compoundOwner_ = nullptr;
  b.colliders.clear();
  b.childParents.clear();
}

// Rebuilds the body's children, centre of mass, mass, inertia, flags, gravity and constraints from
// the current components. It works in two passes, because the children are positioned relative to
// a centre of mass that is known only after every part has been gathered. The caller keeps the
// body out of Bullet's world meanwhile.
void PhysicsWorld::BuildCompound(Rigidbody& rb, const Collider* leaving) {
  BulletBody& b = *rb.body_;
  std::vector<Collider*> before = b.colliders;
  ClearCompound(rb);
  const Transform& root = rb.transform();
  glm::quat toLocal = glm::inverse(root.rotation());
  struct Part {
    Collider* collider;
    glm::vec3 position;
    glm::quat rotation;
  };
  std::vector<Part> parts;
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>()) {
    // The last test leaves out colliders that answer to another Rigidbody further down the tree.
    if (c == leaving || c->isTrigger() || !Placeable(*c) || c->attachedRigidbody() != &rb) continue;
    EnsureShape(*c);
    if (!c->shape_) continue;
    if (c->shape_->shape->isConcave()) {
      Log("Physics: the mesh or terrain collider on '" + c->gameObject().name() +
          "' is static only; it is left out of its Rigidbody");
      continue;
    }
    // The collider may have been placed as a static body before this Rigidbody arrived; left
    // there, it would collide with the body it has become part of.
    RemoveStandalone(*c);
    btTransform pose = ShapePose(*c);
    parts.push_back({c, toLocal * (ToGlm(pose.getOrigin()) - root.position()), toLocal * ToGlm(pose.getRotation())});
  }
  if (!rb.centerOfMassSet_) {
    glm::vec3 sum(0.0f);
    float volume = 0.0f;
    for (const Part& p : parts) {
      // A mean weighted by volume: volume 1 at y 0 and volume 3 at y 2 give y 1.5. With no volume
      // at all the centre falls back to the object's origin.
      sum += p.position * p.collider->shape_->volume;
      volume += p.collider->shape_->volume;
    }
    rb.centerOfMass_ = volume > 0.0f ? sum / volume : glm::vec3(0.0f);
  }
  float totalVolume = 0.0f;
  for (const Part& p : parts) totalVolume += p.collider->shape_->volume;
  btVector3 inertia(0, 0, 0);
  for (const Part& p : parts) {
    glm::vec3 offset = p.position - rb.centerOfMass_;
    btCollisionShape* shape = p.collider->shape_->shape.get();
    b.compound->addChildShape(btTransform(ToBt(p.rotation), ToBt(offset)), shape);
    b.colliders.push_back(p.collider);
    b.childParents.push_back(p.collider->transform().parent());
    p.collider->compoundOwner_ = &rb;
    // Each child's share of the mass, its inertia turned into the body frame, plus the parallel-axis term.
    float share = totalVolume > 0.0f ? p.collider->shape_->volume / totalVolume : 1.0f / float(parts.size());
    // Mass is shared by volume: 12 kg over volumes 1 and 3 gives 3 kg and 9 kg. If the total
    // volume is zero, the parts share equally.
    float mass = rb.mass() * share;
    btVector3 local;
    shape->calculateLocalInertia(mass, local);
    btMatrix3x3 turn(ToBt(p.rotation));
    btVector3 d = ToBt(offset);
    for (int axis = 0; axis < 3; ++axis) {
      for (int k = 0; k < 3; ++k) inertia[axis] += turn[axis][k] * turn[axis][k] * local[k];
      // A 9 kg part 2 m up the y axis adds 9 * 4 = 36 about x and z and nothing about y, because
      // it lies on that axis. Only the diagonal is summed, since setMassProps takes one value per
      // axis.
      inertia[axis] += mass * (d.length2() - d[axis] * d[axis]);
    }
  }
  // A body without colliders still falls; give it the inertia of a 1 m ball.
  if (parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * rb.mass());
  btRigidBody& rigid = *b.rigid();
  rigid.setCollisionShape(b.compound.get());
  if (rb.isKinematic())
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  else
    rigid.setMassProps(rb.mass(), inertia);
  // Has to follow setMassProps, which marks a body of zero mass as static; a kinematic body would
  // otherwise keep that flag.
  int flags = rigid.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rb.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  int bodyFlags = rigid.getFlags();
  // The flag keeps Bullet from applying the world's gravity when the body is added or the world's
  // gravity changes. The call after it sets the body's own value, which Bullet multiplies by the
  // mass set above.
  rigid.setFlags(rb.useGravity() ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(rb.useGravity() ? world_->getGravity() : btVector3(0, 0, 0));
  // Gives 0 for a frozen axis and 1 for a free one, as Bullet multiplies forces and impulses by
  // these factors.
  auto frozen = [&](RigidbodyConstraints f) { return HasAny(rb.constraints(), f) ? 0.0f : 1.0f; };
  rigid.setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                  frozen(RigidbodyConstraints::FreezePositionY),
                                  frozen(RigidbodyConstraints::FreezePositionZ)));
  rigid.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                   frozen(RigidbodyConstraints::FreezeRotationY),
                                   frozen(RigidbodyConstraints::FreezeRotationZ)));
  // SyncFromTransforms applies drag itself, so Bullet's damping stays off to avoid slowing the
  // body twice.
  rigid.setDamping(0.0f, 0.0f);
  rigid.updateInertiaTensor();
  // Colliders that left the body (re-parented away) stay behind on their own.
  for (Collider* c : before)
    if (c != leaving && !c->compoundOwner_) PlaceCollider(*c);
}

// Uses the transform as it is now, so the box can be ahead of the pose Bullet holds. Without a
// shape, default bounds are returned.
Bounds PhysicsWorld::BoundsOf(const Collider& c) {
  if (!c.shape_) return {};
  btVector3 min, max;
  c.shape_->shape->getAabb(ShapePose(c), min, max);
  return {ToGlm(min), ToGlm(max)};
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore) {
  float length = glm::length(direction);
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (length <= 0.0f || !(maxDistance > 0.0f)) return false;
  float distance = std::min(maxDistance, kMaxQueryDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * distance);
  RayQuery query(from, to, {layerMask, hitTriggers, ignore});
  world_->rayTest(from, to, query);
  if (!query.hasHit()) return false;
  // Bullet gives the hit as a fraction of the capped length: 0.25 on a 40 m ray is 10 m.
  FillHit(hit, *BulletBody::Of(query.m_collisionObject), query.child, query.m_hitPointWorld, query.m_hitNormalWorld,
          query.m_closestHitFraction * distance);
  return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, std::uint32_t layerMask, const Rigidbody* ignore) {
  float length = glm::length(direction);
  if (length <= 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
  float distance = std::min(maxDistance, kMaxQueryDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * distance);
  btSphereShape sphere(radius);
  // The false keeps triggers out of the sweep; unlike Raycast, callers cannot choose to include
  // them.
  SweepQuery query(from, to, {layerMask, false, ignore});
  btQuaternion none(0, 0, 0, 1);
  world_->convexSweepTest(&sphere, btTransform(none, from), btTransform(none, to), query);
  if (!query.hasHit()) return false;
  FillHit(hit, *BulletBody::Of(query.m_hitCollisionObject), query.child, query.m_hitPointWorld, query.m_hitNormalWorld,
          query.m_closestHitFraction * distance);
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
  if (!(radius > 0.0f)) return {};
  btSphereShape sphere(radius);
  // The probe exists for this one test and is not added to the world, so it forms no pairs and
  // causes no events.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(center)));
  OverlapQuery query(probe, {layerMask, true, nullptr});
  world_->contactTest(&probe, query);
  return query.found;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The numbers serve as both row and bit, so anything outside 0..31 would index past the table or
  // shift too far.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log("Physics::IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto set = [&](int row, int bit) {
    // Both directions are stored: ignoring 3 and 8 sets bit 8 in row 3 and bit 3 in row 8, so a
    // lookup gives the same answer in either order.
    ignoredLayers_[row] = ignore ? ignoredLayers_[row] | (1u << bit) : ignoredLayers_[row] & ~(1u << bit);
  };
  set(a, b);
  set(b, a);
  // The broadphase filters pairs when they form; re-adding refilters them.
  for (BulletBody* body : bodies_)
    if (body->layer == a || body->layer == b) ReAdd(*body);
}

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  // BuildCompound reads this value back, so bodies rebuilt or placed later start with the new
  // gravity.
  world_->setGravity(ToBt(g));
  // Bullet skips sleeping bodies; they would wake up with the old gravity.
  for (BulletBody* b : bodies_)
    if (btRigidBody* rigid = b->rigid()) rigid->setGravity(b->rigidbody->useGravity() ? ToBt(g) : btVector3(0, 0, 0));
}

}  // namespace tf
