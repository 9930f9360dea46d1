// The garage's costs: loading the menu scene until its first frame (cold,
// with the run's content, fonts and truck models, and again), a drawn
// garage frame on the vehicle screen, and the slowest frame while stepping
// through the line-up. The drawn ones need a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/menu/bench_garage
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "menu/VehicleShop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct GarageEngine {
  explicit GarageEngine(bool drawn) {
    prefs = std::filesystem::temp_directory_path() / ("tf_bench_garage_" + std::to_string(getpid()) + ".sqlite3");
    std::filesystem::remove(prefs);
    PlayerPrefs::Open(prefs);
    engine = std::make_unique<Engine>();
    if (drawn) {
      RenderOptions options;
      options.finishEachFrame = true;  // count the rasteriser's work, not just queuing it
      renderer = static_cast<RenderSystem*>(engine->AddSystem(std::make_unique<RenderSystem>(options)));
    }
    engine->AddSystem(std::make_unique<UiSystem>());
    engine->AddSystem(std::make_unique<AudioSystem>(false));
    scene = SceneManager::AddToBuildList(std::string(kMainMenuScene), BuildMainMenuScene);
  }
  ~GarageEngine() {
    engine.reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
  }
  void Load() {
    engine->LoadSceneNow(scene);
    engine->RunFrame(kFrame);
  }
  bool NoDisplay(benchmark::State& state) const {
    if (renderer && !renderer->headless()) return false;
    state.SkipWithError("no display");
    return true;
  }
  // The vehicle screen of the race line-up, all trucks owned.
  VehicleShop& OpenVehicles() {
    PlayerPrefs::SetString("AllRaceCars", "unlocked");
    PlayerPrefs::SetString("Race", "racelevel");
    Load();
    FindObjectOfType<MenuScreens>()->Open(MenuScreen::Vehicles);
    for (int i = 0; i < 30; ++i) engine->RunFrame(kFrame);
    return *FindObjectOfType<VehicleShop>();
  }

  std::filesystem::path prefs;
  std::unique_ptr<Engine> engine;
  RenderSystem* renderer = nullptr;
  int scene = 0;
};

// Registered first so that it runs cold: the run's first menu start.
void BM_MenuStartToFirstFrame(benchmark::State& state) {
  GarageEngine garage(false);
  for (auto _ : state) garage.Load();
}
BENCHMARK(BM_MenuStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(tf::bench::Iterations(1))
    ->Name("BM_MenuStartToFirstFrame/cold");
BENCHMARK(BM_MenuStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(tf::bench::Iterations(20));

void BM_GarageFrame(benchmark::State& state) {
  GarageEngine garage(true);
  if (garage.NoDisplay(state)) return;
  garage.OpenVehicles();
  for (auto _ : state) garage.engine->RunFrame(kFrame);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(tf::bench::MinTime(5.0));

// A step to the next truck every frame, back and forth: the slowest frame.
void BM_SwitchVehicleFrame(benchmark::State& state) {
  GarageEngine garage(true);
  if (garage.NoDisplay(state)) return;
  VehicleShop& shop = garage.OpenVehicles();
  // The first pass draws each truck for the first time (its meshes go to the GPU then).
  double slowest = 0, slowestSeen = 0;
  int step = 1, frames = 0;
  const int firstPass = static_cast<int>(shop.playerDetails.size());
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (step > 0)
      shop.SelectNextCar();
    else
      shop.SelectBackCar();
    garage.engine->RunFrame(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, ms);
    if (++frames > firstPass) slowestSeen = std::max(slowestSeen, ms);
    const int car = FindObjectOfType<MainMenuManager>()->raceCar;
    if (car == static_cast<int>(shop.playerDetails.size()) - 1) step = -1;
    if (car == 0) step = 1;
  }
  state.counters["slowestMs"] = slowest;
  state.counters["slowestSeenMs"] = slowestSeen;  // trucks drawn before
}
BENCHMARK(BM_SwitchVehicleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(tf::bench::Iterations(300));

}  // namespace
}  // namespace tf
