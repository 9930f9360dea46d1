// The real menu scene on a headless engine with input and UI, over a fresh
// store per test. Stored settings are arranged before Start(), widgets are
// pressed through the input path at their laid-out centres.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu/MainMenuManager.h"
#include "menu/UnlockWithRewardAd.h"
#include "platform/core/Engine.h"

namespace tf {
class AudioSystem;
}

namespace tf::test {

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture();
  ~MenuFixture() override;

  // Loads the menu scene and runs its first frames.
  void Start();
  void Frames(int count = 1);
  void Seconds(float seconds);
  // Presses and releases at the centre of the active object called `name`.
  void Tap(const std::string& name);

  GameObject& Object(const std::string& name);
  bool Visible(const std::string& name);
  bool Playable(const std::string& name);
  MainMenuManager& menu();
  UnlockWithRewardAd& rewardUnlock();
  std::filesystem::path prefsFile() const { return folder_ / "prefs.sqlite3"; }
  // What played since the last call, by clip name.
  std::vector<std::string> TakePlayedClips();

 private:
  std::filesystem::path folder_;
  AudioSystem* audio_ = nullptr;

 protected:
  Engine engine;
};

}  // namespace tf::test
