// Drives a truck: each physics step it asks its driver for VehicleControls
// and turns them into drive, brake and steer commands for its VehicleWheels,
// within the engine torque and the speed cap. It also adds air drag, turns a
// raised current speed into a push along the truck's forward axis, helps a
// slow upside-down truck back onto its wheels and keeps an engine rpm for the
// sound. With canControl off the driver is ignored and the truck coasts (a
// parking brake holds it once nearly stopped). Switched off, the wheels keep
// carrying the truck but nothing drives or brakes it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/VehicleControls.h"
#include "platform/vehicle/VehicleTuning.h"

namespace tf {

class Rigidbody;
class VehicleDriver;
class VehicleWheels;

class VehicleController : public Component {
 public:
  bool canControl = true;
  float engineTorque = 1600;  // N·m; see DriveTuning
  float maxspeed = 120;       // km/h cap of the drive
  float cameraDistance = 7;   // m, this truck's chase-camera distance
  float cameraHeight = 2.6f;  // m
  DriveTuning tuning;

  // Applies a whole tuning: body mass and centre of mass, wheels, drive,
  // camera. A tuning that fails Validate() is logged and not applied.
  void Configure(const VehicleTuning& vehicle);

  VehicleDriver* driver() const;
  void SetDriver(VehicleDriver* driver);
  // The commands applied in the last step.
  const VehicleControls& controls() const { return controls_; }

  // km/h, the body's speed in any direction.
  float currentSpeed() const;
  // A value above the current speed pushes the truck forward towards it at
  // the next step (at most pushAcceleration, never past maxspeed); lower
  // values are ignored.
  void SetCurrentSpeed(float kmh);
  // m/s along the truck's forward axis; negative when reversing.
  float forwardSpeed() const;
  // Degrees of steering available at the current speed.
  float steerAngleLimit() const;
  float steerAngle() const { return steerAngle_; }

  float engineRpm() const { return rpm_; }
  int gear() const { return gear_; }
  // 0..1 for the exhaust effect; 0 when particle effects are off.
  float exhaustIntensity() const;

  bool isGrounded() const;
  // Lying on its side or roof.
  bool isUpsideDown() const;
  // Puts the truck upright 1.5 m above where it is, at rest, facing
  // `faceDirection` (its own heading when zero).
  void Recover(const glm::vec3& faceDirection = glm::vec3(0.0f));

  Rigidbody& body() const { return *body_; }
  VehicleWheels& wheels() const { return *wheels_; }

  // Every truck in the scene, for drivers that look out for the others.
  static const std::vector<VehicleController*>& All();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct DriveCommand {
    float drive = 0;      // N total, + forward
    float brake = 0;      // N total
    float handbrake = 0;  // 0..1
  };

  // Finds (or adds) the Rigidbody and VehicleWheels; works before Awake too.
  void BindParts();
  VehicleControls ReadDriver();
  DriveCommand ComputeDrive(const VehicleControls& c) const;
  void CommandWheels(const DriveCommand& command);
  void UpdateSteering(float dt);
  void ApplyAirDrag();
  void ApplyPush(float dt);
  void ApplyUprightAssist();
  void UpdateRpm(float dt);

  Ref<Rigidbody> body_;
  Ref<VehicleWheels> wheels_;
  Ref<VehicleDriver> driver_;
  VehicleControls controls_;
  float steerAngle_ = 0;
  float pendingPush_ = 0;  // m/s
  float rpm_ = 900;
  int gear_ = 1;
};

}  // namespace tf
