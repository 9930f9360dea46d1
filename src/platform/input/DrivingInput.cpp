/*
 * Merges keyboard, gamepad and tilt into one set of driving axes, read from Input's current state
 * on each call. For throttle, brake and handbrake the strongest source wins, while steering takes
 * the first source not at rest: keys, then stick, then tilt.
 */
#include "platform/input/DrivingInput.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace tf {
namespace {

float KeyAxis(Key a, Key b) { return (Input::GetKey(a) || Input::GetKey(b)) ? 1.0f : 0.0f; }

}  // namespace

DrivingAxes DrivingInput::Read(bool tiltSteering) {
  DrivingAxes axes;
  axes.throttle = std::max(KeyAxis(Key::Up, Key::W), Input::GetAxis(GamepadAxis::RightTrigger));
  axes.brake = std::max(KeyAxis(Key::Down, Key::S), Input::GetAxis(GamepadAxis::LeftTrigger));
  axes.handbrake = std::max(Input::GetKey(Key::Space) ? 1.0f : 0.0f, Input::GetButton(GamepadButton::B) ? 1.0f : 0.0f);
  axes.nitro = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift) || Input::GetKey(Key::N) ||
               Input::GetButton(GamepadButton::A);

  // Left and right held together cancel to 0, which lets the stick or tilt steer.
  float keySteer = KeyAxis(Key::Right, Key::D) - KeyAxis(Key::Left, Key::A);
  float stickSteer = Input::GetAxis(GamepadAxis::LeftX);
  if (keySteer != 0.0f)
    axes.steer = keySteer;
  else if (stickSteer != 0.0f)
    axes.steer = stickSteer;
  else if (tiltSteering && Input::hasTilt())
    axes.steer = std::clamp(Input::tilt().y / kFullTilt, -1.0f, 1.0f);
  return axes;
}

}  // namespace tf
