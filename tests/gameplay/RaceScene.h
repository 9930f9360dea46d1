// The real race scene on a headless engine with physics, for tests that play
// levels: stored choices in a fresh store, the scene loaded as the menu would,
// frames of game time, and the autopilot on the player's truck.
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "platform/core/Engine.h"

namespace tf::test {

class RaceScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RaceScene();
  ~RaceScene() override;

  // Stores the choices of a race at `level` and loads the scene.
  void Load(int level, int truck = 0);
  // Loads whatever the stored choices say.
  void LoadStored();
  void RunFor(float seconds);
  // Runs until `done` holds or `seconds` of frame time pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  // Drives the player's truck with a computer driver, as the script command does.
  void Autopilot();
  GManger* gm() const;
  bool Visible(const char* name) const;

  std::filesystem::path prefsFile;
  std::unique_ptr<Engine> engine;
};

}  // namespace tf::test
