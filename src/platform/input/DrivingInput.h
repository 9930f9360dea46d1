// Turns keyboard and gamepad into the driving controls of the player's truck.
// The vehicle module reads these and merges its on-screen buttons itself.
// Keyboard: arrows or WASD, space = handbrake, shift or N = nitro. Gamepad:
// left stick steers, right trigger gas, left trigger brake, A nitro,
// B handbrake. Tilt steers only while neither keyboard nor stick does.
#pragma once

namespace tf {

struct DrivingAxes {
  float throttle = 0.0f;   // 0..1
  float brake = 0.0f;      // 0..1
  float steer = 0.0f;      // -1 (left) .. 1 (right)
  float handbrake = 0.0f;  // 0..1
  bool nitro = false;
};

class DrivingInput {
 public:
  // tiltSteering: let the accelerometer steer (landscape, device top to the
  // left) when keys and stick leave steering at rest.
  static DrivingAxes Read(bool tiltSteering = false);
  // Tilt of the device (in g along its Y axis) that gives full steering.
  static constexpr float kFullTilt = 0.5f;
};

}  // namespace tf
