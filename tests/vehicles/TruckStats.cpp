// Drives every truck of a line-up on flat dirt and measures what the
// garage's stat bars show: speed after 25 s flat out (top speed), 0-80 km/h
// time (acceleration), the peak side grip the handling rig's step and slalom
// reach with the player's steering (handling) and the distance to stop from
// 80 km/h (braking). Each figure maps onto its bar
// on one fixed scale for both line-ups; the tool prints the measured bars
// next to the "bars" of data/vehicles.json, and with --check fails when any
// differs by more than 0.05, so the garage never shows invented numbers.
//   truck_stats [data-dir] [race|combat] [--check]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HandlingRig.h"
#include "content/VehicleCatalog.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/TruckTemplates.h"

namespace {

using namespace tf;

constexpr float kStep = 0.02f;

struct Run {
  Engine& engine;
  VehicleController* truck;
  DrivingInputValues& input;

  float Seconds(float limit, const std::function<bool()>& done) {
    float t = 0;
    while (t < limit && !done()) {
      engine.RunFrame(kStep);
      t += kStep;
    }
    return t;
  }
  void Hold(float seconds) {
    Seconds(seconds, [] { return false; });
  }
};

struct Measured {
  float zeroTo80, top, sideG, stopMetres;
};

Measured Measure(Engine& engine, const Template& recipe) {
  GameObject* object = Instantiate(recipe, glm::vec3(0, 0.8f, 0), glm::quat(1, 0, 0, 0));
  DrivingInputValues input;
  object->GetComponent<PlayerDriver>()->AddSource(&input);
  auto* truck = object->GetComponent<VehicleController>();
  Run run{engine, truck, input};
  run.Hold(1.5f);  // settle
  Measured m{};
  input.values.throttle = 1;
  m.zeroTo80 = run.Seconds(30, [&] { return truck->currentSpeed() >= 80; });
  run.Hold(25 - m.zeroTo80);
  m.top = truck->currentSpeed();
  // Braking from 80: coast down to it first.
  input.values.throttle = 0;
  run.Seconds(30, [&] { return truck->currentSpeed() <= 80; });
  input.values.brake = 1;
  glm::vec3 from = object->transform().position();
  run.Seconds(20, [&] { return truck->currentSpeed() < 1; });
  m.stopMetres = glm::distance(from, object->transform().position());
  input.values.brake = 0;
  // Full lock at 60: mean sideways acceleration over 3 s.
  input.values.throttle = 1;
  run.Seconds(20, [&] { return truck->currentSpeed() >= 60; });
  input.values.steer = 1;
  float side = 0;
  int samples = 0;
  glm::vec3 last = object->GetComponent<Rigidbody>()->velocity();
  for (int i = 0; i < 150; ++i) {
    engine.RunFrame(kStep);
    glm::vec3 v = object->GetComponent<Rigidbody>()->velocity();
    side += std::abs(glm::dot((v - last) / kStep, object->transform().right()));
    last = v;
    ++samples;
  }
  m.sideG = side / static_cast<float>(samples) / 9.81f;
  object->GetComponent<PlayerDriver>()->RemoveSource(&input);
  Destroy(object);
  engine.RunFrame(kStep);
  return m;
}

// Each figure on a fixed scale, so a bar means the same in both line-ups.
struct Scale {
  float atZero, atOne;
};
constexpr Scale kTopSpeed{60, 160};       // km/h after 25 s
constexpr Scale kZeroTo80{30, 4};         // s: quicker is more
constexpr Scale kSideGrip{0.55f, 0.95f};  // g, the mean of the handling rig's step and slalom peaks
constexpr Scale kStopping{130, 30};       // m from 80 km/h: shorter is more
constexpr float kBarTolerance = 0.05f;

float Bar(float figure, Scale s) { return std::clamp((figure - s.atZero) / (s.atOne - s.atZero), 0.05f, 1.0f); }

std::vector<float> MeasuredBars(const Measured& m, float handlingG) {
  return {Bar(m.top, kTopSpeed), Bar(m.zeroTo80, kZeroTo80), Bar(handlingG, kSideGrip), Bar(m.stopMetres, kStopping)};
}

// Each truck through the handling rig, which runs a world of its own.
std::vector<float> HandlingG(const std::vector<Template>& recipes) {
  std::vector<float> g;
  for (const Template& recipe : recipes) {
    const handling::Report report = handling::Measure(recipe);
    g.push_back((report.step.lateralG + report.slalom.lateralG) / 2);
  }
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = "data";
  bool combat = false, check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else if (arg == "combat")
      combat = true;
    else if (arg != "race")
      data = arg;
  }
  std::ifstream file(data + "/vehicles.json");
  if (!file) {
    std::fprintf(stderr, "truck_stats: cannot read %s/vehicles.json\n", data.c_str());
    return 1;
  }
  std::vector<std::string> problems;
  ContentErrors errors(problems, data + "/vehicles.json");
  VehicleCatalog catalog = ReadVehicleCatalog(nlohmann::json::parse(file), errors);
  TruckTemplates templates = MakeTruckTemplates(catalog);
  const std::vector<Template>& recipes = combat ? templates.combatCars : templates.raceCars;
  const std::vector<float> handlingG = HandlingG(recipes);
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({4000, 1, 4000});
  const std::vector<PlayerVehicle>& lineUp = combat ? catalog.combat : catalog.race;
  std::printf("%-12s | %8s %8s %8s %8s %8s | measured bars: top acc hand brake | data bars\n", "truck", "0-80 s", "top",
              "lock g", "rig g", "stop m");
  int wrong = 0;
  for (size_t i = 0; i < recipes.size(); ++i) {
    const PlayerVehicle& v = lineUp[i];
    const Measured m = Measure(engine, recipes[i]);
    const std::vector<float> bars = MeasuredBars(m, handlingG[i]);
    std::printf("%-12s | %8.2f %8.1f %8.2f %8.2f %8.1f | %.2f %.2f %.2f %.2f | %.2f %.2f %.2f %.2f\n", v.name.c_str(),
                m.zeroTo80, m.top, m.sideG, handlingG[i], m.stopMetres, bars[0], bars[1], bars[2], bars[3], v.bars[0],
                v.bars[1], v.bars[2], v.bars[3]);
    for (size_t b = 0; b < bars.size(); ++b) wrong += std::abs(bars[b] - v.bars[b]) > kBarTolerance;
  }
  if (check && wrong > 0) {
    std::fprintf(stderr,
                 "truck_stats: %d stat bars of vehicles.json differ from the measured driving by more than %.2f\n",
                 wrong, kBarTolerance);
    return 1;
  }
  return 0;
}
