// The on-screen driving controls: gas, brake, left, right, handbrake and nitro
// buttons, the tilt value and the on-screen steering wheel. The UI widgets set
// the held states; VehicleSettings picks whether buttons, tilt or the wheel
// steer. nitroInput is the game's boost value (1 = none, 2.5 while boosting).
// With the keyboard controller type the touch controls are ignored. Each frame
// the tilt follows the device's accelerometer when there is one.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/vehicle/DrivingInputSource.h"

namespace tf {

class MobileControls : public Component, public DrivingInputSource {
 public:
  enum class Button { Gas, Brake, Left, Right, Handbrake, Nitro };

  float nitroInput = 1;
  float tiltSensitivity = 2.0f;       // steer per g of sideways tilt
  float tiltDeadZone = 0.05f;         // g
  float steeringWheelMaxAngle = 180;  // degrees of wheel turn for full lock

  void SetPressed(Button button, bool held) { held_[Index(button)] = held; }
  bool pressed(Button button) const { return held_[Index(button)]; }
  // Sideways tilt in g: -1 leaning fully left .. +1 fully right.
  void SetTilt(float g) { tilt_ = g; }
  float tilt() const { return tilt_; }
  // Degrees of the on-screen wheel; positive turns right.
  void SetSteeringWheelAngle(float degrees) { wheelAngle_ = degrees; }
  float steeringWheelAngle() const { return wheelAngle_; }
  // Releases every button and centres tilt and wheel (pause, scene change).
  void ReleaseAll();

  VehicleControls Read() const override;
  void Update() override;

 private:
  static size_t Index(Button b) { return static_cast<size_t>(b); }
  float Steer() const;

  std::array<bool, 6> held_{};
  float tilt_ = 0;
  float wheelAngle_ = 0;
};

}  // namespace tf
