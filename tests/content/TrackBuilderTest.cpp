/*
 * Builds shipped levels and checks the result from two sides. The structural tests count tagged
 * objects and compare layers, markers, waypoints and spawn points with the level's content. The
 * physics tests step the engine with a ball, probes or a computer truck, whose trigger entries
 * land in the fixture's records. The parameterised cases at the end build and drive levels 0 to 51
 * one by one.
 */
#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "VolumeCounter.h"
#include "content/ContentLibrary.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "content/TrackLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

using namespace track_layers;

using testing::Shipped;
using testing::VolumeCounter;

std::map<std::string, int> TagCounts(const BuiltTrack& t) {
  std::map<std::string, int> counts;
  // Indexing creates a missing tag at 0 before the increment. Tests rely on the same behaviour
  // when they look up a tag that should be absent and expect 0.
  for (Transform* x : t.root->transform().GetHierarchy()) ++counts[x->gameObject().tag()];
  return counts;
}

// Logs the name of what was entered, repeats included, into a list it does not own. The list must
// outlive the component, which is why the tests pass the fixture's member.
struct Entered : Component {
  explicit Entered(std::vector<std::string>* names) : names(names) {}
  void OnTriggerEnter(Collider& other) override { names->push_back(other.name()); }
  std::vector<std::string>* names;
};

class TrackBuilderTest : public testing::TrackFixture {
 protected:
  // The level is dereferenced directly, so n must be the number of a shipped level. Its location
  // field selects the matching entry in the shared locations list.
  BuiltTrack Build(int n) {
    const LevelContent& l = *Shipped().level(n);
    return TrackBuilder::Build(l, &Shipped().locations().locations[static_cast<size_t>(l.location)]);
  }
};

TEST_F(TrackBuilderTest, LapRaceHasLapVolumesMarkersRoutesAndResetPoints) {
  const int n = 21;
  const LevelContent& l = *Shipped().level(n);
  const Route route(l.track.points, true);
  const BuiltTrack t = Build(n);
  std::map<std::string, int> tags = TagCounts(t);
  EXPECT_EQ(tags["Lapcheck"], 1);
  EXPECT_EQ(tags["lapbool"], 1);
  EXPECT_EQ(tags["lapbooltwo"], 1);
  EXPECT_EQ(tags["FinishLine"], 0);
  // The cast drops a partial interval: a 1000 m lap with markers every 30 m gives 33. The check
  // below allows one marker more or less for how the ends are handled.
  const int markers = static_cast<int>(route.length() / l.track.markerSpacing);
  EXPECT_NEAR(static_cast<int>(t.playerMarkers.size()), markers, 1);
  ASSERT_EQ(t.enemyMarkers.size(), l.opponents.size());
  // The player and each opponent have a full set of markers: 40 player markers and 3 opponents
  // would make 160 tagged objects.
  EXPECT_EQ(tags["PositionSystem"], static_cast<int>(t.playerMarkers.size() * (1 + l.opponents.size())));
  for (GameObject* m : t.playerMarkers) EXPECT_EQ(m->layer(), MarkerLayer(0));
  // Marker layer 0 belongs to the player, so opponent i uses layer i + 1.
  for (size_t i = 0; i < t.enemyMarkers.size(); ++i)
    for (GameObject* m : t.enemyMarkers[i]) EXPECT_EQ(m->layer(), MarkerLayer(static_cast<int>(i) + 1));
  ASSERT_EQ(t.waypointContainers.size(), l.opponents.size());
  for (size_t i = 0; i < l.opponents.size(); ++i) {
    EXPECT_TRUE(t.waypointContainers[i]->closed);
    // The first waypoint is an index into the container, so the count must be larger than it.
    EXPECT_GT(t.waypointContainers[i]->count(), t.currentWaypoints[i]);
    EXPECT_EQ(t.currentWaypoints[i], l.opponents[i].firstWaypoint);
  }
  EXPECT_EQ(t.playerResetSpawnPoint->gameObject().name(), "Player_ResetSpawnPoint");
  EXPECT_NEAR(t.playerResetSpawnPoint->childCount(), route.length() / l.track.resetSpacing, 1);
  // The start camera looks at the grid from behind and above.
  EXPECT_GT(t.camref->position().y, t.playerSpawnPoint->position().y + 3);
}

