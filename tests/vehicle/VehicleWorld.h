// Test scene for driving: an engine with physics, the test track and helpers
// to place trucks and run simulated seconds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/DrivingInputSource.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleWheels.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/testing/TestTrack.h"

namespace tf::test {

// A 2 km square of flat dirt, long enough to hold top speed for a while.
inline TestTrackOptions FlatGround() {
  TestTrackOptions o;
  o.gridSize = 401;
  o.cellSize = 5;
  o.hillHeight = 0;
  o.bumpHeight = 0;
  o.propsBesideRoute = 0;
  o.waterVolumes = 0;
  o.ramp = false;
  return o;
}

class VehicleWorld {
 public:
  explicit VehicleWorld(const TestTrackOptions& options = {}) {
    VehicleSettings::Get() = {};
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    track = BuildTestTrack(options);
  }

  // A truck at a pose, driven by code through `input`.
  VehicleController* SpawnTruck(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                const VehicleTuning& tuning = {}) {
    GameObject* truck = BuildTruck(tuning);
    truck->transform().SetPositionAndRotation(position, rotation);
    truck->AddComponent<PlayerDriver>()->AddSource(&input);
    truck->GetComponent<PlayerDriver>()->readKeyboardAndGamepad = false;
    return truck->GetComponent<VehicleController>();
  }
  // A truck near the -Z edge of the ground, facing +Z across it.
  VehicleController* SpawnOnGround(const VehicleTuning& tuning = {}) {
    return SpawnTruck({0, track.HeightAt(0, kStartZ) + 0.6f, kStartZ}, glm::quat(1, 0, 0, 0), tuning);
  }
  static constexpr float kStartZ = -900;
  // A computer-driven truck in grid slot `slot` of a route.
  AIDriver* SpawnRacer(WaypointContainer& route, int slot, const VehicleTuning& tuning = {}) {
    glm::vec3 position;
    glm::quat rotation;
    track.StartPose(route, slot, position, rotation);
    GameObject* truck = BuildTruck(tuning, "Racer" + std::to_string(slot));
    truck->transform().SetPositionAndRotation(position, rotation);
    auto* ai = truck->AddComponent<AIDriver>();
    ai->SetRoute(&route, 0);
    return ai;
  }

  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i) engine.RunFrame(0.02f);
  }
  // Runs until `done` or the time is up; returns the seconds run.
  float RunUntil(float maxSeconds, const std::function<bool()>& done, const std::function<void()>& eachStep = {}) {
    float t = 0;
    while (t < maxSeconds && !done()) {
      engine.RunFrame(0.02f);
      if (eachStep) eachStep();
      t += 0.02f;
    }
    return t;
  }

  DrivingInputValues input;  // outlives the engine: the drivers point at it
  Engine engine;
  TestTrack track;
};

}  // namespace tf::test
