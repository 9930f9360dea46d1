// Shapes the player's raw steering (keys, stick, on-screen buttons, wheel,
// tilt) into the steering a truck can use, each physics step:
// - the lock shrinks with speed to what the tyres can hold (the wheel angle
//   that gives `lockLateralG` of the grip of the tyres on the ground under
//   them, plus part of the slip angle where they grip best), so full steering
//   at speed turns hard without sliding the front, on road, dirt or snow, and
//   a less grippy truck gets less;
// - the wheels swing towards the wanted angle in `turnInTime` and back to the
//   centre in `returnTime`, quick enough to answer at once, slow enough that
//   a key press is not a jolt;
// - a slide of the rear is caught by steering into it (counter-steer help);
// - a yaw rate beyond the one the steering asks for (the grip it asks for,
//   over the speed) is steered out, so the truck settles on its line
//   instead of swinging past it (stability).
// The computer drivers steer the truck directly and get none of this.
#pragma once

namespace tf {

class VehicleController;

class SteeringAssist {
 public:
  float lockLateralG = 0.7f;  // fraction of the tyres' grip full steering asks for
  float slipShare = 0.5f;     // of the slip angle where the tyres grip best, added to the lock
  float turnInTime = 0.1f;    // s from straight to full steering
  float returnTime = 0.08f;   // s from full steering back to straight
  float counterSteer = 0.6f;  // degrees of wheel per degree of slide
  float slideThreshold = 4;   // degrees of slide before counter-steer helps
  float yawMargin = 1.1f;     // yaw rate allowed over the one asked for
  float yawCorrection = 40;   // degrees of wheel per rad/s of yaw beyond it
  bool assists = true;        // counter-steer help and stability

  // The steering command (-1..1 of the truck's own lock) for `input`.
  float Steer(float input, const VehicleController& vehicle, float dt);
  // The wheel angle, in degrees, full steering asks for at this speed.
  float LockDegrees(const VehicleController& vehicle) const;

 private:
  // Takes the grip of the ground under the wheels that touch it.
  void FeelGround(const VehicleController& vehicle);
  float Grip(const VehicleController& vehicle) const;  // m/s^2 the tyres can give
  float CounterSteerDegrees(const VehicleController& vehicle) const;
  float StabilityDegrees(const VehicleController& vehicle) const;

  float steer_ = 0;            // fraction of LockDegrees, before the assists
  float surfaceGrip_ = 0.85f;  // of the ground last touched; dirt until then
};

}  // namespace tf
