// One frame of a combat level headless: the player's truck on the autopilot
// with the automatic gun firing and missiles in flight, against the five
// armed computer trucks of the last combat sprint, whose fixed guns and
// launchers watch for the player. Nobody is destroyed, so every truck and
// weapon keeps working for the whole measurement. The same frame in a
// survival stage holds the most trucks a stage can have alive at once (each
// opponent index comes back only after its own truck is gone), and a truck
// brought back is timed on its own, headless and drawn in a window.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "gameplay/GManger.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/EnemyMissileFunc.h"
#include "weapons/Launcher.h"
#include "weapons/MissileFunc.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCombatSprintWithFiveOpponents = 51;
constexpr int kSurvivalWithFourOpponents = 41;
constexpr float kEndless = 1e9f;

struct CombatEngine {
  explicit CombatEngine(int level = kCombatSprintWithFiveOpponents, bool drawn = false) {
    prefs = std::filesystem::temp_directory_path() / ("tf_bench_combat_" + std::to_string(getpid()) + ".sqlite3");
    std::filesystem::remove(prefs);
    PlayerPrefs::Open(prefs);
    PlayerPrefs::SetString("Race", "combatlevel");
    PlayerPrefs::SetInt("currentlevel", level);
    PlayerPrefs::SetInt("autocontroller", 1);
    PlayerPrefs::SetInt("autogun", 1);
    PlayerPrefs::SetInt("autogunBullets", 100000);
    PlayerPrefs::SetInt("launcher", 1);
    PlayerPrefs::SetInt("missiles", 100000);
    engine = std::make_unique<Engine>();
    if (drawn) {
      RenderOptions options;
      options.finishEachFrame = true;  // count the rasteriser's work, not just queuing it
      renderer = static_cast<RenderSystem*>(engine->AddSystem(std::make_unique<RenderSystem>(options)));
    }
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<AudioSystem>(false));
    SceneManager::AddToBuildList("MainMenu", [] {});
    engine->LoadSceneNow(SceneManager::AddToBuildList(std::string(kDeathRaceScene), BuildDeathRaceScene));
    engine->RunFrame(kFrame);
    for (int i = 0; i < 300; ++i) engine->RunFrame(kFrame);  // past the countdown
    gm = FindObjectOfType<GManger>();
    gm->lapTime_manager->checkstarttime = kEndless;  // a survival stage never ends here
    for (EnemyManager* enemy : FindObjectsOfType<EnemyManager>()) enemy->Health = kEndless;
    PlayerManager& player = *gm->playermanager;
    player.playerHealth = kEndless;
    player.launcher->firerate = 1.0f;  // a missile in the air most of the time
    Drive(player.gameObject());
  }
  ~CombatEngine() {
    engine.reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
  }
  static void Drive(GameObject& truck) {
    WaypointContainer* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (WaypointContainer* route : FindObjectsOfType<WaypointContainer>()) {
      if (route->count() == 0) continue;
      const glm::vec3 at = truck.transform().position();
      const float d = glm::length(route->position(route->Nearest(at)) - at);
      if (d < nearest) nearest = d, best = route;
    }
    if (best) truck.AddComponent<AIDriver>()->JoinRoute(best);
  }
  void Frame() {
    gm->missileFire();
    engine->RunFrame(kFrame);
  }

  // Takes the oldest computer truck off the field, as its destruction would.
  void RemoveOldestTruck() {
    GameObject* oldest = gm->Totalenemy.front().get();
    gm->RemoveEnemy(oldest);
    Destroy(oldest);
    Frame();
  }

  std::filesystem::path prefs;
  std::unique_ptr<Engine> engine;
  RenderSystem* renderer = nullptr;
  GManger* gm = nullptr;
};

void BM_CombatFrameSixArmedTrucks(benchmark::State& state) {
  CombatEngine combat;
  for (int i = 0; i < 120; ++i) combat.Frame();  // missiles already flying
  for (auto _ : state) combat.Frame();
  // Outside the timing: how busy the sky was.
  size_t inFlight = 0;
  constexpr int kSamples = 60;
  for (int i = 0; i < kSamples * 10; ++i) {
    combat.Frame();
    if (i % 10 == 0) inFlight += FindObjectsOfType<MissileFunc>().size() + FindObjectsOfType<EnemyMissileFunc>().size();
  }
  state.counters["trucks alive"] = static_cast<double>(combat.gm->Totalenemy.size() + 1);
  state.counters["missiles in flight"] = static_cast<double>(inFlight) / kSamples;
}
BENCHMARK(BM_CombatFrameSixArmedTrucks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(1200))
    ->Repetitions(tf::bench::Repetitions(5))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tf

namespace tf {
namespace {

void BM_SurvivalFrameFiveArmedTrucks(benchmark::State& state) {
  CombatEngine survival(kSurvivalWithFourOpponents);
  for (int i = 0; i < 120; ++i) survival.Frame();
  for (auto _ : state) survival.Frame();
  state.counters["trucks alive"] = static_cast<double>(survival.gm->Totalenemy.size() + 1);
}
BENCHMARK(BM_SurvivalFrameFiveArmedTrucks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(1200))
    ->Repetitions(tf::bench::Repetitions(5))
    ->ReportAggregatesOnly();

// The frame in which a truck comes back: made from its template, armed, on its route.
void BM_SurvivalRespawnFrame(benchmark::State& state) {
  CombatEngine survival(kSurvivalWithFourOpponents);
  for (int i = 0; i < 120; ++i) survival.Frame();
  for (auto _ : state) {
    state.PauseTiming();
    survival.RemoveOldestTruck();
    state.ResumeTiming();
    survival.gm->SpownEnemySurvialCar(0);
    survival.Frame();
  }
}
BENCHMARK(BM_SurvivalRespawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(30))
    ->Repetitions(tf::bench::Repetitions(3))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tf

namespace tf {
namespace {

double FrameMs(CombatEngine& survival) {
  const auto start = std::chrono::steady_clock::now();
  survival.Frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Drawn in a window (run under Xvfb): the slowest of the respawn frame and the
// second after it (the new truck's first draws), beside the slowest second
// without a respawn.
void BM_SurvivalRespawnFrameDrawn(benchmark::State& state) {
  CombatEngine survival(kSurvivalWithFourOpponents, true);
  if (!survival.renderer || survival.renderer->headless()) {
    state.SkipWithError("no display");
    return;
  }
  for (int i = 0; i < 60; ++i) survival.Frame();
  double slowestAfterRespawn = 0, slowestWithout = 0;
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) slowestWithout = std::max(slowestWithout, FrameMs(survival));
    survival.RemoveOldestTruck();
    survival.gm->SpownEnemySurvialCar(0);
    for (int i = 0; i < 60; ++i) slowestAfterRespawn = std::max(slowestAfterRespawn, FrameMs(survival));
  }
  state.counters["slowestAfterRespawnMs"] = slowestAfterRespawn;
  state.counters["slowestWithoutMs"] = slowestWithout;
}
BENCHMARK(BM_SurvivalRespawnFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(tf::bench::Iterations(5));

}  // namespace
}  // namespace tf
