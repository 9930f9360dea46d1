/*
 * Stores the settings of one body and drives its Bullet body, which exists from construction on,
 * so forces and velocities can reach it before it is placed. Setters that affect how the body is
 * built save the value and call Refresh, which has PhysicsWorld rebuild a placed body; otherwise
 * the value waits in its field. Pose reads come from Bullet while the body is in the world and
 * from the transform before that.
 */
#include "platform/physics/Rigidbody.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

Rigidbody::Rigidbody() : body_(std::make_unique<BulletBody>()) {
  body_->kind = BodyKind::Rigid;
  body_->rigidbody = this;
  body_->compound = std::make_unique<btCompoundShape>();
  // Bullet treats zero inertia as unable to turn, so 0.1 per axis lets torque impulses act while
  // the compound is still empty.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, body_->compound.get(), btVector3(1, 1, 1) * 0.1f);
  body_->object = std::make_unique<btRigidBody>(info);
  body_->object->setUserPointer(body_.get());
}

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && body_->inWorld()) world->RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->PlaceRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveRigidbody(*this);
}

void Rigidbody::Refresh() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && body_->inWorld()) world->RefreshRigidbody(*this);
}

void Rigidbody::SetMass(float kg) {
  // Written as a negation so that NaN is refused as well.
  if (!(kg > 0.0f)) {
    Log("Rigidbody on '" + name() + "': mass must be > 0 kg, got " + std::to_string(kg));
    return;
  }
  // Keeps impulses right before the body is placed, too.
  btRigidBody& rigid = *body_->rigid();
  // For a fixed shape inertia grows with mass: going from 1 to 4 kg turns 0.1 into 0.4. The ratio
  // needs the old mass_, so the field is updated afterwards.
  if (!isKinematic_) rigid.setMassProps(kg, rigid.getLocalInertia() * (kg / mass_));
  mass_ = kg;
  Refresh();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  Refresh();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  Refresh();
}

void Rigidbody::SetConstraints(RigidbodyConstraints flags) {
  constraints_ = flags;
  Refresh();
  // Passes the current speed through the new mask: (3, 2, 1) with Y frozen becomes (3, 0, 1).
  SetVelocity(velocity());
}

glm::vec3 Rigidbody::freeAxes() const {
  auto free = [this](RigidbodyConstraints axis) { return HasAny(constraints_, axis) ? 0.0f : 1.0f; };
  return {free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
          free(RigidbodyConstraints::FreezePositionZ)};
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(body_->rigid()->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  body_->rigid()->setLinearVelocity(ToBt(v * freeAxes()));
  WakeUp();
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(body_->rigid()->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  body_->rigid()->setAngularVelocity(ToBt(w));
  WakeUp();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& rigid = *body_->rigid();
  rigid.activate();
  // Bullet divides by mass, so multiplying first cancels it: at 4 kg an acceleration of 2 is
  // applied as 8 N. Forces wait for the next step, while impulses change the velocity at once.
  switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: rigid.applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: rigid.applyCentralImpulse(ToBt(force * mass_)); break;
  }
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& rigid = *body_->rigid();
  rigid.activate();
  // Acceleration and VelocityChange ignore the inertia, as their names say.
  glm::vec3 spin = mode == ForceMode::Acceleration ? torque * Time::fixedDeltaTime() : torque;
  // Acceleration is turned into the speed gained in one fixed step, so 10 rad/s² at a 0.02 s step
  // adds 0.2 rad/s right here. The angular factor keeps blocked axes out of the direct write.
  switch (mode) {
    case ForceMode::Force: rigid.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: rigid.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange:
      rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBt(spin) * rigid.getAngularFactor());
      break;
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& rigid = *body_->rigid();
  rigid.activate();
  // Bullet wants the point relative to the centre of mass, in world axes. A force (0, 0, 10) at
  // arm (2, 0, 0) gives a torque of (0, -20, 0).
  btVector3 arm = ToBt(worldPoint - worldCenterOfMass());
  switch (mode) {
    case ForceMode::Force: rigid.applyForce(ToBt(force), arm); break;
    case ForceMode::Acceleration: rigid.applyForce(ToBt(force * mass_), arm); break;
    case ForceMode::Impulse: rigid.applyImpulse(ToBt(force), arm); break;
    case ForceMode::VelocityChange: rigid.applyImpulse(ToBt(force * mass_), arm); break;
  }
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  return ToGlm(body_->rigid()->getVelocityInLocalPoint(ToBt(worldPoint - worldCenterOfMass())));
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  Refresh();
}

void Rigidbody::ResetCenterOfMass() {
  // Clears just the flag; centerOfMass_ holds its old value until a rebuild replaces it.
  centerOfMassSet_ = false;
  Refresh();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (body_->inWorld()) return ToGlm(body_->rigid()->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass_;
}

void Rigidbody::MovePosition(const glm::vec3& world) { transform().SetPosition(world); }

void Rigidbody::MoveRotation(const glm::quat& world) { transform().SetRotation(world); }

// Steps back from the centre of mass to the transform's origin: a centre at (5, 1, 0) with local
// offset (0, 0.5, 0) and no rotation gives (5, 0.5, 0).
glm::vec3 Rigidbody::position() const { return worldCenterOfMass() - rotation() * centerOfMass_; }

glm::quat Rigidbody::rotation() const {
  if (!body_->inWorld()) return transform().rotation();
  return ToGlm(body_->rigid()->getOrientation());
}

void Rigidbody::Sleep() {
  btRigidBody& rigid = *body_->rigid();
  if (isKinematic_) return;
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  rigid.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Passing true skips Bullet's own test for kinematic objects, hence the check here.
  if (!isKinematic_) body_->rigid()->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_->rigid()->getActivationState() == ISLAND_SLEEPING; }

}  // namespace tf
