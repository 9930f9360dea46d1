// The race scene's costs: one frame of a sprint with four trucks racing, and
// loading the scene with its level built. Headless (no GL), with physics,
// the UI and silent audio, as the headless game runs.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "LevelSceneEngine.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

constexpr float kFrame = bench::LevelSceneEngine::kFrame;
constexpr int kSprintWithThreeOpponents = 1;

struct RaceEngine : bench::LevelSceneEngine {
  RaceEngine()
      : LevelSceneEngine(std::string(kDeathRaceScene), BuildDeathRaceScene, [] {
          PlayerPrefs::SetString("Race", "racelevel");
          PlayerPrefs::SetInt("currentlevel", kSprintWithThreeOpponents);
          PlayerPrefs::SetInt("autocontroller", 1);
        }) {}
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
