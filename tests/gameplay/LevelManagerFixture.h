// A level manager without a track: one level record that a test fills in,
// the race timer beside it, the HUD objects the start and the results touch,
// a fresh store and a captured analytics log. For the rules that need no
// trucks (kinds, counters, rewards, events, steering, quality).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "tracking/LapTimeManager.h"

namespace tf::test {

class LevelManagerFixture : public ::testing::Test {
 protected:
  LevelManagerFixture();
  ~LevelManagerFixture() override;

  // A hidden object stored into a GameObject field.
  GameObject* Panel(const std::string& name);
  // Events sent since the fixture started, oldest first.
  std::vector<std::string> Events() const;
  void Frames(int count, float dt = 0.02f);

  std::filesystem::path prefsFile, eventFile;
  Engine engine;
  GManger* gm = nullptr;
  LapTimeManager* timer = nullptr;
  LevelData* level = nullptr;
};

}  // namespace tf::test
