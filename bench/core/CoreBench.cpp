// Frame cost of many updating components, and the cost of building and
// tearing down a scene of the size the race levels reach.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace tf {
namespace {

int g_ticks = 0;

class Ticker : public Component {
 public:
  void Update() override { ++g_ticks; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  Engine engine;
  for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("ticker")->AddComponent<Ticker>();
  engine.RunFrame(1.0f / 60.0f);  // starts them
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  benchmark::DoNotOptimize(g_ticks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMillisecond);

// Roots with four children each, every object with a component.
void BuildTrees(int objects) {
  for (int built = 0; built < objects;) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Ticker>();
    ++built;
    for (int c = 0; c < 4 && built < objects; ++c, ++built)
      GameObject::Create("child", &root->transform())->AddComponent<Ticker>();
  }
}

void BM_BuildAndDestroyScene(benchmark::State& state) {
  Engine engine;
  const int objects = static_cast<int>(state.range(0));
  SceneManager::AddToBuildList("Empty", [] {});
  SceneManager::AddToBuildList("Level", [objects] { BuildTrees(objects); });
  for (auto _ : state) {
    engine.LoadSceneNow(1);
    engine.LoadSceneNow(0);
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_BuildAndDestroyScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
