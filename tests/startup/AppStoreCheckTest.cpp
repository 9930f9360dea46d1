/*
 * Launches a scene holding a PlayservicesChecker with the app store reported present or absent,
 * then checks the stored flags and the captured log, where launches within one test share a prefs
 * file.
 */
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "startup/PlayservicesChecker.h"

namespace tf::test {
namespace {

class AppStoreCheckTest : public StartupFixture {
 protected:
  AppStoreCheckTest() {
    SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  // The sink holds a pointer to this object, so it has to go before the log does.
  ~AppStoreCheckTest() override { SetLogSink(nullptr); }

  void LaunchWithStore(bool present) {
    Device::SetAppStorePresent(present);
    Launch([] { GameObject::Create("PlayservicesChecker")->AddComponent<PlayservicesChecker>(); });
    RunFor(kFrame);
  }

  std::vector<std::string> log;
};

TEST_F(AppStoreCheckTest, FirstRunStoresWhetherTheStoreIsThere) {
  for (bool present : {false, true}) {
    // Dropping the marker makes each pass a first run. The stored value is inverted: a present
    // store gives 0, an absent one 1.
    PlayerPrefs::DeleteKey("CheckOnceDB1");
    LaunchWithStore(present);
    EXPECT_EQ(PlayerPrefs::GetInt("PServicesDB", -1), present ? 0 : 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CheckOnceDB1"), 1);
  }
  EXPECT_EQ(log, (std::vector<std::string>(2, " ********LaunchOtherApp ")));
}

TEST_F(AppStoreCheckTest, LaterRunsKeepTheFirstAnswer) {
  LaunchWithStore(true);
  log.clear();
  LaunchWithStore(false);
  // The store is absent in this launch, yet the 0 from the first one stays.
  EXPECT_EQ(PlayerPrefs::GetInt("PServicesDB", -1), 0);
  EXPECT_TRUE(log.empty()) << "no second check";
  EXPECT_FALSE(FindObjectOfType<PlayservicesChecker>()->serviceavlbl);
}

}  // namespace
}  // namespace tf::test
