// Drives one computer-driven truck round the test track's loop, headless,
// with a chase camera following it, and prints each lap time. With --trace it
// also prints speed, steering, body roll, suspension travel and side slip of
// every wheel through the tightest bend of the second lap, and the jumps.
//
//   drive_truck [--laps N] [--trace]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheels.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/testing/TestTrack.h"

namespace {

using namespace tf;

// Seconds per frame, handed to the engine and added to the clock alike, so lap times are simulated
// time in steps of 0.02 s, whatever the real speed of the run.
constexpr float kStep = 0.02f;

// The waypoint where the loop turns most sharply.
int TightestBend(const WaypointContainer& route) {
  int best = 0;
  // Lower than any angle acos can return, so waypoint 0 is taken first. On a tie the earlier
  // waypoint stays, and an empty route returns 0.
  float sharpest = -1;
  for (int i = 0; i < route.count(); ++i) {
    // Both legs are flattened below, so a crest or dip does not count as a turn. Neighbouring
    // waypoints must differ in x or z, because a zero-length leg has no direction to normalize.
    glm::vec3 in = route.position(i) - route.position(route.Previous(i));
    glm::vec3 out = route.position(route.Next(i)) - route.position(i);
    in.y = out.y = 0;
    // The angle between the legs in radians: 0 straight on, about 1.57 for a right angle. Rounding
    // can push the dot product just over 1, where acos gives NaN, hence the cap.
    float turn = std::acos(std::fmin(1.0f, glm::dot(glm::normalize(in), glm::normalize(out))));
    if (turn > sharpest) {
      sharpest = turn;
      best = i;
    }
  }
  return best;
}

void PrintTrace(float time, const VehicleController& truck) {
  const VehicleWheels& wheels = truck.wheels();
  // Roll is how far the truck's right axis points above the horizon, positive with the right side
  // up: a right.y of 0.1 prints as 5.7 degrees. The clamp keeps rounding from taking asin out of
  // its range.
  float roll = glm::degrees(
      std::asin(glm::clamp(glm::dot(truck.transform().right(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
  std::printf("%6.2f %6.1f %6.2f %6.1f |", time, truck.currentSpeed(), truck.controls().steer, roll);
  for (int i = 0; i < wheels.wheelCount(); ++i) std::printf(" %4.2f", wheels.state(i).compression);
  std::printf(" |");
  for (int i = 0; i < wheels.wheelCount(); ++i) std::printf(" %4.2f", wheels.state(i).sideSlip);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int laps = 3;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0)
      trace = true;
    else if (std::strcmp(argv[i], "--laps") == 0 && i + 1 < argc)
      laps = std::atoi(argv[++i]);
    else {
      // A --laps with no number after it also ends here.
      std::fprintf(stderr, "drive_truck: unknown argument '%s'; usage: drive_truck [--laps N] [--trace]\n", argv[i]);
      return 2;
    }
  }

  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  TestTrack track = BuildTestTrack();
  glm::vec3 position;
  glm::quat rotation;
  track.StartPose(*track.closedRoute, 0, position, rotation);
  GameObject* truckObject = BuildTruck({}, "playercar");
  truckObject->transform().SetPositionAndRotation(position, rotation);
  auto* ai = truckObject->AddComponent<AIDriver>();
  ai->SetRoute(track.closedRoute, 0);
  auto* truck = truckObject->GetComponent<VehicleController>();
  GameObject::Create("Rcam")->AddComponent<ChaseCamera>()->SetTarget(&truckObject->transform());

  std::printf("loop of %.0f m, %d waypoints\n", track.closedRouteLength(), track.closedRoute->count());
  const glm::vec3 bend = track.closedRoute->position(TightestBend(*track.closedRoute));
  if (trace) std::printf("  time   km/h  steer  roll | travel FL FR RL RR (m) | side slip FL FR RL RR (1 = peak)\n");
  float time = 0, lapStart = 0, airborne = 0;
  int lapsDone = 0;
  // The time limit covers the whole run, not each lap: 3 laps may take 360 simulated seconds
  // together, so a stuck truck still ends the loop.
  while (lapsDone < laps && time < 120.0f * static_cast<float>(laps)) {
    engine.RunFrame(kStep);
    time += kStep;
    if (ai->lapsCompleted() > lapsDone) {
      ++lapsDone;
      std::printf("lap %d: %.2f s\n", lapsDone, time - lapStart);
      lapStart = time;
    }
    if (!trace) continue;
    bool inBend = glm::length(truck->transform().position() - bend) < 30.0f;
    // One lap done means the second is being driven. Dividing by the step gives the frame number,
    // so a row appears about every fifth frame, or 0.1 s.
    if (lapsDone == 1 && inBend && static_cast<int>(time / kStep) % 5 == 0) PrintTrace(time, *truck);
    // Air time adds up while no wheel touches and is printed on the first frame one does: 10 such
    // frames print as 0.20 s.
    if (truck->wheels().groundedCount() == 0) {
      airborne += kStep;
    } else if (airborne > 0) {
      std::printf("jump: %.2f s in the air, landed at %.0f km/h\n", airborne, truck->currentSpeed());
      airborne = 0;
    }
  }
  if (lapsDone < laps) {
    std::printf("did not finish: %d of %d laps after %.0f s\n", lapsDone, laps, time);
    return 1;
  }
  return 0;
}
