// Building the largest level as the race scene does: terrain, road, trigger
// volumes, props, vegetation and mountains, with the physics running. The
// first build also draws the surface pictures, which later builds reuse.
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "content/ContentLibrary.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace tf {
namespace {

const ContentLibrary& Shipped() {
  static const ContentLibrary lib = ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  return lib;
}

// The level with the longest route.
const LevelContent& Largest() {
  static const LevelContent* largest = [] {
    const LevelContent* best = nullptr;
    double length = 0;
    for (int n = 0; n < 52; ++n) {
      const LevelContent* l = Shipped().level(n);
      if (!l) continue;
      const double here = Route(l->track.points, l->track.closed).length();
      if (here > length) {
        length = here;
        best = l;
      }
    }
    return best;
  }();
  return *largest;
}

void BuildLargestLevel(benchmark::State& state) {
  const LevelContent& level = Largest();
  const Location& location = Shipped().locations().locations[static_cast<size_t>(level.location)];
  int objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    state.ResumeTiming();
    const BuiltTrack track = TrackBuilder::Build(level, &location);
    benchmark::DoNotOptimize(track.root);
    state.PauseTiming();
    objects = static_cast<int>(track.root->transform().GetHierarchy().size());
    engine.reset();
    state.ResumeTiming();
  }
  state.SetLabel(level.name + ", " + location.id);
  state.counters["objects"] = objects;
}

// The first build of the process, with the surface pictures drawn.
BENCHMARK(BuildLargestLevel)
    ->Name("BuildLargestLevel/first")
    ->Iterations(tf::bench::Iterations(1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(tf::bench::MinTime(2.0));

}  // namespace
}  // namespace tf
