// The stunt scene's costs: one frame of the truck driving a course on the
// autopilot, and loading the scene with the longest course built. Headless
// (no GL), with physics, the UI and silent audio, as the headless game runs.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "LevelSceneEngine.h"
#include "platform/core/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

constexpr float kFrame = bench::LevelSceneEngine::kFrame;
constexpr int kMiddleCourse = 10;
constexpr int kLongestCourse = 20;

struct StuntEngine : bench::LevelSceneEngine {
  explicit StuntEngine(int course)
      : LevelSceneEngine(std::string(kStuntScene), BuildStuntScene, [course] {
          PlayerPrefs::SetString("Race", "stuntlevel");
          PlayerPrefs::SetInt("currentlevel", course);
        }) {}

  void Autopilot() {
    auto* driver = engine->Find("playercar")->GetComponent<AIDriver>();
    driver->JoinRoute(FindObjectOfType<WaypointContainer>());
    driver->SetEnabled(true);
  }
};

void BM_StuntFrame(benchmark::State& state) {
  StuntEngine stunt(kMiddleCourse);
  stunt.Load();
  stunt.engine->RunFrame(kFrame);
  for (int i = 0; i < 40; ++i) stunt.engine->RunFrame(kFrame);  // control handed over
  stunt.Autopilot();
  for (int i = 0; i < 300; ++i) stunt.engine->RunFrame(kFrame);  // at speed among the obstacles
  for (auto _ : state) stunt.engine->RunFrame(kFrame);
}
BENCHMARK(BM_StuntFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(1200))
    ->Repetitions(tf::bench::Repetitions(5))
    ->ReportAggregatesOnly();

void BM_LoadStuntSceneAndBuildCourse(benchmark::State& state) {
  StuntEngine stunt(kLongestCourse);
  stunt.Load();  // the run's first load reads the content
  for (auto _ : state) stunt.Load();
}
BENCHMARK(BM_LoadStuntSceneAndBuildCourse)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(10))
    ->Repetitions(tf::bench::Repetitions(3))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tf
