// The way back through the menu from the keyboard, Android's back key (read as
// Escape) and a gamepad: one screen back, then a question before quitting.
#include <functional>
#include <string>

#include "MenuFixture.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace tf::test {
namespace {

using MenuBack = MenuFixture;

// `what` labels each failure message, since one test body runs for all inputs. `inject` takes the
// down state, so press and release can fall in different frames.
struct BackInput {
  const char* what;
  std::function<void(bool down)> inject;
};

const BackInput kBackInputs[] = {
    {"Escape", [](bool down) { Input::InjectKey(Key::Escape, down); }},
    {"gamepad back", [](bool down) { Input::InjectButton(GamepadButton::Back, down); }},
    {"gamepad B", [](bool down) { Input::InjectButton(GamepadButton::B, down); }},
};

TEST_F(MenuBack, BackGoesOneScreenBackThenAsksBeforeQuitting) {
  Start();
  for (const BackInput& back : kBackInputs) {
    // Press and release each get a frame of their own, so the menu sees the key go down once and
    // come up again before the next press() begins.
    auto press = [&] {
      back.inject(true);
      Frames();
      back.inject(false);
      Frames();
    };
    Tap("RaceModeSelection");
    ASSERT_TRUE(Visible("raceLevelsScreen")) << back.what;
    press();
    EXPECT_TRUE(Visible("modesScreen")) << back.what;
    EXPECT_FALSE(Visible("raceLevelsScreen")) << back.what;
    EXPECT_FALSE(Visible("QuitConfirm")) << back.what << ": one press, one step";
    press();
    EXPECT_TRUE(Visible("QuitConfirm")) << back.what;
    EXPECT_FALSE(Device::quitRequested()) << back.what;
    // The third press answers the question with no and leaves the modes screen showing, which is
    // where the next input's round starts without a new Start().
    press();
    EXPECT_FALSE(Visible("QuitConfirm")) << back.what << " closes the question";
    EXPECT_FALSE(Device::quitRequested()) << back.what;
  }
}

TEST_F(MenuBack, TheQuitQuestionCoversTheScreensBelow) {
  Start();
  Tap("QuitButton");
  ASSERT_TRUE(Visible("QuitConfirm"));
  // Tap() only requires that the card is visible and then presses at its centre. The card still
  // counts as visible under the question, so the press lands on whatever lies on top there.
  Tap("RaceModeSelection");
  EXPECT_FALSE(Visible("raceLevelsScreen")) << "a tap on the veil reaches no mode card";
  EXPECT_TRUE(Visible("QuitConfirm"));
}

TEST_F(MenuBack, ReturnOnTheQuestionQuits) {
  Start();
  Input::InjectKey(Key::Escape, true);
  Frames();
  Input::InjectKey(Key::Escape, false);
  Frames();
  Input::InjectKey(Key::Return, true);
  Frames();
  EXPECT_TRUE(Device::quitRequested());
  // The quit request is static state of Device and does not belong to this fixture's engine, so it
  // is dropped here.
  Device::ClearQuit();
}

}  // namespace
}  // namespace tf::test
