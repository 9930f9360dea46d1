// One physics step of a race-sized level: a 256 x 256 heightfield, 200 static
// props, 300 trigger volumes and 8 box bodies driven around by forces (with
// and without four suspension rays each). Reports the median step time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace tf {
namespace {

constexpr int kGrid = 256;
// 256 samples a side enclose 255 cells, so the ground spans 255 * 2 = 510 along x and z.
constexpr float kCell = 2.0f;

// Rolling hills, so bodies and rays meet sloped triangles.
float HillHeight(float x, float z) {
  // The waves add up to at most 6 above or below zero. BuildLevel takes both the ground and the
  // height of everything placed on it from here, so they change together.
  return 4.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f) + 2.0f * std::sin((x + z) * 0.05f);
}

// Deterministic placement, the same on every run.
struct Scatter {
  // Each BuildLevel starts a new Scatter from this seed, so all the benchmarks here meet the same
  // layout.
  unsigned state = 12345;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly and which vary better than the low
    // ones. The fraction runs from 0 to just under 1.
    return lo + (hi - lo) * float(state >> 8) / float(1u << 24);
  }
};

// Drives its body in a wide circle; optionally holds it up on four rays like raycast wheels.
struct Driver : Component {
  Driver(Rigidbody* body, bool wheels, float turn) : body(body), wheels(wheels), turn(turn) {}
  void FixedUpdate() override {
    const Transform& t = body->transform();
    if (wheels) {
      for (glm::vec3 corner :
           {glm::vec3(-1, 0, 1.5f), glm::vec3(1, 0, 1.5f), glm::vec3(-1, 0, -1.5f), glm::vec3(1, 0, -1.5f)}) {
        glm::vec3 mount = t.TransformPoint(corner);
        RaycastHit hit;
        // Each ray works as an undamped spring along the truck's own up axis: a hit at 1.2 pushes
        // that corner with (1.5 - 1.2) * 30000 = 9000. With no hit within 1.5 the corner gets no
        // support.
        if (Physics::Raycast(mount, -t.up(), hit, 1.5f, Physics::AllLayers, false, body))
          body->AddForceAtPosition(t.up() * (1.5f - hit.distance) * 30000.0f, mount);
      }
    }
    body->AddForce(t.forward() * 9000.0f);
    body->AddTorque(t.up() * turn);
  }
  Rigidbody* body;
  bool wheels;
  float turn;
};

// Callers create the Engine and its PhysicsSystem first. The order of the Next calls is part of
// the layout: one more or one fewer shifts every prop and zone placed after it.
void BuildLevel(bool wheels) {
  Scatter scatter;
  GameObject* land = GameObject::Create("Land");
  std::vector<float> heights;
  heights.reserve(kGrid * kGrid);
  // Row by row with x running fastest: sample (x, z) lands at index z * 256 + x.
  for (int z = 0; z < kGrid; ++z)
    for (int x = 0; x < kGrid; ++x) heights.push_back(HillHeight(float(x) * kCell, float(z) * kCell));
  land->AddComponent<TerrainCollider>()->SetHeights(kGrid, kGrid, kCell, heights);

  const float size = float(kGrid - 1) * kCell;
  for (int i = 0; i < 200; ++i) {
    GameObject* prop = GameObject::Create("Prop");
    float x = scatter.Next(5, size - 5), z = scatter.Next(5, size - 5);
    prop->transform().SetPosition({x, HillHeight(x, z) + 1.0f, z});
    if (i % 3 == 0) prop->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    if (i % 3 == 1) prop->AddComponent<SphereCollider>()->SetRadius(1.0f);
    if (i % 3 == 2) prop->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
  }
  for (int i = 0; i < 300; ++i) {
    GameObject* zone = GameObject::Create("Zone");
    float x = scatter.Next(5, size - 5), z = scatter.Next(5, size - 5);
    zone->transform().SetPosition({x, HillHeight(x, z) + 2.0f, z});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({6, 4, 6});
    box->SetIsTrigger(true);
  }
  auto slick = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.1f, 0.1f, 0.0f, "tyre"});
  for (int i = 0; i < 8; ++i) {
    GameObject* truck = GameObject::Create("Truck");
    // Integer division makes two rows of four: truck 5 stands at x = 180, z = 190.
    float x = 150.0f + 30.0f * float(i % 4), z = 150.0f + 40.0f * float(i / 4);
    // Wheeled trucks start above the 1.5 reach of their rays and drop onto them.
    truck->transform().SetPosition({x, HillHeight(x, z) + (wheels ? 2.0f : 1.0f), z});
    auto* box = truck->AddComponent<BoxCollider>();
    box->SetSize({2, 1, 4});
    box->SetMaterial(slick);
    Rigidbody* rb = truck->AddComponent<Rigidbody>();
    rb->SetMass(1200.0f);
    rb->SetDrag(0.3f);
    rb->SetAngularDrag(2.0f);
    truck->AddComponent<Driver>(rb, wheels, 2500.0f + 300.0f * float(i));
  }
}

void StepLevel(benchmark::State& state) {
  bool wheels = state.range(0) != 0;
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  BuildLevel(wheels);
  for (int i = 0; i < 100; ++i) engine.RunFrame(0.02f);  // settle and get moving

  std::vector<double> micros;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.RunFrame(0.02f);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // UseManualTime takes the step's time from here, so every iteration has to report one. Storing
    // the sample stays outside the measurement.
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
  }
  std::sort(micros.begin(), micros.end());
  // Indexes into the sorted samples: 2000 steps give 1000 and 1980, the 3 of a smoke run give 1
  // and 2. Multiplying by 99 before dividing keeps the integer result from collapsing to 0.
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(StepLevel)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("wheel_rays")
    ->UseManualTime()
    ->Iterations(tf::bench::Iterations(2000))
    ->Unit(benchmark::kMicrosecond);

// The sweeps game code makes: short (a wheel-sized probe) and long (a missile's look-ahead).
void SphereCastCost(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  BuildLevel(false);
  engine.RunFrame(0.02f);
  float distance = float(state.range(0));
  RaycastHit hit;
  // Skims the hills, so the sweep meets many terrain triangles.
  glm::vec3 origin(200, HillHeight(200, 200) + 1.0f, 200);
  for (auto _ : state) benchmark::DoNotOptimize(Physics::SphereCast(origin, 0.5f, {1, -0.02f, 0.3f}, hit, distance));
  // Repeated once outside the timing to report whether the sweep hits, as 1 or 0.
  state.counters["hit"] = Physics::SphereCast(origin, 0.5f, {1, -0.02f, 0.3f}, hit, distance);
}
BENCHMARK(SphereCastCost)->Arg(2)->Arg(50)->ArgName("metres")->Unit(benchmark::kMicrosecond);

void RaycastCost(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  BuildLevel(false);
  engine.RunFrame(0.02f);
  RaycastHit hit;
  // Starts above the highest possible hill (6) and reaches down to y = -20, below the lowest (-6),
  // so the ray spans every ground height.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({200, 20, 200}, {0, -1, 0}, hit, 40.0f));
}
BENCHMARK(RaycastCost)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