TEST_F(TrackBuilderTest, EachKindGetsItsOwnVolumes) {
  const std::pair<int, const char*> cases[] = {{4, "FinishLine"}, {30, "RaceCheckPoints"}, {39, "CombatCheckPoint"}};
  for (const auto& [n, tag] : cases) {
    const BuiltTrack t = Build(n);
    // A finish line exists once, while the two checkpoint kinds must appear as often as the
    // level's own checkpoint count says.
    const int expected = std::string(tag) == "FinishLine" ? 1 : Shipped().level(n)->checkpoints;
    EXPECT_EQ(TagCounts(t)[tag], expected) << n;
    EXPECT_EQ(TagCounts(t)["Lapcheck"], 0) << n;
  }
}

TEST_F(TrackBuilderTest, CombatPickupsAndMinesAreGroupedForTheLevelRecord) {
  const int n = 41;
  const LevelContent& l = *Shipped().level(n);
  const BuiltTrack t = Build(n);
  ASSERT_GT(t.levelBullets->transform().childCount(), 0);
  for (Transform* p : t.levelBullets->transform().children()) EXPECT_EQ(p->gameObject().tag(), "Weapon");
  for (Transform* p : t.levelaunchers->transform().children()) EXPECT_EQ(p->gameObject().tag(), "missile");
  ASSERT_EQ(t.mines.size(), l.track.mines.size());
  for (const BuiltTrack::Breakable& m : t.mines) {
    EXPECT_EQ(m.object->tag(), "Mines");
    EXPECT_GT(m.value, 0);
    // A mine carries one wreck object, which has to start inactive so that it is not present
    // beside the intact mine.
    ASSERT_EQ(m.wreck.size(), 1u);
    EXPECT_FALSE(m.wreck[0]->activeSelf());
  }
}

TEST_F(TrackBuilderTest, TrucksRestOnTheRoadAndMeetOnlyTheirOwnMarkers) {
  const BuiltTrack t = Build(21);
  // Opponent 0's markers are on marker layer 1. The player's truck layer must ignore them and that
  // opponent's own truck layer must not.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(MarkerLayer(1), TruckLayer(0)));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(MarkerLayer(1), TruckLayer(1)));
  // A ball dropped on the player's spawn settles on the road, not under the ground.
  const glm::vec3 spawn = t.playerSpawnPoint->position();
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(spawn + glm::vec3(0, 2, 0));
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<Rigidbody>();
  // Two probes drive through the first marker of each set: opponent 0's probe
  // on its truck layer, and one on the default layer.
  auto probe = [&](const char* name, int layer) {
    GameObject* p = GameObject::Create(name);
    const glm::vec3 marker = t.enemyMarkers[0][0]->transform().position();
    // Starting 4 m behind the marker at 8 m/s, a probe reaches it after about 0.5 s, well within
    // the 2 s that the 100 steps below simulate.
    p->transform().SetPosition(marker - t.enemyMarkers[0][0]->transform().forward() * 4.0f);
    p->SetLayer(layer);
    p->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* rb = p->AddComponent<Rigidbody>();
    // Without gravity the probe keeps its height and flies straight along the marker's forward
    // axis.
    rb->SetUseGravity(false);
    rb->SetVelocity(t.enemyMarkers[0][0]->transform().forward() * 8.0f);
    p->AddComponent<Entered>(&entered);
  };
  probe("Opponent0", TruckLayer(1));
  probe("Stranger", 0);
  Step(100);
  // The expected height puts the road 0.6 m below the spawn and adds the ball's 0.5 m radius, so
  // the centre should rest 0.1 m below the spawn point, give or take 0.35 m.
  EXPECT_NEAR(ball->transform().position().y, spawn.y - 0.6f + 0.5f, 0.35f);
  EXPECT_GE(t.terrain->SampleHeight(spawn), spawn.y - 1.0f);
  int ownMarkers = 0;
  // Both probes write into the same list, so a total of 2 would show that the default-layer probe
  // had triggered the marker too.
  for (const std::string& name : entered) ownMarkers += name == "Marker0";
  EXPECT_EQ(ownMarkers, 1) << "only opponent 0's marker 0 should be met, once";
}

