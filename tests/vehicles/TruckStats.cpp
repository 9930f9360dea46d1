// Drives every truck of the race line-up on flat dirt and prints what the
// garage's stat bars promise: 0-80 km/h time (acceleration), speed after
// 25 s flat out (top speed), side grip at full lock from 60 km/h (handling)
// and the distance to stop from 80 km/h (braking), next to the bars from
// data/vehicles.json, so the data can be tuned until both orders agree.
//   truck_stats [data-dir]
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

}  // namespace

int main(int argc, char** argv) {
  std::string data = argc > 1 ? argv[1] : "data";
  std::ifstream file(data + "/vehicles.json");
  if (!file) {
    std::fprintf(stderr, "truck_stats: cannot read %s/vehicles.json\n", data.c_str());
    return 1;
  }
  std::vector<std::string> problems;
  ContentErrors errors(problems, data + "/vehicles.json");
  VehicleCatalog catalog = ReadVehicleCatalog(nlohmann::json::parse(file), errors);
  TruckTemplates templates = MakeTruckTemplates(catalog);
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({4000, 1, 4000});
  std::printf("%-12s | %8s %8s %8s %8s | %6s %6s %6s %6s\n", "truck", "0-80 s", "top", "side g", "stop m", "top", "acc",
              "hand", "brake");
  for (size_t i = 0; i < templates.raceCars.size(); ++i) {
    const PlayerVehicle& v = catalog.race[i];
    Measured m = Measure(engine, templates.raceCars[i]);
    std::printf("%-12s | %8.2f %8.1f %8.2f %8.1f | %6.2f %6.2f %6.2f %6.2f\n", v.name.c_str(), m.zeroTo80, m.top,
                m.sideG, m.stopMetres, v.topSpeed, v.acceleration, v.handling, v.braking);
  }
  return 0;
}
