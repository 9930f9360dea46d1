// One 20 ms simulation step of a race: eight computer-driven trucks on a
// 256x256 heightfield with 200 static props and 300 trigger volumes. Reports
// the median and 95th percentile step time besides Google Benchmark's mean.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/testing/TestTrack.h"

namespace tf {
namespace {

TestTrackOptions RaceScene() {
  TestTrackOptions o;
  o.gridSize = 256;
  o.cellSize = 2;
  o.propsBesideRoute = 12;
  o.scatteredProps = 187;  // + the ramp = 200
  o.waterVolumes = 2;
  o.scatteredTriggers = 298;
  return o;
}

void BM_RaceStep(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  TestTrack track = BuildTestTrack(RaceScene());
  for (int slot = 0; slot < 8; ++slot) {
    glm::vec3 position;
    glm::quat rotation;
    track.StartPose(*track.closedRoute, slot, position, rotation);
    GameObject* truck = BuildTruck({}, "Racer" + std::to_string(slot));
    truck->transform().SetPositionAndRotation(position, rotation);
    truck->AddComponent<AIDriver>()->SetRoute(track.closedRoute, 0);
  }
  for (int i = 0; i < 150; ++i) engine.RunFrame(0.02f);  // trucks settled and racing

  std::vector<double> stepMs;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.RunFrame(0.02f);
    stepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(stepMs.begin(), stepMs.end());
  state.counters["median_ms"] = stepMs[stepMs.size() / 2];
  state.counters["p95_ms"] = stepMs[stepMs.size() * 95 / 100];
  state.counters["props"] = static_cast<double>(track.props.size());
  state.counters["triggers"] = static_cast<double>(track.triggers.size());
}
BENCHMARK(BM_RaceStep)->Iterations(tf::bench::Iterations(3000))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
