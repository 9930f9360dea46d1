/*
 * Checks the input system through injected events: what is queued between frames becomes visible
 * at the next Frame(), with press and release edges that last one frame. The same fixture covers
 * pointers, typed text, focus, quit and the gamepad dead zone. Key names are tested without an
 * engine, and the script command "key" joins the two sides, checking a name and then injecting the
 * key.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "platform/core/ScriptRegistry.h"

namespace tf {
namespace {

using InputEdges = InputFixture;

TEST_F(InputEdges, KeyEdgesLastExactlyOneFrame) {
  Input::InjectKey(Key::Space, true);
  EXPECT_FALSE(Input::GetKey(Key::Space)) << "injected input waits for the next frame";
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  Input::InjectKey(Key::Space, false);
  Frame();
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

// A second down event without a release between them leaves the key held but raises no new edge,
// so a repeated event does not count as another press.
TEST_F(InputEdges, RepeatedDownGivesNoSecondEdge) {
  Input::InjectKey(Key::W, true);
  Frame();
  Input::InjectKey(Key::W, true);
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_FALSE(Input::GetKeyDown(Key::W));
}

// A tap shorter than a frame would otherwise be lost. The release waits for the second frame, and
// what was queued after it waits too, so the button shows up only then.
TEST_F(InputEdges, PressAndReleaseInOneFrameAreSpreadOverTwo) {
  Input::InjectKey(Key::Return, true);
  Input::InjectKey(Key::Return, false);
  Input::InjectButton(GamepadButton::A, true);  // queued behind the release
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_TRUE(Input::GetKey(Key::Return));
  EXPECT_FALSE(Input::GetButton(GamepadButton::A)) << "later events keep their order";
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Return));
  EXPECT_FALSE(Input::GetKey(Key::Return));
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
}

// Follows one pointer through press, move and release; `pressed` belongs to the first frame only,
// and the release event still updates the position.
TEST_F(InputEdges, PointerLifecycle) {
  Input::InjectPointer(3, {100, 200}, true);
  Frame();
  auto p = Input::pointers();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].id, 3);
  EXPECT_EQ(p[0].position, glm::vec2(100, 200));
  EXPECT_TRUE(p[0].down && p[0].pressed && !p[0].released);

  Input::InjectPointer(3, {110, 190}, true);
  Frame();
  p = Input::pointers();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].position, glm::vec2(110, 190));
  EXPECT_TRUE(p[0].down && !p[0].pressed);

  Input::InjectPointer(3, {120, 180}, false);
  Frame();
  p = Input::pointers();
  ASSERT_EQ(p.size(), 1u) << "a released pointer is listed for the frame of its release";
  EXPECT_TRUE(!p[0].down && p[0].released);
  EXPECT_EQ(p[0].position, glm::vec2(120, 180));

  Frame();
  EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(InputEdges, TwoPointersAtOnce) {
  Input::InjectPointer(1, {10, 10}, true);
  Input::InjectPointer(2, {900, 600}, true);
  Frame();
  auto p = Input::pointers();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].id, 1);
  EXPECT_EQ(p[1].id, 2);
  EXPECT_TRUE(p[0].pressed && p[1].pressed);

  // One pointer lifts while the other moves in the same frame; edges are kept per id, so the
  // second gets none from the first.
  Input::InjectPointer(1, {10, 10}, false);
  Input::InjectPointer(2, {950, 600}, true);
  Frame();
  p = Input::pointers();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].released);
  EXPECT_TRUE(p[1].down && !p[1].pressed && !p[1].released);
  EXPECT_EQ(p[1].position, glm::vec2(950, 600));

  Frame();
  p = Input::pointers();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].id, 2);
}

// An up event for a pointer that was not down before is a hover and must not read as a release.
TEST_F(InputEdges, HoverOfAnUpPointerIsNotListed) {
  Input::InjectPointer(0, {5, 5}, false);
  Frame();
  EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(InputEdges, TextArrivesOnlyWhileTextInputIsOn) {
  Input::InjectText("ignored");
  Frame();
  EXPECT_EQ(Input::typedText(), "");
  Input::StartTextInput();
  // The two bytes after h are one character in UTF-8, an e with an acute accent. Both injections
  // of the frame are joined in order, and the text is gone a frame later.
  Input::InjectText("h\xC3\xA9");
  Input::InjectText("!");
  Frame();
  EXPECT_EQ(Input::typedText(), "h\xC3\xA9!");
  Frame();
  EXPECT_EQ(Input::typedText(), "");
}

TEST_F(InputEdges, FocusIsPerFrameAndQuitSticks) {
  Input::InjectFocus(false);
  Input::InjectQuit();
  Frame();
  EXPECT_TRUE(Input::focusLost());
  EXPECT_FALSE(Input::focusGained());
  EXPECT_TRUE(Input::quitRequested());
  Input::InjectFocus(true);
  Frame();
  EXPECT_FALSE(Input::focusLost());
  EXPECT_TRUE(Input::focusGained());
  EXPECT_TRUE(Input::quitRequested());
}

// Readings up to the dead zone give 0 and the rest is stretched to reach 1: 0.575 gives (0.575 -
// 0.15) / 0.85 = 0.5, and 3.0 is clamped to 1.
TEST_F(InputEdges, DeadZoneRescalesTheRest) {
  struct Case {
    GamepadAxis axis;
    float raw, expected;
  } cases[] = {
      {GamepadAxis::LeftX, 0.1f, 0.0f},        {GamepadAxis::LeftX, -0.15f, 0.0f},
      {GamepadAxis::LeftX, 0.575f, 0.5f},      {GamepadAxis::LeftX, -1.0f, -1.0f},
      {GamepadAxis::LeftX, 3.0f, 1.0f},        {GamepadAxis::RightTrigger, 0.04f, 0.0f},
      {GamepadAxis::RightTrigger, 1.0f, 1.0f},
  };
  ASSERT_FLOAT_EQ(Input::deadZone(), 0.15f);
  for (const Case& c : cases) {
    Input::InjectAxis(c.axis, c.raw);
    Frame();
    EXPECT_NEAR(Input::GetAxis(c.axis), c.expected, 1e-5f) << "raw " << c.raw;
  }
}

TEST(KeyNames, ParseCaseInsensitivelyAndRoundTrip) {
  struct Case {
    const char* name;
    Key key;
  } cases[] = {{"left", Key::Left},
               {"RIGHT", Key::Right},
               {"Space", Key::Space},
               {"shift", Key::LeftShift},
               {"n", Key::N},
               {"R", Key::R},
               {"p", Key::P},
               {"7", Key::Num7},
               {"esc", Key::Escape},
               {"enter", Key::Return},
               {"backspace", Key::Backspace},
               {"f12", Key::F12}};
  for (const Case& c : cases) EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name;
  // Goes through the enum values from 1 up to Count, so a key added without a name, or with a name
  // already taken, fails here.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    Key key = static_cast<Key>(k);
    std::string_view name = Input::KeyName(key);
    ASSERT_FALSE(name.empty()) << "key " << k << " has no name";
    EXPECT_EQ(Input::KeyFromName(name), key) << name;
  }
}

// A name must match as a whole: an extra letter, a leading space or a qualified name yields no
// key.
TEST(KeyNames, RejectBadNames) {
  for (const char* bad : {"", "lefty", "f13", "aa", " a", "-", "Key::A"})
    EXPECT_FALSE(Input::KeyFromName(bad).has_value()) << "'" << bad << "'";
}

using KeyScriptCommand = InputFixture;

TEST_F(KeyScriptCommand, ValidatesAtLoadAndInjectsWhenRun) {
  const ScriptCommand* key = ScriptRegistry::Find("key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->minArgs, 2);
  EXPECT_EQ(key->maxArgs, 2);
  EXPECT_EQ(key->validate({"left", "down"}), "");
  EXPECT_NE(key->validate({"lefty", "down"}).find("'lefty'"), std::string::npos);
  EXPECT_NE(key->validate({"left", "pressed"}).find("'pressed'"), std::string::npos);

  std::ostringstream out;
  std::vector<std::string> args{"N", "down"};
  ScriptCall call{args, 0, 0.0f, out, {}};
  EXPECT_EQ(key->run(call), ScriptStatus::Done);
  // Running the command only queues the key; the edge appears after the next frame.
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::N));
}

}  // namespace
}  // namespace tf
