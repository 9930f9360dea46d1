// The UI's automation commands, run frame by frame as the script runner does.
#include <sstream>

#include "UiFixture.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

// Plays the script runner for one command at a time. Outcome gathers the final status, the error,
// the printed output and the number of frames that ran before the command ended.
class ScriptCommands : public UiFixture {
 protected:
  struct Outcome {
    ScriptStatus status;
    std::string error, out;
    int frames;
  };
  // Calls the command at the start of each frame until it finishes.
  Outcome Run(const std::string& name, std::vector<std::string> args, int maxFrames = 600) {
    // EXPECT_NE records a failure but carries on, so the null check must follow before cmd is
    // used.
    const ScriptCommand* cmd = ScriptRegistry::Find(name);
    EXPECT_NE(cmd, nullptr) << name;
    if (!cmd) return {ScriptStatus::Failed, "missing", "", 0};
    // A complaint about the arguments comes back as a Failed outcome with no frames run, so tests
    // read it from the same error field as a failure while running.
    if (cmd->validate) {
      std::string why = cmd->validate(args);
      if (!why.empty()) return {ScriptStatus::Failed, why, "", 0};
    }
    std::ostringstream out;
    float elapsed = 0;
    for (int frame = 0; frame < maxFrames; ++frame) {
      // The call is rebuilt each frame with a new frame number and elapsed time, while the output
      // stream is shared, so text printed in several frames adds up.
      ScriptCall call{args, frame, elapsed, out, ""};
      ScriptStatus s = cmd->run(call);
      // The command is asked before the frame runs, so one that finishes at once reports 0 frames.
      if (s != ScriptStatus::Running) return {s, call.error, out.str(), frame};
      Frame();
      elapsed += 1.0f / 60.0f;
    }
    // Still Running here means the limit was reached: 600 frames are ten seconds of game time.
    return {ScriptStatus::Running, "", out.str(), maxFrames};
  }
};

TEST_F(ScriptCommands, TapClicksAndFailsWithOneClearLine) {
  Button* next = AddButton("nextRacebutton", {0.5f, 0.5f}, {0, 0}, {100, 100});
  int clicks = 0;
  next->onClick.AddListener([&] { ++clicks; });
  Frame();
  EXPECT_EQ(Run("tap", {"nextRacebutton"}).status, ScriptStatus::Done);
  EXPECT_EQ(clicks, 1);

  // The cases build on each other and must stay in this order. The button remains non-interactable
  // from the second case on, yet the third and fourth expect "hidden", so that check has to win.
  // The fourth shows the button again and disables its canvas instead, and the last turns the
  // canvas back on.
  struct Case {
    std::string name, error;
    std::function<void()> arrange;
  } cases[] = {
      {"nope", "tap: no object named 'nope'", [] {}},
      {"nextRacebutton", "tap: 'nextRacebutton' is not interactable", [&] { next->interactable = false; }},
      {"nextRacebutton", "tap: 'nextRacebutton' is hidden", [&] { next->gameObject().SetActive(false); }},
      {"nextRacebutton", "tap: 'nextRacebutton' is hidden",
       [&] {
         next->gameObject().SetActive(true);
         canvas->SetEnabled(false);
       }},
      {"Canvas", "tap: 'Canvas' is not a button, toggle, slider or input field", [&] { canvas->SetEnabled(true); }},
  };
  for (Case& c : cases) {
    c.arrange();
    Outcome o = Run("tap", {c.name});
    EXPECT_EQ(o.status, ScriptStatus::Failed) << c.error;
    EXPECT_EQ(o.error, c.error);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptCommands, HoldKeepsTheButtonPressedForItsTime) {
  Button* gas = AddButton("gasPedal", {1, 1}, {-100, -100}, {150, 150});
  int heldFrames = 0;
  // Counts the frames in which the button is held, seen from a component's Update as game code
  // would see it.
  struct Probe : Component {
    Button* b;
    int* n;
    void Update() override { *n += b->isHeld(); }
  };
  auto* probe = gas->gameObject().AddComponent<Probe>();
  // Both pointers must be set before the next frame, because Update dereferences them.
  probe->b = gas;
  probe->n = &heldFrames;
  Outcome o = Run("hold", {"gasPedal", "0.5"});
  EXPECT_EQ(o.status, ScriptStatus::Done);
  // Half a second at 60 frames per second is 30 frames, give or take one at either end.
  EXPECT_NEAR(heldFrames, 30, 1);
  EXPECT_FALSE(gas->isHeld());
  EXPECT_EQ(Run("hold", {"gasPedal", "soon"}).error, "hold expects seconds of 0 or more, not 'soon'");
}

TEST_F(ScriptCommands, VisibilityChecksAndWaiting) {
  GameObject* panel = Widget("LevelCompletePanel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  panel->SetActive(false);
  EXPECT_EQ(Run("expect-hidden", {"LevelCompletePanel"}).status, ScriptStatus::Done);
  EXPECT_EQ(Run("expect-visible", {"LevelCompletePanel"}).error, "expect-visible: 'LevelCompletePanel' is hidden");
  // A missing object is an error and does not pass as hidden, so a mistyped name in a script is
  // noticed.
  EXPECT_EQ(Run("expect-hidden", {"ghost"}).error, "expect-hidden: no object named 'ghost'");

  Outcome late = Run("wait-visible", {"LevelCompletePanel", "0.5"});
  EXPECT_EQ(late.error, "wait-visible: 'LevelCompletePanel' still hidden after 0.5 s");
  EXPECT_NEAR(late.frames, 30, 1);

  struct Shower : Component {
    GameObject* target;
    void Start() override { Invoke(&Shower::Show, 0.25f); }
    void Show() { target->SetActive(true); }
  };
  // The component sits on the canvas object, which stays active while the panel it is going to
  // show is hidden.
  canvasObject->AddComponent<Shower>()->target = panel;
  Outcome soon = Run("wait-visible", {"LevelCompletePanel", "1"});
  EXPECT_EQ(soon.status, ScriptStatus::Done);
  // The delay of 0.25 s is 15 frames, counted from Start, which itself needs a frame to run.
  EXPECT_NEAR(soon.frames, 16, 2);
  EXPECT_EQ(Run("expect-visible", {"LevelCompletePanel"}).status, ScriptStatus::Done);
}

TEST_F(ScriptCommands, ExpectAndPrintText) {
  GameObject* label = Widget("cashText", {0.5f, 0.5f}, {0, 0}, {200, 50});
  label->AddComponent<Text>("1060");
  EXPECT_EQ(Run("expect-text", {"cashText", "1060"}).status, ScriptStatus::Done);
  // "106" is the beginning of "1060", so this fails unless the whole text is compared.
  EXPECT_EQ(Run("expect-text", {"cashText", "106"}).error, "expect-text: 'cashText' shows \"1060\", not \"106\"");
  EXPECT_EQ(Run("print-text", {"cashText"}).out, "cashText=1060\n");
  EXPECT_EQ(Run("print-text", {"Canvas"}).error, "print-text: 'Canvas' has no text");
}

}  // namespace
}  // namespace tf::test
