// Frame cost of the render demo scene (needs a display: run under
// xvfb-run -a -s "-screen 0 1280x720x24"), and particle simulation cost.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace {

void BM_DemoSceneFrame(benchmark::State& state) {
  tf::RenderSettings::Reset();
  tf::Engine engine;
  tf::RenderOptions options;
  options.finishEachFrame = true;  // count the rasteriser's work, not just queuing it
  options.dynamicResolution = state.range(0) != 0;
  auto* renderer = static_cast<tf::RenderSystem*>(engine.AddSystem(std::make_unique<tf::RenderSystem>(options)));
  if (renderer->headless()) {
    state.SkipWithError(("no display: " + renderer->startError()).c_str());
    return;
  }
  tf::demo::DemoScene::Build();
  for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
  state.counters["drawCalls"] = renderer->stats().drawCalls;
  state.counters["renderScale"] = renderer->renderScale();
  tf::RenderSettings::Reset();
}
// Argument: dynamic resolution off (the level's fixed scale) or on.
BENCHMARK(BM_DemoSceneFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(tf::bench::MinTime(5.0));

void BM_RainSimulation(benchmark::State& state) {
  tf::Engine engine;
  auto* rain = tf::GameObject::Create("Rain")->AddComponent<tf::ParticleSystem>(tf::ParticlePresets::Rain());
  for (int i = 0; i < 120; ++i) rain->Simulate(1.0f / 60.0f);
  for (auto _ : state) rain->Simulate(1.0f / 60.0f);
  state.counters["particles"] = rain->particleCount();
}
BENCHMARK(BM_RainSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
