/*
 * Runs trucks in a simulated world and checks that AIDriver follows waypoint routes, gets past
 * obstacles and other trucks, and shares a truck with the player. Tests spawn drivers in a
 * VehicleWorld and step it with Run, for a fixed time, or RunUntil, which takes a time limit, a
 * condition to stop on and, in some tests, a callback that samples the drivers on the way. Because
 * a run can also end at its time limit, the goal is checked again afterwards. The last parts cover
 * the order of waypoints and the autopilot script command.
 */
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/AutopilotCommand.h"

namespace tf {
namespace {

using test::VehicleWorld;

TEST(AIDriver, DrivesLapsOfTheClosedRoute) {
  VehicleWorld world;
  AIDriver* ai = world.SpawnRacer(*world.track.closedRoute, 0);
  std::vector<float> lapEnds;
  float t = world.RunUntil(
      180, [&] { return ai->lapsCompleted() >= 2; },
      [&] {
        // Notes the time when the lap count passes the number of entries, so each lap is recorded
        // once however many steps follow.
        if (ai->lapsCompleted() > static_cast<int>(lapEnds.size())) lapEnds.push_back(Time::time());
      });
  // ASSERT stops the test here, because the lines below index two lap times.
  ASSERT_EQ(ai->lapsCompleted(), 2) << "after " << t << " s";
  std::printf("closed route %.0f m: laps end at %.2f s and %.2f s\n", world.track.closedRouteLength(), lapEnds[0],
              lapEnds[1]);
  // The difference is the second lap alone, which leaves out the standing start.
  EXPECT_LT(lapEnds[1] - lapEnds[0], 60.0f);
}

TEST(AIDriver, ReachesTheEndOfTheOpenRouteAndStops) {
  VehicleWorld world;
  WaypointContainer& route = *world.track.openRoute;
  AIDriver* ai = world.SpawnRacer(route, 0);
  world.RunUntil(90, [&] { return ai->finished(); });
  ASSERT_TRUE(ai->finished());
  // Finishing the route does not mean standing still yet; the truck gets six seconds to brake
  // before its speed and distance are checked.
  world.Run(6);
  VehicleController* truck = ai->GetComponent<VehicleController>();
  EXPECT_LT(truck->currentSpeed(), 2.0f);
  glm::vec3 end = route.position(route.count() - 1);
  EXPECT_LT(glm::length(truck->transform().position() - end), 15.0f);
}

TEST(AIDriver, SixTrucksSideBySideAllDriveThreeLapsWithoutGettingStuck) {
  VehicleWorld world;
  std::vector<AIDriver*> racers;
  for (int slot = 0; slot < 6; ++slot) racers.push_back(world.SpawnRacer(*world.track.closedRoute, slot));
  float longestStall = 0;
  auto allDone = [&] {
    return std::all_of(racers.begin(), racers.end(), [](AIDriver* ai) { return ai->lapsCompleted() >= 3; });
  };
  // Keeps the worst value of all trucks over the whole run, since a stall in the middle would not
  // show in a reading taken at the end.
  float t = world.RunUntil(400, allDone, [&] {
    for (AIDriver* ai : racers) longestStall = std::max(longestStall, ai->secondsSinceProgress());
  });
  // Checked truck by truck so that a failure names the one that fell behind.
  for (AIDriver* ai : racers) EXPECT_GE(ai->lapsCompleted(), 3) << ai->name() << " after " << t << " s";
  EXPECT_LT(longestStall, 10.0f);
  std::printf("six trucks: three laps in %.1f s, longest stall %.1f s\n", t, longestStall);
}

// A wall across the route `ahead` metres in front of a fresh racer; returns
// the longest time it went without reaching a waypoint on its next six.
float LongestStallPastAWall(float ahead, float width) {
  // Flat ground leaves the wall as the obstacle, with no slope to affect the result.
  VehicleWorld world(test::FlatGround());
  WaypointContainer& route = *world.track.closedRoute;
  AIDriver* ai = world.SpawnRacer(route, 0);
  const Transform& truck = ai->transform();
  GameObject* wall = GameObject::Create("Wall");
  // The wall takes the truck's rotation, so its width lies square across the path. Its centre is
  // raised by 1.5, half its height of 3, to put its lower edge level with the truck's position.
  wall->transform().SetPositionAndRotation(truck.position() + truck.forward() * ahead + glm::vec3(0, 1.5f, 0),
                                           truck.rotation());
  wall->AddComponent<BoxCollider>()->SetSize({width, 3, 1});
  float longestStall = 0;
  world.RunUntil(
      60, [&] { return ai->waypointsPassed() >= 6; },
      [&] { longestStall = std::max(longestStall, ai->secondsSinceProgress()); });
  // A truck stuck to the end could still be judged by its stall time alone, so reaching the six
  // waypoints is checked as well.
  EXPECT_GE(ai->waypointsPassed(), 6) << "wall " << ahead << " m ahead, " << width << " m wide";
  return longestStall;
}

TEST(AIDriver, SteersRoundAWallItSeesComing) { EXPECT_LT(LongestStallPastAWall(14, 6), 5.0f); }

// The wall is 1 m thick, so its near face is 3 m from the truck's position. There is little room
// to steer, and the limit of 12 s instead of 5 allows for reversing.
TEST(AIDriver, BacksOutWhenPinnedAgainstAWall) { EXPECT_LT(LongestStallPastAWall(3.5f, 8), 12.0f); }

TEST(AIDriver, RightsItsTruckAfterARoll) {
  VehicleWorld world(test::FlatGround());
  AIDriver* ai = world.SpawnRacer(*world.track.closedRoute, 0);
  VehicleController* truck = ai->GetComponent<VehicleController>();
  truck->tuning.uprightAssist = 0;  // no help from the truck itself
  world.Run(0.5f);
  // Multiplying on the right turns the truck about its own forward axis, so it lands on its roof
  // whatever way it was heading.
  truck->transform().SetRotation(truck->transform().rotation() *
                                 glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
  truck->transform().Translate({0, 1.5f, 0});
  world.Run(1.5f);
  // Proves that the truck really lies on its roof. Without this the final check would pass even if
  // the roll had never taken hold.
  ASSERT_TRUE(truck->isUpsideDown());
  world.Run(4);
  EXPECT_FALSE(truck->isUpsideDown());
  // The count includes waypoints passed before the roll; reaching three shows that the truck
  // drives on after it is righted.
  world.RunUntil(20, [&] { return ai->waypointsPassed() >= 3; });
  EXPECT_GE(ai->waypointsPassed(), 3);
}

TEST(AIDriver, TakesOverThePlayersTruckAsAutopilotAndHandsItBack) {
  VehicleWorld world;
  // The player's truck stands mid-route, between waypoints 10 and 11, facing along it.
  WaypointContainer& route = *world.track.closedRoute;
  // The weights put the truck 60% of the way from waypoint 10 to 11, so the next one ahead is 11.
  glm::vec3 at = (route.position(10) * 0.4f + route.position(11) * 0.6f),
            along = route.position(11) - route.position(10);
  at.y = world.track.HeightAt(at.x, at.z) + 0.7f;
  // atan2 of x and z gives the heading about the vertical axis: along = (1, 0, 0) yields 90
  // degrees, which turns forward from +z to +x.
  VehicleController* truck = world.SpawnTruck(at, glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)));
  auto* player = truck->GetComponent<PlayerDriver>();
  world.input.values.handbrake = 1;  // the player holds it on the hillside
  world.Run(1);
  EXPECT_LT(truck->currentSpeed(), 1);

