// A simulated body. Put on the root of a vehicle or prop: its collider and
// the colliders of its children (except triggers and children with their own
// Rigidbody) are compounded into one body. Each physics step writes the
// body's pose back to the transform; moving the transform from game code
// teleports the body, and a kinematic body simply follows its transform.
// Values set before the body joins the world (mass, velocity, forces) are kept.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace tf {

struct BulletBody;

enum class ForceMode {
  Force,           // N, scaled by the step and the mass
  Acceleration,    // m/s², scaled by the step
  Impulse,         // N·s, scaled by the mass
  VelocityChange,  // m/s, applied as is
};

// Axes the solver may not move or turn the body along (world axes).
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(std::uint32_t(a) & std::uint32_t(b));
}
constexpr bool HasAny(RigidbodyConstraints flags, RigidbodyConstraints test) {
  return (std::uint32_t(flags) & std::uint32_t(test)) != 0;
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // kg; must be > 0.
  float mass() const { return mass_; }
  void SetMass(float kg);
  // Linear damping per second: each step v *= 1 / (1 + drag * dt).
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  // Angular damping per second, same law as drag.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // A kinematic body is moved by its transform (or MovePosition) and pushes
  // dynamic bodies without being pushed back.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  // A frozen position axis holds its position from here on, whatever speed
  // the body had or is given along it.
  void SetConstraints(RigidbodyConstraints flags);
  // 1 on the world axes the body may move along, 0 on the frozen ones.
  glm::vec3 freeAxes() const;

  // m/s, world; a frozen axis takes no speed.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  // rad/s, world.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);

  // Forces act over the next step, then clear.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // Velocity of a world point moving with the body.
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // Local to the transform. By default the volume-weighted centre of the
  // colliders; setting it fixes it until ResetCenterOfMass.
  glm::vec3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const glm::vec3& local);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  // Moves the transform, and with it the body at the next step: a kinematic
  // body sweeps there (pushing what is in the way), a dynamic one is placed there.
  void MovePosition(const glm::vec3& world);
  void MoveRotation(const glm::quat& world);
  // Pose of the transform the body stands for.
  glm::vec3 position() const;
  glm::quat rotation() const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Rebuilds the placed body after a change of mass, kind or constraints.
  void Refresh();

  std::unique_ptr<BulletBody> body_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool centerOfMassSet_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  glm::vec3 centerOfMass_{0.0f};
};

}  // namespace tf
