/*
 * Builds and tears down the small world the level rule tests run in: a preference store and an
 * event log in the temp directory, and an engine that holds one manager, its race timer and one
 * level record. The constructor opens both files before it creates an object, and the destructor
 * closes them before deleting them. Events reads the log back from disk, so tests compare what was
 * really written.
 */
#include "LevelManagerFixture.h"

#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "gameplay/CustomAnalytics.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace tf::test {

LevelManagerFixture::LevelManagerFixture() {
  // The process id and the test name go into the stem so that test processes running side by side
  // do not open each other's files.
  const std::string stem = std::filesystem::temp_directory_path() /
                           ("tf_gm_" + std::to_string(getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  prefsFile = stem + ".sqlite3";
  eventFile = stem + ".events";
  // Process ids come round again, so leftovers of the same name go first; stored counters must
  // start absent.
  std::filesystem::remove(prefsFile);
  std::filesystem::remove(eventFile);
  EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
  EXPECT_EQ(CustomAnalytics::OpenEventLog(eventFile), "");
  Device::Reset();
  Time::SetTimeScale(1);
  engine.BeginBuild();
  GameObject* object = GameObject::Create("GManger");
  gm = object->AddComponent<GManger>();
  timer = object->AddComponent<LapTimeManager>();
  gm->lapTime_manager = timer;
  GameObject* record = GameObject::Create("Level0");
  level = record->AddComponent<LevelData>();
  gm->Levels.emplace_back(record);
  // Start is not run: tests call the operations they check.
  gm->SetEnabled(false);
  engine.EndBuild();
}

LevelManagerFixture::~LevelManagerFixture() {
  CustomAnalytics::CloseEventLog();
  PlayerPrefs::Close();
  Device::Reset();
  // SQLite may keep -wal and -shm files beside the database, so they go with it.
  for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
  std::filesystem::remove(eventFile);
}

GameObject* LevelManagerFixture::Panel(const std::string& name) {
  GameObject* object = GameObject::Create(name);
  object->SetActive(false);
  return object;
}

std::vector<std::string> LevelManagerFixture::Events() const {
  std::vector<std::string> events;
  std::ifstream in(eventFile);
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
  return events;
}

void LevelManagerFixture::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) engine.RunFrame(dt);
}

}  // namespace tf::test
