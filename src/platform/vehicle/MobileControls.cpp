/*
 * Turns the held buttons, tilt and wheel angle into driving commands. Update only stores the
 * latest tilt, while Read works out the commands afresh on each call, with Steer choosing tilt
 * first, then the wheel, then the buttons.
 */
#include "platform/vehicle/MobileControls.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/vehicle/VehicleSettings.h"

namespace tf {

void MobileControls::ReleaseAll() {
  held_.fill(false);
  tilt_ = 0;
  wheelAngle_ = 0;
}

void MobileControls::Update() {
  // Device top to the left is +Y in landscape: that tilts the truck right.
  if (Input::hasTilt()) tilt_ = Input::tilt().y;
}

VehicleControls MobileControls::Read() const {
  VehicleControls c;
  // Set before the controller check, so the boost still passes when touch controls are ignored.
  c.nitroMultiplier = nitroInput;
  if (VehicleSettings::Get().controllerType != VehicleSettings::ControllerType::Mobile) return c;
  c.throttle = pressed(Button::Gas) ? 1.0f : 0.0f;
  c.brake = pressed(Button::Brake) ? 1.0f : 0.0f;
  c.handbrake = pressed(Button::Handbrake) ? 1.0f : 0.0f;
  c.steer = Steer();
  return c;
}

float MobileControls::Steer() const {
  const VehicleSettings& settings = VehicleSettings::Get();
  if (settings.useTiltSteering) {
    // Counting from the dead zone's edge avoids a jump there: a tilt of 0.30 gives (0.30 - 0.05) *
    // 2 = 0.5 steer.
    float beyond = std::max(0.0f, std::fabs(tilt_) - tiltDeadZone);
    return std::clamp(std::copysign(beyond * tiltSensitivity, tilt_), -1.0f, 1.0f);
  }
  if (settings.useSteeringWheel) return std::clamp(wheelAngle_ / steeringWheelMaxAngle, -1.0f, 1.0f);
  return (pressed(Button::Right) ? 1.0f : 0.0f) - (pressed(Button::Left) ? 1.0f : 0.0f);
}

}  // namespace tf
