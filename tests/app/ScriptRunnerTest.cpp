/*
 * Runs scripts inside a real engine and checks in which frame each step happens, what is printed
 * and how a failure is reported. Run() parses the text, adds a ScriptRunner to the engine as a
 * system and runs frames until the runner has finished or failed. The "mark" command, registered
 * by the fixture, notes the frame number when the script reaches it. Preferences, Device and the
 * command registry are shared by the process, so the fixture prepares and clears them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time from sharing a store.
    prefsFile_ = std::filesystem::temp_directory_path() /
                 ("tf_app_runner_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
    ASSERT_TRUE(PlayerPrefs::Open(prefsFile_).ok());
    Device::Reset();
    SceneManager::AddToBuildList("Startup", [] {});
    SceneManager::AddToBuildList("MainMenu", [] {});
    engine_.LoadSceneNow(0);
    // Records the frame each time the script reaches it.
    ScriptRegistry::Register("mark", {"mark", 0, 0, nullptr, [this](ScriptCall&) {
                                        marks_.push_back(Time::frameCount());
                                        return ScriptStatus::Done;
                                      }});
  }
  void TearDown() override {
    ScriptRegistry::Unregister("mark");
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile_.string() + suffix);
  }

  // Runs frames until the script ends, fails or quits; returns what it printed.
  std::string Run(const std::string& text, int maxFrames = 1000) {
    LoadedScript loaded = ScriptLoader::Parse(text, "run.txt");
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    // The engine takes ownership of the runner and runner_ only points to it. Each call adds
    // another runner, and out_ keeps the text of earlier calls.
    runner_ = static_cast<ScriptRunner*>(engine_.AddSystem(std::make_unique<ScriptRunner>(loaded.script, out_)));
    // The frame limit stops a script that never ends. The default of 1000 frames is about 16.7 s
    // of game time.
    for (int i = 0; i < maxFrames && !runner_->finished() && !runner_->failed(); ++i) engine_.RunFrame(kFrame);
    return out_.str();
  }

  std::vector<long> marks_;
  std::filesystem::path prefsFile_;
  std::ostringstream out_;
  Engine engine_;
  ScriptRunner* runner_ = nullptr;
};

TEST_F(ScriptRunnerTest, WaitAndFramesHoldTheScriptForTheirFrames) {
  Run("mark\nwait 1\nmark\nframes 3\nmark\nframes 0\nwait 0\nmark");
  // 60 frames of 1/60 s, then 3 frames; zero waits pass within the frame.
  EXPECT_EQ(marks_, (std::vector<long>{1, 61, 64, 64}));
}

TEST_F(ScriptRunnerTest, WaitUsesUnscaledTimeSoItPassesWhilePaused) {
  Time::SetTimeScale(0.0f);
  Run("mark\nwait 0.5\nmark");
  // Half a second is 30 frames, so the mark moves from frame 1 to frame 31 although scaled time
  // stands still.
  EXPECT_EQ(marks_, (std::vector<long>{1, 31}));
}

TEST_F(ScriptRunnerTest, PrefCommandsSetCheckAndPrintSortedByKey) {
  // "0.50" matches the stored 0.5, so floats are compared by value and not as text. In the output
  // the first cash line comes from print-pref and the rest from dump-prefs.
  std::string out = Run(
      "pref set name string \"Big Joe\"\npref set cash int 250\npref set volume float 0.5\n"
      "expect-pref cash 250\nexpect-pref volume 0.50\nexpect-pref name \"Big Joe\"\n"
      "print-pref cash\ndump-prefs");
  EXPECT_FALSE(runner_->failed()) << runner_->failure();
  EXPECT_EQ(out, "cash=250\ncash=250\nname=Big Joe\nvolume=0.5\n");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 250);
}

TEST_F(ScriptRunnerTest, FailuresStopTheScriptWithFileAndLine) {
  struct Case {
    std::string text;
    std::string failure;
  };
  PlayerPrefs::SetInt("cash", 5);
  const Case cases[] = {
      {"frames 1\nexpect-pref cash 7\nmark", "run.txt:2: expected cash=7, found cash=5"},
      {"expect-pref cash five", "run.txt:1: expected cash=five, found cash=5"},
      {"expect-pref gems 1", "run.txt:1: expected gems=1, but gems is not stored"},
      {"print-pref gems", "run.txt:1: print-pref: gems is not stored"},
      {"expect-scene Stunt", "run.txt:1: expected scene 'Stunt', the active scene is 'Startup'"},
      {"frames 2\ntap PlayButton\nmark", "run.txt:2: 'tap' is not available yet"},
  };
  for (const Case& c : cases) {
    Run(c.text);
    EXPECT_TRUE(runner_->failed()) << c.text;
    EXPECT_EQ(runner_->failure(), c.failure);
  }
  // Two of the scripts have a "mark" after the failing line, so an empty list shows that neither
  // went on, even while later cases ran more frames.
  EXPECT_TRUE(marks_.empty());
}

TEST_F(ScriptRunnerTest, ExpectSceneSeesALoadAfterTheFrameEnds) {
  // The load is only requested here. Startup stays active for the rest of the first frame, and
  // "frames 1" moves the last check to a frame after the change.
  SceneManager::LoadScene("MainMenu");
  Run("expect-scene Startup\nframes 1\nexpect-scene MainMenu");
  EXPECT_TRUE(runner_->finished());
  EXPECT_FALSE(runner_->failed()) << runner_->failure();
}

TEST_F(ScriptRunnerTest, QuitStopsBeforeTheRestOfTheScript) {
  // The limit of five frames leaves time for the second "mark" to show up if the script went on
  // after "quit".
  Run("mark\nquit\nmark", 5);
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_FALSE(runner_->failed());
  EXPECT_EQ(marks_, (std::vector<long>{1}));
}

TEST_F(ScriptRunnerTest, ModuleCommandsRunEveryFrameUntilDone) {
  std::vector<std::pair<int, std::string>> calls;
  // call.frame counts from 0 for the step. Running asks for another call in the next frame, so the
  // calls see 0, 1 and 2 in frames 1 to 3. The "mark" follows in the same frame as Done, which
  // gives 3.
  ScriptRegistry::Register("tap", {"tap NAME", 1, 1, nullptr, [&](ScriptCall& call) {
                                     calls.emplace_back(call.frame, call.args[0]);
                                     return call.frame < 2 ? ScriptStatus::Running : ScriptStatus::Done;
                                   }});
  Run("tap Play\nmark");
  // The function refers to the local list, so it has to be removed before the test returns.
  ScriptRegistry::Unregister("tap");
  EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{0, "Play"}, {1, "Play"}, {2, "Play"}}));
  EXPECT_EQ(marks_, (std::vector<long>{3}));
}

}  // namespace
}  // namespace tf
