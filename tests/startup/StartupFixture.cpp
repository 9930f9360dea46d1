/*
 * Gives each test its own prefs file and runs launches against it, replacing the engine each time
 * while the stored values stay.
 */
#include "StartupFixture.h"

#include <unistd.h>

#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/BusyIndicator.h"

namespace tf::test {

StartupFixture::StartupFixture() {
  prefsFile = std::filesystem::temp_directory_path() /
              ("tf_startup_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
  EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
  Device::Reset();
}

StartupFixture::~StartupFixture() {
  // The engine goes first, while the store its components may use is still open.
  engine.reset();
  BusyIndicator::Reset();
  Device::Reset();
  PlayerPrefs::Close();
  // SQLite can leave a write-ahead log and a shared-memory file beside the database.
  for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
}

void StartupFixture::Launch(std::function<void()> build) {
  engine.reset();
  BusyIndicator::Reset();
  engine = std::make_unique<Engine>();
  SceneManager::AddToBuildList("Startup", std::move(build));
  SceneManager::AddToBuildList("MainMenu", [] {});
  engine->LoadSceneNow(0);
}

void StartupFixture::RunFor(float seconds) {
  // Adding a half before the cast rounds to the nearest frame, so 2.9 seconds give 174 frames even
  // if the division lands just below.
  for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine->RunFrame(kFrame);
}

int StartupFixture::scene() const { return SceneManager::activeSceneIndex(); }

}  // namespace tf::test