  auto* autopilot = truck->gameObject().AddComponent<AIDriver>();
  autopilot->JoinRoute(&route);
  // Joining mid-route must aim at the waypoint ahead; starting from 0 or 10 would turn the truck
  // round.
  EXPECT_EQ(autopilot->currentWaypoint(), 11);
  EXPECT_EQ(truck->driver(), autopilot);
  world.RunUntil(40, [&] { return autopilot->waypointsPassed() >= 5; });
  EXPECT_GE(autopilot->waypointsPassed(), 5);

  // The component stays on the truck; disabling it is enough to give control back to the
  // PlayerDriver.
  autopilot->SetEnabled(false);
  EXPECT_EQ(truck->driver(), player);
  // Assigning a whole new value also drops the handbrake set earlier, so the truck is slowed by
  // the brake input, which proves that the player's controls reach it again.
  world.input.values = {.brake = 1};
  world.Run(4);
  EXPECT_LT(truck->forwardSpeed(), 1.0f);
}

TEST(AIDriver, PaceComesFromTheTrucksOwnTorqueAndTopSpeed) {
  // Each lap gets a new world and an empty track, so the two times differ through torque and top
  // speed. Both are set after spawning and before the first step.
  auto lap = [](float torque, float maxspeed) {
    VehicleWorld world;
    AIDriver* ai = world.SpawnRacer(*world.track.closedRoute, 0);
    auto* truck = ai->GetComponent<VehicleController>();
    truck->engineTorque = torque;
    truck->maxspeed = maxspeed;
    return world.RunUntil(180, [&] { return ai->lapsCompleted() >= 1; });
  };
  float slow = lap(900, 50), fast = lap(2200, 120);
  // A time below the limit shows that the lap was completed and the run did not just time out.
  EXPECT_LT(fast, 180);
  EXPECT_LT(slow, 180);
  // If the slow truck takes 100 s, the fast one has to be home in under 85 s.
  EXPECT_LT(fast, slow * 0.85f);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(AIDriver, PassesASlowerTruckAhead) {
  test::VehicleWorld world;
  AIDriver* slow = world.SpawnRacer(*world.track.closedRoute, 0);
  AIDriver* fast = world.SpawnRacer(*world.track.closedRoute, 2);  // right behind it
  slow->GetComponent<VehicleController>()->maxspeed = 30;
  float longestStall = 0;
  // Passing alone is not enough: with the slow truck at waypoint 10, the fast one must have passed
  // at least 15.
  world.RunUntil(
      60, [&] { return fast->waypointsPassed() > slow->waypointsPassed() + 4; },
      [&] { longestStall = std::max(longestStall, fast->secondsSinceProgress()); });
  EXPECT_GT(fast->waypointsPassed(), slow->waypointsPassed() + 4);
  EXPECT_LT(longestStall, 5.0f);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(WaypointContainer, ChildrenInOrderOpenOrClosed) {
  Engine engine;
  auto* route = GameObject::Create("Route")->AddComponent<WaypointContainer>();
  for (float x : {0.0f, 10.0f, 20.0f}) route->AddWaypoint({x, 0, 0});
  EXPECT_EQ(route->count(), 3);
  EXPECT_EQ(route->position(1), glm::vec3(10, 0, 0));
  // The point is 5 from waypoint 1 (4 along, 3 aside) and about 6.7 from waypoint 2.
  EXPECT_EQ(route->Nearest({14, 0, 3}), 1);
  struct Case {
    bool closed;
    int index, next, previous;
  };
  // A closed route wraps round, so after 2 comes 0 and before 0 comes 2; an open one answers -1
  // past either end.
  for (Case c : {Case{true, 2, 0, 1}, Case{true, 0, 1, 2}, Case{false, 2, -1, 1}, Case{false, 0, 1, -1}}) {
    route->closed = c.closed;
    EXPECT_EQ(route->Next(c.index), c.next) << "closed " << c.closed << " index " << c.index;
    EXPECT_EQ(route->Previous(c.index), c.previous) << "closed " << c.closed << " index " << c.index;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(AIDriver, DrivesSlowerButStillLapsOnSnow) {
  // The two runs differ in the surface alone, so the gap in lap time comes from grip and not from
  // the route.
  auto lap = [](const char* surface) {
    TestTrackOptions options;
    options.surface = surface;
    test::VehicleWorld world(options);
    AIDriver* ai = world.SpawnRacer(*world.track.closedRoute, 0);
    float longestStall = 0;
    float t = world.RunUntil(
        200, [&] { return ai->lapsCompleted() >= 1; },
        [&] { longestStall = std::max(longestStall, ai->secondsSinceProgress()); });
    EXPECT_EQ(ai->lapsCompleted(), 1) << surface;
    EXPECT_LT(longestStall, 6.0f) << surface;
    return t;
  };
  float dirt = lap("dirt"), snow = lap("snow");
  std::printf("first lap: dirt %.1f s, snow %.1f s\n", dirt, snow);
  // With 100 s on dirt, snow has to take more than 110 s.
  EXPECT_GT(snow, dirt * 1.1f);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Calls the command once, as on frame 0, which suits commands that finish at once. It skips
// validate, and the name must be registered already because the result of Find is used unchecked.
ScriptStatus RunCommand(const std::string& name, std::vector<std::string> args, std::string* error = nullptr) {
  std::ostringstream out;
  ScriptCall call{args, 0, 0.0f, out, ""};
  ScriptStatus status = ScriptRegistry::Find(name)->run(call);
  if (error) *error = call.error;
  return status;
}

TEST(AutopilotCommand, DrivesThePlayersTruckOnTheNearestRouteAndHandsItBack) {
  RegisterAutopilotCommand();
  const ScriptCommand* command = ScriptRegistry::Find("autopilot");
  ASSERT_NE(command, nullptr);
  // An empty string from validate means that the arguments are accepted.
  EXPECT_EQ(command->validate({"on"}), "");
  EXPECT_EQ(command->validate({"maybe"}), "autopilot: expected on or off, got 'maybe'");

  test::VehicleWorld world;
  std::string error;
  // The arguments are valid but there is no truck yet, so the failure has to come from running the
  // command.
  EXPECT_EQ(RunCommand("autopilot", {"on"}, &error), ScriptStatus::Failed);
  EXPECT_EQ(error, "autopilot: no truck named 'playercar' in the scene");

  glm::vec3 position;
  glm::quat rotation;
  world.track.StartPose(*world.track.closedRoute, 0, position, rotation);
  VehicleController* truck = world.SpawnTruck(position, rotation);
  // The command finds its truck by this name, so it must be set before "on" is run again.
  truck->gameObject().SetName("playercar");
  auto* player = truck->GetComponent<PlayerDriver>();
  ASSERT_EQ(RunCommand("autopilot", {"on"}), ScriptStatus::Done);
  auto* autopilot = truck->GetComponent<AIDriver>();
  ASSERT_NE(autopilot, nullptr);
  // The track has an open route too; the truck was placed at the start of the closed one, so that
  // is the nearest.
  EXPECT_EQ(autopilot->route(), world.track.closedRoute);
  EXPECT_EQ(truck->driver(), autopilot);
  world.Run(8);
  EXPECT_GE(autopilot->waypointsPassed(), 3);

  ASSERT_EQ(RunCommand("autopilot", {"off"}), ScriptStatus::Done);
  EXPECT_EQ(truck->driver(), player);
  // The registry is global, so the command is taken out again to leave it unchanged for later
  // tests.
  ScriptRegistry::Unregister("autopilot");
}

}  // namespace
}  // namespace tf
