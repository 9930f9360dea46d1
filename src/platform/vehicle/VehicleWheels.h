// The raycast wheels of a truck. Each physics step every wheel casts down from
// its mount (ignoring the truck's own body), pushes the body up with its
// spring and damper, and applies tyre forces from slip within a friction
// circle scaled by the surface's grip; an anti-roll bar couples the two wheels
// of an axle. It runs whether or not anyone drives: VehicleController (or
// nothing, when it is switched off) writes each wheel's command. After each
// frame it places the visual wheels (spin, steer, suspension travel).
// Skid and dust values for effects report 0 when VehicleSettings forbids them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/Surface.h"
#include "platform/vehicle/VehicleTuning.h"

namespace tf {

class Rigidbody;
class Transform;
class GameObject;

struct WheelLayout {
  glm::vec3 mount{0.0f};  // local point where the spring attaches; the wheel hangs below it
  bool front = false;     // steered; the front axle of the anti-roll pair
  bool left = false;
  GameObject* visual = nullptr;  // placed after each frame; may be null
};

// What the driving side asks of a wheel this step.
struct WheelCommand {
  float driveForce = 0;     // N, + forward
  float brakeForce = 0;     // N
  float steerAngle = 0;     // degrees, + right (front wheels only)
  float sideGripScale = 1;  // < 1 while the handbrake slides the rear
};

// What happened to a wheel in the last step.
struct WheelState {
  bool grounded = false;
  float compression = 0;      // m from full droop
  float suspensionForce = 0;  // N
  float sideSlip = 0;         // slip / peak slip; > 1 slides
  float wheelspin = 0;        // > 0 spins or locks
  float skid = 0;             // 0..1
  float spinSpeed = 0;        // rad/s, + rolling forward
  float spinAngle = 0;        // degrees
  Surface surface = Surface::Dirt;
  glm::vec3 contactPoint{0.0f};
  glm::vec3 contactNormal{0, 1, 0};
  float forwardSpeed = 0;  // m/s of the contact along the heading
};

class VehicleWheels : public Component {
 public:
  ChassisTuning tuning;

  void AddWheel(const WheelLayout& layout);
  int wheelCount() const { return static_cast<int>(wheels_.size()); }
  const WheelLayout& layout(int index) const { return wheels_[index].layout; }
  const WheelState& state(int index) const { return wheels_[index].state; }
  WheelCommand& command(int index) { return wheels_[index].command; }
  // Zero drive, brakes and steer on every wheel: the truck rolls freely.
  void ReleaseCommands();

  int groundedCount() const;
  // Mean grip multiplier of the surfaces under the wheels that touch the
  // ground (road 1); 0 while none does.
  float groundGrip() const;
  // Effect hooks: 0 when VehicleSettings turns skid marks / particles off.
  float skidIntensity(int index) const;
  float dustIntensity(int index) const;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  struct Wheel {
    WheelLayout layout;
    Ref<GameObject> visual;  // the layout's pointer, safe if the visual is destroyed
    WheelCommand command;
    WheelState state;
  };
  struct GroundHit;

  bool CastToGround(const glm::vec3& origin, const glm::vec3& down, float length, GroundHit& hit) const;
  void StepWheel(Wheel& wheel, float dt);
  void ApplyAntiRoll();
  void PlaceVisual(const Wheel& wheel) const;

  Ref<Rigidbody> body_;
  std::vector<Wheel> wheels_;
};

}  // namespace tf
