// One frame of a combat level headless: the player's truck on the autopilot
// with the automatic gun firing and missiles in flight, against the five
// armed computer trucks of the last combat sprint, whose fixed guns and
// launchers watch for the player. Nobody is destroyed, so every truck and
// weapon keeps working for the whole measurement.
#include <unistd.h>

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
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/Scenes.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/EnemyMissileFunc.h"
#include "weapons/Launcher.h"
#include "weapons/MissileFunc.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCombatSprintWithFiveOpponents = 51;
constexpr float kEndless = 1e9f;

struct CombatEngine {
  CombatEngine() {
    prefs = std::filesystem::temp_directory_path() / ("tf_bench_combat_" + std::to_string(getpid()) + ".sqlite3");
    std::filesystem::remove(prefs);
    PlayerPrefs::Open(prefs);
    PlayerPrefs::SetString("Race", "combatlevel");
    PlayerPrefs::SetInt("currentlevel", kCombatSprintWithFiveOpponents);
    PlayerPrefs::SetInt("autocontroller", 1);
    PlayerPrefs::SetInt("autogun", 1);
    PlayerPrefs::SetInt("autogunBullets", 100000);
    PlayerPrefs::SetInt("launcher", 1);
    PlayerPrefs::SetInt("missiles", 100000);
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<AudioSystem>(false));
    SceneManager::AddToBuildList("MainMenu", [] {});
    engine->LoadSceneNow(SceneManager::AddToBuildList(std::string(kDeathRaceScene), BuildDeathRaceScene));
    engine->RunFrame(kFrame);
    for (int i = 0; i < 300; ++i) engine->RunFrame(kFrame);  // past the countdown
    gm = FindObjectOfType<GManger>();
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

  std::filesystem::path prefs;
  std::unique_ptr<Engine> engine;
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
