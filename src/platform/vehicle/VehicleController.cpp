/*
 * Drives a truck from its driver's commands, one physics step at a time. FixedUpdate reads and
 * clamps the commands, turns them into drive, brake and steering for each wheel, then applies
 * drag, push and righting torque to the body and updates the engine speed. Steering must be
 * updated before the wheels are commanded, since they take steerAngle_ from it. Speed caps and
 * thresholds are compared in m/s, while maxspeed and currentSpeed are in km/h.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleDriver.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {
namespace {

constexpr float kKmhPerMs = 3.6f;
// Below this speed (m/s) the brake pedal reverses and a truck without control is held.
constexpr float kStandstill = 0.5f;
constexpr float kParkingSpeed = 1.5f;
constexpr float kParkingBrakeShare = 0.5f;
// Over the cap the drive holds back with at most this share of the brakes.
constexpr float kOverspeedBrakeShare = 0.3f;
// Upright assist: only when slow, and the roll is kept below this rate (rad/s).
constexpr float kUprightMaxSpeed = 3.0f;
constexpr float kUprightMaxRollRate = 2.5f;
constexpr float kUpsideDownUp = 0.3f;

std::vector<VehicleController*>& Registry() {
  // Created on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::vector<VehicleController*> all;
  return all;
}

// 1 below the fade start, falling linearly to 0 at the cap (fraction 1).
float DriveFade(float speedFraction, float fadeStart) {
  // A fade start of 1 would divide by zero below, so it becomes a hard cut at the cap. With a
  // start of 0.8, a fraction of 0.9 gives half the drive.
  if (fadeStart >= 1.0f) return speedFraction < 1.0f ? 1.0f : 0.0f;
  return std::clamp((1.0f - speedFraction) / (1.0f - fadeStart), 0.0f, 1.0f);
}

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

const std::vector<VehicleController*>& VehicleController::All() { return Registry(); }

void VehicleController::Configure(const VehicleTuning& vehicle) {
  // Checked before anything is written, so a bad tuning leaves the previous settings whole.
  if (std::string error = vehicle.Validate(); !error.empty()) {
    Log("vehicle " + name() + ": bad tuning, " + error);
    return;
  }
  tuning = vehicle.drive;
  engineTorque = vehicle.drive.engineTorque;
  maxspeed = vehicle.drive.maxspeed;
  cameraDistance = vehicle.cameraDistance;
  cameraHeight = vehicle.cameraHeight;
  rpm_ = tuning.idleRpm;
  // Configure can run before Awake, so the parts are bound here too.
  BindParts();
  body_->SetMass(vehicle.mass);
  body_->SetCenterOfMass(vehicle.centerOfMass);
  wheels_->tuning = vehicle.chassis;
}

void VehicleController::BindParts() {
  if (!body_) body_ = GetComponent<Rigidbody>();
  if (!body_) body_ = gameObject().AddComponent<Rigidbody>();
  if (!wheels_) wheels_ = GetComponent<VehicleWheels>();
  if (!wheels_) wheels_ = gameObject().AddComponent<VehicleWheels>();
}

void VehicleController::Awake() {
  BindParts();
  // The registry holds plain pointers; OnDestroy must take this one out again.
  Registry().push_back(this);
}

void VehicleController::Start() {
  // A driver set earlier through SetDriver is kept. Otherwise the last enabled one on the object
  // is taken, as the loop does not stop at the first.
  if (driver_) return;
  for (VehicleDriver* d : gameObject().GetComponents<VehicleDriver>())
    if (d->isActiveAndEnabled()) driver_ = d;
}

void VehicleController::OnDestroy() { std::erase(Registry(), this); }

void VehicleController::OnDisable() {
  // FixedUpdate no longer rewrites the wheel commands while disabled, so the last ones are
  // released here.
  if (wheels_) wheels_->ReleaseCommands();
  controls_ = {};
  pendingPush_ = 0;
}

VehicleDriver* VehicleController::driver() const { return driver_.get(); }

void VehicleController::SetDriver(VehicleDriver* driver) { driver_ = driver; }

// Length of the whole velocity, including sideways and falling motion; forwardSpeed is signed and
// in m/s.
float VehicleController::currentSpeed() const { return glm::length(body_->velocity()) * kKmhPerMs; }

float VehicleController::forwardSpeed() const { return glm::dot(body_->velocity(), transform().forward()); }

void VehicleController::SetCurrentSpeed(float kmh) {
  // Only a raise has an effect: going from 50 to 68 km/h asks for 5 m/s. Several calls before the
  // next step keep the largest, and ApplyPush may grant less.
  float raise = (kmh - currentSpeed()) / kKmhPerMs;
  pendingPush_ = std::max(pendingPush_, raise);
}

float VehicleController::steerAngleLimit() const {
  // Linear between the two angles: with 35 degrees at rest and 15 at the fade speed, half that
  // speed gives 25.
  float fraction = std::clamp(currentSpeed() / tuning.steerFadeSpeed, 0.0f, 1.0f);
  return tuning.maxSteerAngle + (tuning.highSpeedSteerAngle - tuning.maxSteerAngle) * fraction;
}

float VehicleController::exhaustIntensity() const {
  if (VehicleSettings::Get().noParticleEffects) return 0;
  float rev = (rpm_ - tuning.idleRpm) / (tuning.maxRpm - tuning.idleRpm);
  return std::clamp(0.2f + 0.8f * controls_.throttle * rev, 0.0f, 1.0f);
}

bool VehicleController::isGrounded() const { return wheels_->groundedCount() > 0; }

// An up.y of 0.3 is a tilt of about 73 degrees, so a truck lying on its side counts as well.
bool VehicleController::isUpsideDown() const { return transform().up().y < kUpsideDownUp; }

void VehicleController::Recover(const glm::vec3& faceDirection) {
  // A zero direction means keep the current heading. Only yaw survives, so pitch and roll are
  // cleared.
  glm::vec3 heading = Flat(glm::dot(faceDirection, faceDirection) > 0 ? faceDirection : transform().forward());
  if (glm::dot(heading, heading) < 1e-6f) heading = Flat(transform().up());  // nose straight down or up
  if (glm::dot(heading, heading) < 1e-6f) heading = {0, 0, 1};
  // Yaw 0 faces +Z, and a heading along +X gives 90 degrees.
  float yaw = std::atan2(heading.x, heading.z);
  transform().SetPositionAndRotation(transform().position() + glm::vec3(0, 1.5f, 0),
                                     glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  body_->SetVelocity(glm::vec3(0.0f));
  body_->SetAngularVelocity(glm::vec3(0.0f));
}

void VehicleController::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  controls_ = ReadDriver();
  UpdateSteering(dt);
  CommandWheels(ComputeDrive(controls_));
  ApplyAirDrag();
  ApplyPush(dt);
  ApplyUprightAssist();
  UpdateRpm(dt);
}

VehicleControls VehicleController::ReadDriver() {
  VehicleDriver* d = driver_.get();
  // The driver is asked even without control, so state it keeps between steps, such as the
  // player's steering easing, goes on; its answer is then dropped.
  VehicleControls c = (d && d->isActiveAndEnabled()) ? d->Drive(*this) : VehicleControls{};
  if (!canControl) return VehicleControls{};
  c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
  c.brake = std::clamp(c.brake, 0.0f, 1.0f);
  c.steer = std::clamp(c.steer, -1.0f, 1.0f);
  c.handbrake = std::clamp(c.handbrake, 0.0f, 1.0f);
  c.nitroMultiplier = std::max(c.nitroMultiplier, 0.0f);
  return c;
}

VehicleController::DriveCommand VehicleController::ComputeDrive(const VehicleControls& c) const {
  DriveCommand out;
  float v = forwardSpeed();
  float cap = maxspeed / kKmhPerMs;
  // Wheel force is torque times ratio over radius: 400 Nm * 10 / 0.5 m = 8000 N.
  float fullDrive = engineTorque * tuning.driveRatio / wheels_->tuning.wheelRadius;
  if (c.throttle > 0 && v > -kStandstill)
    out.drive = fullDrive * c.throttle * c.nitroMultiplier * DriveFade(v / cap, tuning.torqueFadeStart);
  else if (c.throttle > 0)
    out.brake = tuning.brakeForce * c.throttle;  // rolling back: gas brakes first
  // The brake pedal slows a truck rolling forward, and below the standstill speed it drives
  // backwards, but only with the gas released.
  if (c.brake > 0 && v > kStandstill)
    out.brake = std::max(out.brake, tuning.brakeForce * c.brake);
  else if (c.brake > 0 && c.throttle <= 0)
    out.drive = -fullDrive * c.brake * DriveFade(-v / (tuning.reverseMaxSpeed / kKmhPerMs), tuning.torqueFadeStart);
  if (v > cap) {
    // Reaches full strength 5% over the cap. With a cap of 30 m/s, 30.75 gives 0.5, so 15% of the
    // brake force.
    float over = std::clamp((v - cap) / (0.05f * cap), 0.0f, 1.0f);
    out.brake = std::max(out.brake, tuning.brakeForce * kOverspeedBrakeShare * over);
  }
  // Without control the commands are empty, so this brake is what holds a slow truck in place.
  if (!canControl && std::fabs(v) < kParkingSpeed) out.brake = tuning.brakeForce * kParkingBrakeShare;
  out.handbrake = c.handbrake;
  return out;
}

void VehicleController::CommandWheels(const DriveCommand& command) {
  VehicleWheels& w = *wheels_;
  int fronts = 0;
  for (int i = 0; i < w.wheelCount(); ++i) fronts += w.layout(i).front ? 1 : 0;
  int rears = w.wheelCount() - fronts;
  for (int i = 0; i < w.wheelCount(); ++i) {
    bool front = w.layout(i).front;
    // Shares are per axle group, then split among its wheels. 8000 N with a front share of 0.4 on
    // four wheels gives 1600 N at each front and 2400 N at each rear.
    int axleWheels = std::max(front ? fronts : rears, 1);
    float driveShare = front ? tuning.frontTorqueShare : 1.0f - tuning.frontTorqueShare;
    float brakeShare = front ? tuning.frontBrakeShare : 1.0f - tuning.frontBrakeShare;
    // With only one group, its share alone would lose part of the force, so it takes everything.
    if (fronts == 0 || rears == 0) driveShare = brakeShare = 1.0f;
    WheelCommand& cmd = w.command(i);
    cmd.driveForce = command.drive * driveShare / axleWheels;
    cmd.brakeForce = command.brake * brakeShare / axleWheels;
    cmd.steerAngle = front ? steerAngle_ : 0.0f;
    cmd.sideGripScale = 1.0f;
    if (!front && command.handbrake > 0) {
      cmd.brakeForce += tuning.handbrakeForce * command.handbrake / axleWheels;
      // Blends from full grip to the handbrake grip: with a setting of 0.4, a half-pulled
      // handbrake gives 0.7.
      cmd.sideGripScale = 1.0f + (w.tuning.handbrakeRearGrip - 1.0f) * command.handbrake;
    }
  }
}

void VehicleController::UpdateSteering(float dt) {
  float target = controls_.steer * steerAngleLimit();
  // Based on the standstill lock, so the wheels swing equally fast at any speed. A rate of 5 with
  // 35 degrees moves 3.5 degrees in 0.02 s.
  float step = tuning.steerRate * tuning.maxSteerAngle * dt;
  steerAngle_ += std::clamp(target - steerAngle_, -step, step);
}

void VehicleController::ApplyAirDrag() {
  glm::vec3 v = body_->velocity();
  // Grows with the square of the speed, against the direction of travel.
  body_->AddForce(-v * glm::length(v) * tuning.aeroDrag);
}

void VehicleController::ApplyPush(float dt) {
  if (pendingPush_ <= 0) return;
  // No room is left at or above the top speed, so a push cannot carry the truck past it.
  float room = std::max(maxspeed / kKmhPerMs - forwardSpeed(), 0.0f);
  float push = std::min({pendingPush_, tuning.pushAcceleration * dt, room});
  body_->AddForce(transform().forward() * push, ForceMode::VelocityChange);
  // What was not granted is dropped; a lasting push has to be requested again each step.
  pendingPush_ = 0;
}

void VehicleController::ApplyUprightAssist() {
  if (tuning.uprightAssist <= 0 || !canControl || !isUpsideDown()) return;
  if (glm::length(body_->velocity()) > kUprightMaxSpeed || wheels_->groundedCount() >= 2) return;
  glm::vec3 up = transform().up();
  // The axis that turns the roof towards the sky the short way. It vanishes when the truck is
  // exactly upside down, and normalising it would then divide by zero.
  glm::vec3 axis = glm::cross(up, glm::vec3(0, 1, 0));
  if (glm::dot(axis, axis) < 1e-4f) axis = transform().forward();  // flat on the roof: roll either way
  axis = glm::normalize(axis);
  // No more torque once it rolls fast enough, so it does not tumble on over its wheels.
  if (glm::dot(body_->angularVelocity(), axis) > kUprightMaxRollRate) return;
  body_->AddTorque(axis * tuning.uprightAssist, ForceMode::Acceleration);
}

void VehicleController::UpdateRpm(float dt) {
  float fraction = std::clamp(std::fabs(forwardSpeed()) / (maxspeed / kKmhPerMs), 0.0f, 1.0f);
  float geared = fraction * static_cast<float>(tuning.gears);
  // At top speed geared equals the gear count, and the minimum keeps it in the last gear. With 5
  // gears, half speed gives 2.5, so gear 3, halfway through.
  gear_ = std::min(static_cast<int>(geared), tuning.gears - 1) + 1;
  float withinGear = geared - static_cast<float>(gear_ - 1);
  float range = tuning.maxRpm - tuning.idleRpm;
  // The floor of 0.4 keeps some revs while coasting in gear.
  float target = tuning.idleRpm + range * (0.3f + 0.7f * withinGear) * std::max(controls_.throttle, 0.4f);
  bool spinning = false;
  for (int i = 0; i < wheels_->wheelCount(); ++i) spinning |= wheels_->state(i).wheelspin > 0.2f;
  if (!isGrounded() || spinning) target += (tuning.maxRpm - target) * controls_.throttle;
  // Comes last to override the gear and wheelspin targets: a standing truck revs to at most half
  // the range.
  if (std::fabs(forwardSpeed()) < kStandstill) target = tuning.idleRpm + range * 0.5f * controls_.throttle;
  // Closes 16% of the gap in a 0.02 s step; the cap of 1 stops a long step from overshooting.
  rpm_ += (target - rpm_) * std::min(1.0f, dt * 8.0f);
}

}  // namespace tf
