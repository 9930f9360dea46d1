// A headless engine with a fresh prefs file and a two-scene build list: a
// start-up scene that the test fills, and an empty "MainMenu" at index 1.
// Runs that share the prefs file stand for launches of the same install.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/Engine.h"

namespace tf::test {

class StartupFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  StartupFixture();
  ~StartupFixture() override;

  // A new launch: a fresh engine whose scene 0 is built by `build`.
  void Launch(std::function<void()> build);
  // Runs frames until `seconds` of frame time have passed since the call.
  void RunFor(float seconds);
  int scene() const;

  std::filesystem::path prefsFile;
  std::unique_ptr<Engine> engine;
};

}  // namespace tf::test
