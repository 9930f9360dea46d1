/*
 * Checks how keyboard, gamepad and tilt are merged into one set of driving axes. Each row of a
 * table injects raw input, one frame makes it readable, and the result of DrivingInput::Read is
 * compared with the expected axes. The rows also fix the priority for steering: keys over the
 * stick, and both over tilt, which counts only when asked for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "InputFixture.h"
#include "platform/input/DrivingInput.h"

namespace tf {
namespace {

using DrivingInputTest = InputFixture;

TEST_F(DrivingInputTest, CombinesKeyboardAndGamepad) {
  struct Case {
    const char* what;
    std::function<void()> inject;
    bool tiltSteering;
    // In the order throttle, brake, steer, handbrake, nitro; steering left is negative.
    DrivingAxes expected;
  } cases[] = {
      {"nothing", [] {}, false, {0, 0, 0, 0, false}},
      {"arrows",
       [] {
         Input::InjectKey(Key::Up, true);
         Input::InjectKey(Key::Left, true);
       },
       false,
       {1, 0, -1, 0, false}},
      {"wasd",
       [] {
         Input::InjectKey(Key::S, true);
         Input::InjectKey(Key::D, true);
       },
       false,
       {0, 1, 1, 0, false}},
      {"opposite keys cancel",
       [] {
         Input::InjectKey(Key::A, true);
         Input::InjectKey(Key::Right, true);
       },
       false,
       {0, 0, 0, 0, false}},
      {"space and shift",
       [] {
         Input::InjectKey(Key::Space, true);
         Input::InjectKey(Key::RightShift, true);
       },
       false,
       {0, 0, 0, 1, true}},
      {"n is nitro", [] { Input::InjectKey(Key::N, true); }, false, {0, 0, 0, 0, true}},
      {"pad",
       [] {
         Input::InjectAxis(GamepadAxis::RightTrigger, 1.0f);
         Input::InjectAxis(GamepadAxis::LeftTrigger, 0.05f);  // inside the dead zone
         // With a dead zone of 0.15 the rest is rescaled: (0.575 - 0.15) / 0.85 = 0.5, with the
         // sign kept.
         Input::InjectAxis(GamepadAxis::LeftX, -0.575f);
         Input::InjectButton(GamepadButton::A, true);
         Input::InjectButton(GamepadButton::B, true);
       },
       false,
       {1, 0, -0.5f, 1, true}},
      {"keys win over the stick",
       [] {
         Input::InjectAxis(GamepadAxis::LeftX, -1.0f);
         Input::InjectKey(Key::Right, true);
       },
       false,
       {0, 0, 1, 0, false}},
      {"pad trigger with key throttle",
       [] {
         Input::InjectAxis(GamepadAxis::RightTrigger, 0.6f);
         // The key asks for full throttle while the trigger is only part way down; the result is
         // 1, not more.
         Input::InjectKey(Key::W, true);
       },
       false,
       {1, 0, 0, 0, false}},
      {"tilt steers when asked",
       [] {
         Input::SetHasTilt(true);
         // Only the second component steers here: 0.25 gives 0.5, and the large first one leaves
         // no trace.
         Input::InjectTilt({0.9f, 0.25f, 0.0f});
       },
       true,
       {0, 0, 0.5f, 0, false}},
      {"tilt ignored unless asked",
       [] {
         Input::SetHasTilt(true);
         Input::InjectTilt({0.9f, 0.25f, 0.0f});
       },
       false,
       {0, 0, 0, 0, false}},
      {"tilt never overrides keys",
       [] {
         Input::SetHasTilt(true);
         Input::InjectTilt({0.0f, 1.0f, 0.0f});
         Input::InjectKey(Key::Left, true);
       },
       true,
       {0, 0, -1, 0, false}},
      {"tilt never overrides the stick",
       [] {
         Input::SetHasTilt(true);
         // Tilt and stick pull in opposite directions, so the sign of the result shows which one
         // won.
         Input::InjectTilt({0.0f, -1.0f, 0.0f});
         Input::InjectAxis(GamepadAxis::LeftX, 1.0f);
       },
       true,
       {0, 0, 1, 0, false}},
  };
  for (const Case& c : cases) {
    // Drops what the row before injected; a key still held from there would change this row's
    // result.
    Input::Reset();
    c.inject();
    Frame();
    DrivingAxes got = DrivingInput::Read(c.tiltSteering);
    EXPECT_NEAR(got.throttle, c.expected.throttle, 1e-5f) << c.what;
    EXPECT_NEAR(got.brake, c.expected.brake, 1e-5f) << c.what;
    EXPECT_NEAR(got.steer, c.expected.steer, 1e-5f) << c.what;
    EXPECT_NEAR(got.handbrake, c.expected.handbrake, 1e-5f) << c.what;
    EXPECT_EQ(got.nitro, c.expected.nitro) << c.what;
  }
}

}  // namespace
}  // namespace tf