TEST_F(TrackBuilderTest, StuntCourseHasItsFinishSpawnAndTaggedObstacles) {
  const StuntLevel& s = Shipped().stuntLevels()[10];
  const BuiltTrack t = TrackBuilder::BuildStunt(s, &Shipped().locations().locations[1]);
  std::map<std::string, int> tags = TagCounts(t);
  EXPECT_EQ(tags["stuntfinishline"], 1);
  ASSERT_EQ(t.obstacles.size(), s.obstacles.size());
  for (size_t i = 0; i < s.obstacles.size(); ++i) EXPECT_EQ(t.obstacles[i]->tag(), s.obstacles[i].tag) << i;
  ASSERT_NE(t.playerSpawnPoint, nullptr);
  EXPECT_EQ(t.playerSpawnPoint->gameObject().name(), "playerspawnPoint");
  EXPECT_TRUE(t.enemySpawnPoints.empty());
}

// Every shipped level, one case each so CTest runs them side by side.
class EveryLevel : public TrackBuilderTest, public ::testing::WithParamInterface<int> {};

// Pads single digits with a zero, so 7 becomes Level07 and the names sort in numeric order.
std::string LevelName(const ::testing::TestParamInfo<int>& info) {
  return "Level" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

// The end of the range is exclusive: the cases are levels 0 to 51.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::Range(0, 52), LevelName);

TEST_P(EveryLevel, Builds) {
  const int n = GetParam();
  const BuiltTrack t = Build(n);
  ASSERT_NE(t.terrain, nullptr);
  EXPECT_GE(t.terrain->columns(), 2);
  EXPECT_EQ(t.enemySpawnPoints.size(), Shipped().level(n)->opponents.size());
  EXPECT_FALSE(t.playerMarkers.empty());
}

// A computer truck on its own route, from its own spawn, reaches the end
// (finish line, or the lap line after a lap) and meets every one of its own
// markers on the way: no level is undrivable.
TEST_P(EveryLevel, ComputerTruckDrivesItToItsEnd) {
  const int n = GetParam();
  const LevelContent& l = *Shipped().level(n);
  const BuiltTrack t = Build(n);
  GameObject* truck = BuildTruck({}, "Opponent0");
  truck->transform().SetPositionAndRotation(t.enemySpawnPoints[0]->position(), t.enemySpawnPoints[0]->rotation());
  // Truck layer 1 is opponent 0's, matching the spawn, route and marker set with index 0 used in
  // this test. Another layer would not meet the markers counted at the end.
  truck->SetLayerRecursively(TruckLayer(1));
  truck->AddComponent<VolumeCounter>(&volumes);
  auto* ai = truck->AddComponent<AIDriver>();
  ai->SetRoute(t.waypointContainers[0], t.currentWaypoints[0]);
  const double length = Route(l.track.points, l.track.closed).length();
  // Turns the route length into a step limit, so a stuck truck ends the loop: 1200 m at 6 m/s is
  // 200 s, or 10000 steps of 0.02 s.
  const int budget = static_cast<int>(length / 6.0 / 0.02);  // at least 6 m/s on average
  int steps = 0;
  // A closed track ends at its lap volume and an open one at its finish line. A volume not met yet
  // reads as 0.
  auto done = [&] { return l.track.closed ? volumes["Lapcheck"] >= 1 : volumes["FinishLine"] >= 1; };
  while (!done() && steps < budget) {
    Step(1);
    ++steps;
  }
  EXPECT_TRUE(done()) << "not at the end after " << steps * 0.02 << " s";
  // The counter takes a volume once however many colliders enter it, so equality means that the
  // truck missed none of its markers.
  EXPECT_EQ(volumes["PositionSystem"], static_cast<int>(t.enemyMarkers[0].size()));
  std::printf("level %d: %.0f m in %.1f s\n", n, length, steps * 0.02);
}

}  // namespace
}  // namespace tf
