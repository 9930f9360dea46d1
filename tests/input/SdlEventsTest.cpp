// The SDL path of the input system: real SDL events (dummy video driver)
// pushed into SDL's queue and read back through tf::Input.
#include <gtest/gtest.h>

#include <SDL.h>

#include "InputFixture.h"
#include "platform/core/Screen.h"

namespace tf {
namespace {

// Pushes hand-built events into SDL's own queue and checks what Input and Screen report once a
// Frame has run. SetUp starts the video subsystem before it sets the 1280x720 size, which finger
// positions are scaled by, and runs one Frame so that a test begins with its own events. From
// there the order is push, Frame, read: results are checked after the frame that follows the push.
// The gamepad test goes through SDL's virtual joystick instead of the queue helpers.
class SdlEvents : public InputFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Screen::SetSize(1280, 720);
    Frame();  // opens the devices and drains start-up events
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Takes the event by value, so stamping the time leaves the caller's copy alone. SDL_PushEvent
  // returns 1 when queued, 0 when filtered out and a negative number on error, so both other
  // outcomes fail here.
  static void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Only the scancode is filled in; the keysym's virtual key stays zero.
  static void PushKey(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    Push(e);
  }
  // SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
  static void PushFinger(SDL_FingerID finger, Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
};

TEST_F(SdlEvents, KeysMapToOurKeysAndRepeatsAreIgnored) {
  PushKey(SDL_SCANCODE_A, true);
  PushKey(SDL_SCANCODE_AC_BACK, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "Android back reads as Escape";
  PushKey(SDL_SCANCODE_A, false, true);  // a stray repeat must not release
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::A));
  PushKey(SDL_SCANCODE_A, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::A));
}

TEST_F(SdlEvents, EachFingerIsItsOwnPointerAndTheMouseIsZero) {
  // Raw finger ids are arbitrary numbers. The test expects small ids in order of landing: 7001
  // becomes 1 and 4242 becomes 2.
  PushFinger(7001, SDL_FINGERDOWN, 0.25f, 0.5f);
  PushFinger(4242, SDL_FINGERDOWN, 0.75f, 0.5f);
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 40;
  mouse.button.y = 30;
  Push(mouse);
  SDL_Event touchCopy = mouse;  // SDL's mouse copy of a touch: ignored
  touchCopy.button.which = SDL_TOUCH_MOUSEID;
  Push(touchCopy);
  Frame();
  auto p = Input::pointers();
  // Two fingers and the mouse; the event marked SDL_TOUCH_MOUSEID adds no fourth pointer.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].id, 0);
  EXPECT_EQ(p[0].position, glm::vec2(40, 30));
  EXPECT_EQ(p[1].id, 1);
  // 0.25 * 1280 = 320 and 0.5 * 720 = 360.
  EXPECT_EQ(p[1].position, glm::vec2(320, 360));
  EXPECT_EQ(p[2].id, 2);
  EXPECT_EQ(p[2].position, glm::vec2(960, 360));

  // A finger lifted frees its id for the next touch.
  PushFinger(7001, SDL_FINGERUP, 0.25f, 0.5f);
  Frame();
  PushFinger(99, SDL_FINGERDOWN, 0.5f, 0.0f);
  Frame();
  p = Input::pointers();
  // Still three: the mouse, which was never released, finger 99 on the freed id 1, and finger 4242
  // keeping id 2.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1].id, 1);
  EXPECT_TRUE(p[1].pressed);
  EXPECT_EQ(p[1].position, glm::vec2(640, 0));
}

TEST_F(SdlEvents, WindowEventsReachScreenFocusAndQuit) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For a size change SDL puts the width in data1 and the height in data2.
  resize.window.data1 = 800;
  resize.window.data2 = 480;
  Push(resize);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_TRUE(Input::focusLost());
  EXPECT_TRUE(Input::quitRequested());
  // Screen is reached through static calls, so the size from SetUp is put back here.
  Screen::SetSize(1280, 720);
}

TEST_F(SdlEvents, TextInputFollowsTheGame) {
  EXPECT_FALSE(SDL_IsTextInputActive());
  Input::StartTextInput();
  // The request reaches SDL by the end of the next frame, so SDL's state is read after it;
  // stopping is checked the same way.
  Frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
  Push(text);
  Frame();
  EXPECT_EQ(Input::typedText(), "ok");
  Input::StopTextInput();
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlEvents, GamepadsHotPlugAndReportSticksTriggersAndButtons) {
  // Giving the virtual pad the full controller counts lets the SDL_CONTROLLER_ values below serve
  // directly as its axis and button numbers. The last argument is the number of hats.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 1);

  // SDL finds a joystick by instance id only while it is open, so this lookup depends on the Frame
  // above having opened the new pad.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  // Full deflection has to read as exactly -1, while 3000 of 32767, about 0.09, has to read as 0.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 3000);  // inside the dead zone
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftY), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::RightTrigger), 1.0f);
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
  // Nothing changes on the pad in this second frame, which separates held from just pressed.
  Frame();
  EXPECT_TRUE(Input::GetButton(GamepadButton::A));
  EXPECT_FALSE(Input::GetButtonDown(GamepadButton::A));

  // Unplugging lets go of everything the pad held.
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 0);
  // The test never released the button, so this release comes from the unplugging alone.
  EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A));
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::RightTrigger), 0.0f);
}

}  // namespace
}  // namespace tf
