// The race scene's costs: one frame of a sprint with four trucks racing, and
// loading the scene with its level built. Headless (no GL), with physics,
// the UI and silent audio, as the headless game runs.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSprintWithThreeOpponents = 1;

struct RaceEngine {
  RaceEngine() {
    prefs = std::filesystem::temp_directory_path() / ("tf_bench_race_" + std::to_string(getpid()) + ".sqlite3");
    std::filesystem::remove(prefs);
    PlayerPrefs::Open(prefs);
    PlayerPrefs::SetString("Race", "racelevel");
    PlayerPrefs::SetInt("currentlevel", kSprintWithThreeOpponents);
    PlayerPrefs::SetInt("autocontroller", 1);
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<AudioSystem>(false));
    SceneManager::AddToBuildList("MainMenu", [] {});
    scene = SceneManager::AddToBuildList(std::string(kDeathRaceScene), BuildDeathRaceScene);
  }
  ~RaceEngine() {
    engine.reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
  }
  // The scene built and its first frame run: the level's track and the trucks exist.
  void Load() {
    engine->LoadSceneNow(scene);
    engine->RunFrame(kFrame);
  }

  std::filesystem::path prefs;
  std::unique_ptr<Engine> engine;
  int scene = 0;
};

// The run's first load also reads the content files and makes the shared
// icons, fonts and truck materials; registered first so it runs cold.
void BM_FirstLoadOfTheRun(benchmark::State& state) {
  RaceEngine race;
  for (auto _ : state) race.Load();
}
BENCHMARK(BM_FirstLoadOfTheRun)->Unit(benchmark::kMillisecond)->Iterations(tf::bench::Iterations(1));

void BM_SprintFrameFourTrucks(benchmark::State& state) {
  RaceEngine race;
  race.Load();
  for (int i = 0; i < 300; ++i) race.engine->RunFrame(kFrame);  // past the countdown, trucks racing
  for (auto _ : state) race.engine->RunFrame(kFrame);
}
BENCHMARK(BM_SprintFrameFourTrucks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(1200))
    ->Repetitions(tf::bench::Repetitions(5))
    ->ReportAggregatesOnly();

void BM_LoadSceneAndBuildLevel(benchmark::State& state) {
  RaceEngine race;
  for (auto _ : state) race.Load();
}
BENCHMARK(BM_LoadSceneAndBuildLevel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(10))
    ->Repetitions(tf::bench::Repetitions(3))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tf
