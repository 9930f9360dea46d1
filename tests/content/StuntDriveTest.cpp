#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "VolumeCounter.h"
#include "content/Route.h"
#include "content/StuntDrivingLine.h"
#include "content/TrackBuilder.h"
#include "content/TrackLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

using testing::Shipped;
using testing::VolumeCounter;

constexpr float kCarefulSpeed = 50;     // km/h, as the stunt scene's autopilot
constexpr double kMinAverageSpeed = 9;  // m/s from spawn to finish
constexpr float kLongestStall = 10;     // s without reaching a waypoint
constexpr float kPutBackJump = 6;       // m in one step: the driver was put back on the route

// The careful line through the course, which runs a little past the finish
// line, so the driver is still moving when it crosses.
WaypointContainer* CarefulLine(const StuntLevel& s, const BuiltTrack& t) {
  const Route route(s.points, false);
  auto* line = GameObject::Create("StuntLine", &t.root->transform())->AddComponent<WaypointContainer>();
  line->closed = false;
  for (const RouteSpot& spot : PlanStuntLine(s)) line->AddWaypoint(glm::vec3(route.PlaceAt(spot)));
  return line;
}

struct StuntRun {
  float seconds = 0;
  float longestStall = 0;
  int putBacks = 0;
  bool finished = false;
};

class StuntDriveTest : public testing::TrackFixture {
 protected:
  StuntRun Drive(const StuntLevel& s) {
    const BuiltTrack t = TrackBuilder::BuildStunt(s, &Shipped().locations().locations[1]);
    GameObject* truck = BuildTruck({}, "Player");
    truck->transform().SetPositionAndRotation(t.playerSpawnPoint->position(), t.playerSpawnPoint->rotation());
    truck->SetLayerRecursively(track_layers::TruckLayer(0));
    volumes.clear();
    truck->AddComponent<VolumeCounter>(&volumes);
    auto* ai = truck->AddComponent<AIDriver>();
    ai->topSpeed = kCarefulSpeed;
    ai->watchForWalls = false;
    ai->lookAheadMin = 6;
    ai->lookAheadTime = 0.35f;
    ai->SetRoute(CarefulLine(s, t), 0);
    const int budget = static_cast<int>((s.finishDistance - s.spawn.distance) / kMinAverageSpeed / 0.02);
    StuntRun run;
    glm::vec3 last = truck->transform().position();
    for (int step = 0; step < budget && !run.finished; ++step) {
      Step(1);
      const glm::vec3 now = truck->transform().position();
      run.putBacks += glm::distance(now, last) > kPutBackJump;
      last = now;
      run.longestStall = std::max(run.longestStall, ai->secondsSinceProgress());
      run.seconds = (step + 1) * 0.02f;
      run.finished = volumes["stuntfinishline"] >= 1;
    }
    Destroy(truck);
    Destroy(t.root);
    Step(1);
    return run;
  }
};

TEST(StuntCourses, TwentyOneShip) { EXPECT_EQ(Shipped().stuntLevels().size(), 21u); }

// Every course, one case each so CTest runs them side by side.
class EveryStuntCourse : public StuntDriveTest, public ::testing::WithParamInterface<int> {};

std::string CourseName(const ::testing::TestParamInfo<int>& info) {
  return "Course" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryStuntCourse, ::testing::Range(0, 21), CourseName);

// A careful computer truck on the planned line gets from the spawn through
// every obstacle to the finish line under its own power: the line leaves
// room past every obstacle and no ramp is beyond it.
TEST_P(EveryStuntCourse, ComputerTruckFinishesIt) {
  const size_t n = static_cast<size_t>(GetParam());
  const std::vector<StuntLevel>& courses = Shipped().stuntLevels();
  ASSERT_LT(n, courses.size());
  const StuntRun run = Drive(courses[n]);
  EXPECT_TRUE(run.finished) << "not at the finish after " << run.seconds << " s";
  EXPECT_LE(run.longestStall, kLongestStall);
  EXPECT_EQ(run.putBacks, 0) << "the driver was put back on the route";
  std::printf("stunt course %zu: %.0f m in %.1f s, longest stall %.1f s, put back %d\n", n,
              courses[n].finishDistance - courses[n].spawn.distance, run.seconds, run.longestStall, run.putBacks);
}

}  // namespace
}  // namespace tf
