/*
 * Checks that a failed save is shown on screen and that the notice goes away once a retry
 * succeeds. A second SQLite connection takes the write lock, which makes the store's commits fail.
 * Engine frames then move time forward to the next retry, and the notice is found by its object
 * names.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/SaveProblemNotice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScriptCommands.h"
#include "platform/ui/UiSystem.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SaveProblemNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefsFile_ = std::filesystem::temp_directory_path() / ("tf_app_notice_" + std::to_string(getpid()) + ".sqlite3");
    ASSERT_TRUE(PlayerPrefs::Open(prefsFile_).ok());
    engine_.AddSystem(std::make_unique<UiSystem>());
    SceneManager::AddToBuildList("Startup", [] {});
    engine_.LoadSceneNow(0);
    SaveProblemNotice::Create();
  }
  void TearDown() override {
    // The lock is released first so that it does not stand in the way of closing the store.
    Unblock();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(prefsFile_.string() + suffix);
  }
  // Another connection holding the write lock: every commit of ours fails, as on a full disk.
  void Block() {
    ASSERT_EQ(sqlite3_open(prefsFile_.c_str(), &blocker_), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write
    // and block nothing here.
    ASSERT_EQ(sqlite3_exec(blocker_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void Unblock() {
    // A test may already have released the lock, and TearDown calls this again, so a second call
    // must do nothing.
    if (!blocker_) return;
    sqlite3_exec(blocker_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker_);
    blocker_ = nullptr;
  }
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s is 6 frames, even if the division comes out
    // slightly below 6.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_.RunFrame(kFrame);
  }
  bool NoticeShown() { return UiSystem::IsVisible(*FindNamed("saveProblem")); }

  std::filesystem::path prefsFile_;
  sqlite3* blocker_ = nullptr;
  Engine engine_;
};

TEST_F(SaveProblemNoticeTest, ARefusedWriteIsShownUntilARetrySavesIt) {
  Seconds(0.1f);
  EXPECT_FALSE(NoticeShown());
  Block();
  PrefsTransaction reward;
  PlayerPrefs::SetInt("cash", 1260);
  // The commit fails but the value is kept as unsaved, which gives the retry something to write.
  EXPECT_FALSE(reward.Commit());
  Seconds(0.1f);
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(FindNamed("saveProblemText")->GetComponent<Text>()->text(),
            "Progress cannot be saved (database is locked); still trying");
  Unblock();
  // The extra 0.1 s adds six frames to the retry interval, so a retry is due within this time.
  Seconds(SaveProblemNotice::kRetrySeconds + 0.1f);
  EXPECT_FALSE(NoticeShown());
  EXPECT_FALSE(PlayerPrefs::HasUnsaved());
  // Closing and opening again makes the next read come from the file and not from memory.
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(prefsFile_).ok());
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1260);
}

}  // namespace
}  // namespace tf
