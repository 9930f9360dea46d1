/*
 * Eases the player's input into steer_, scales it by a lock that depends on speed and grip, then
 * adds the slide and yaw corrections. Steer needs one call per physics step, because steer_ and
 * surfaceGrip_ carry over. The corrections stay out of steer_, so they do not feed back into the
 * easing.
 */
#include "platform/vehicle/SteeringAssist.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kAssistSpeed = 4;  // m/s; slower, the truck goes where it is pointed

// Metres between the front and the rear wheels.
float Wheelbase(const VehicleWheels& wheels) {
  // If either the front or the rear wheels are missing, front stays below rear and the 3 m
  // fallback applies.
  float front = -1e9f, rear = 1e9f;
  for (int i = 0; i < wheels.wheelCount(); ++i) {
    float z = wheels.layout(i).mount.z;
    if (wheels.layout(i).front)
      front = std::max(front, z);
    else
      rear = std::min(rear, z);
  }
  return front > rear ? front - rear : 3.0f;
}

}  // namespace

void SteeringAssist::FeelGround(const VehicleController& vehicle) {
  // A reading of zero keeps the last ground's grip, so the lock does not collapse in a jump.
  if (float grip = vehicle.wheels().groundGrip(); grip > 0) surfaceGrip_ = grip;
}

float SteeringAssist::Grip(const VehicleController& vehicle) const {
  return vehicle.wheels().tuning.tyreGrip * surfaceGrip_ * kGravity;
}

float SteeringAssist::LockDegrees(const VehicleController& vehicle) const {
  float v = std::fabs(vehicle.forwardSpeed());
  float limit = vehicle.steerAngleLimit();
  // Also keeps the division by v squared away from zero.
  if (v < 1) return limit;
  // Wheel angle for a turn at the allowed sideways acceleration. With a 3 m wheelbase, 8 m/s^2 of
  // grip and a 0.7 share, 20 m/s gives atan(16.8 / 400), about 2.4 degrees.
  float turn = std::atan(Wheelbase(vehicle.wheels()) * Grip(vehicle) * lockLateralG / (v * v));
  float bestSlip = std::atan(vehicle.wheels().tuning.peakSlip);
  return std::min(limit, glm::degrees(turn + bestSlip * slipShare));
}

float SteeringAssist::CounterSteerDegrees(const VehicleController& vehicle) const {
  const Transform& t = vehicle.transform();
  glm::vec3 velocity = vehicle.body().velocity();
  float forward = glm::dot(velocity, t.forward());
  if (forward < kAssistSpeed) return 0;
  float slide = glm::degrees(std::atan2(glm::dot(velocity, t.right()), forward));
  // A 10 degree slide is 6 past the threshold and gives 3.6 degrees of wheel towards the side the
  // truck slides to.
  float beyond = std::fabs(slide) - slideThreshold;
  return beyond > 0 ? std::copysign(beyond * counterSteer, slide) : 0.0f;
}

float SteeringAssist::StabilityDegrees(const VehicleController& vehicle) const {
  float v = std::fabs(vehicle.forwardSpeed());
  if (v < kAssistSpeed) return 0;
  float yaw = vehicle.body().angularVelocity().y;  // rad/s, + turning right
  float asked = steer_ * Grip(vehicle) * lockLateralG * yawMargin / v;
  // Yaw between zero and the asked rate is left alone. With 0.5 asked, 0.7 leaves 0.2 and steers
  // back 8 degrees; -0.1 turns the wrong way and gives +4.
  float excess = yaw - std::clamp(yaw, std::min(0.0f, asked), std::max(0.0f, asked));
  return -excess * yawCorrection;
}

float SteeringAssist::Steer(float input, const VehicleController& vehicle, float dt) {
  FeelGround(vehicle);
  float wanted = std::clamp(input, -1.0f, 1.0f);
  bool returning = std::fabs(wanted) < std::fabs(steer_) || wanted * steer_ < 0;
  float step = dt / std::max(returning ? returnTime : turnInTime, 1e-3f);
  steer_ += std::clamp(wanted - steer_, -step, step);
  // The controller multiplies the command by this same limit, so degrees are divided by it here.
  float limit = std::max(vehicle.steerAngleLimit(), 1e-3f);
  float out = steer_ * LockDegrees(vehicle) / limit;
  if (assists) out += (CounterSteerDegrees(vehicle) + StabilityDegrees(vehicle)) / limit;
  return std::clamp(out, -1.0f, 1.0f);
}

}  // namespace tf
