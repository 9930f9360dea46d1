// The real stunt scene on a headless engine with physics: stored choices in
// a fresh store, the scene loaded as the menu would, frames of game time,
// and hand-made contacts with the course's own tagged objects.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"

namespace tf::test {

class StuntScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  StuntScene();
  ~StuntScene() override;

  // Stores the choices of stunt course `level` and loads the scene.
  void Load(int level, int truck = 0);
  void LoadStored();
  void RunFor(float seconds);
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void Autopilot();
  Stunt_gManager* gm() const;
  StuntPlayer* player() const;
  bool Visible(const char* name) const;
  std::string TextOf(const char* name) const;
  // A course object tagged `tag`, for Strike.
  GameObject* Obstacle(const std::string& tag);
  // The truck strikes `obstacle` at `kmh`.
  void Strike(GameObject* obstacle, float kmh);
  // The truck crosses the course's finish line.
  void CrossFinish();

  std::filesystem::path prefsFile;
  std::unique_ptr<Engine> engine;
};

}  // namespace tf::test
