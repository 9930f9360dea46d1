// A headless engine for benchmarking a level scene as the headless game runs
// it: physics, the UI and silent audio, the stored choices in a fresh store,
// and the scene (with an empty menu to go back to) on the build list.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"

namespace tf::bench {

struct LevelSceneEngine {
  static constexpr float kFrame = 1.0f / 60.0f;

  // `choose` stores the choices the scene reads at set-up.
  LevelSceneEngine(const std::string& sceneName, void (*build)(), const std::function<void()>& choose) {
    prefs = std::filesystem::temp_directory_path() /
            ("tf_bench_" + sceneName + "_" + std::to_string(getpid()) + ".sqlite3");
    std::filesystem::remove(prefs);
    PlayerPrefs::Open(prefs);
    choose();
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<AudioSystem>(false));
    SceneManager::AddToBuildList("MainMenu", [] {});
    scene = SceneManager::AddToBuildList(sceneName, build);
  }
  ~LevelSceneEngine() {
    engine.reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
  }
  // The scene built and its first frame run: the level and the trucks exist.
  void Load() {
    engine->LoadSceneNow(scene);
    engine->RunFrame(kFrame);
  }

  std::filesystem::path prefs;
  std::unique_ptr<Engine> engine;
  int scene = 0;
};

}  // namespace tf::bench
