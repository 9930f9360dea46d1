#include "TrackingScene.h"

#include <cmath>

#include "tracking/Lapsystem.h"
#include "tracking/TrackTags.h"

namespace tf::test {
namespace {

// Drives a kinematic truck along a straight line.
struct Driver : Component {
  explicit Driver(glm::vec3 velocity) : velocity(velocity) {}
  void FixedUpdate() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime()); }
  glm::vec3 velocity;
};

// Drives a kinematic truck round a circle about the origin, counter-clockwise seen from above.
struct CircleDriver : Component {
  CircleDriver(float radius, float degreesPerSecond, float startDegrees)
      : radius(radius), speed(glm::radians(degreesPerSecond)), angle(glm::radians(startDegrees)) {}
  void FixedUpdate() override {
    angle += speed * Time::deltaTime();
    // The position is worked out from the angle instead of being added up, so the truck does not
    // drift off the circle over several laps.
    transform().SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  float radius, speed, angle;
};

// What the player's truck does at the lap line: count the lap, show its
// markers again and report the lap to the level manager.
struct LapLine : Component {
  LapLine(LapTimeManager* timer, std::vector<GameObject*> markers) : timer(timer), markers(std::move(markers)) {}
  void OnTriggerEnter(Collider& other) override {
    // The truck also enters its position markers, which must not count as laps.
    if (!other.CompareTag(track_tags::kLapcheck)) return;
    ++laps;
    // A marker switches itself off when it is counted, so without this the count would stop after
    // the first lap.
    for (GameObject* marker : markers) marker->SetActive(true);
    // BestTime raises bestLapid through the reference and zeroes the lap clock, so the next lap is
    // timed from here.
    timer->BestTime(1, bestLapid);
    lastLapAt = Time::time();
  }
  LapTimeManager* timer;
  std::vector<GameObject*> markers;
  int laps = 0, bestLapid = 0;
  float lastLapAt = 0;
};

constexpr int kPlayerLayer = 8;
// Truck layers 8 to 15 give marker layers 20 to 27, outside the range in which Volume turns
// collisions off.
constexpr int MarkerLayer(int truckLayer) { return truckLayer + 12; }

using RacePositions = TrackingScene;

TEST_F(RacePositions, MarkersCountOnceForTheTruckTheyBelongTo) {
  CarPositioning* own = Truck("Own", 8, {0, 0, 0});
  CarPositioning* other = Truck("Other", 9, {10, 0, 0});
  own->gameObject().AddComponent<Driver>(glm::vec3(0, 0, 10));
  std::vector<GameObject*> ownMarkers, otherMarkers;
  for (float z : {10.0f, 20.0f, 30.0f}) {
    ownMarkers.push_back(Volume("PositionSystem", MarkerLayer(8), 8, {0, 0, z}));
    // These stand on the first truck's path, 0.2 m beyond its own markers, so only the layer keeps
    // them from being counted for it.
    otherMarkers.push_back(Volume("PositionSystem", MarkerLayer(9), 9, {0, 0, z + 0.2f}));
  }
  Volume("Lapcheck", MarkerLayer(8), 8, {0, 0, 25});  // other tags are not markers
  Frames(200);                                        // 40 m: through every marker

  EXPECT_EQ(own->CarPos, 3);
  EXPECT_TRUE(own->hidepositiontext);
  // Truck() creates the label hidden, so it is active here only because a marker was counted.
  EXPECT_TRUE(own->postionText->gameObject().activeSelf());
  for (GameObject* marker : ownMarkers) EXPECT_FALSE(marker->activeSelf());
  for (GameObject* marker : otherMarkers) EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(other->CarPos, 0);
  EXPECT_FALSE(other->hidepositiontext);
  EXPECT_FALSE(other->postionText->gameObject().activeSelf());
}

// A record's rank is the number of records with at least its count, itself included. With counts
// 2, 2, 0, 0 the first two both get 2 and the others 4. The position field stops at 4 while the
// label goes on, so the last of five has position 4 and reads 5th.
TEST_F(RacePositions, EqualCountsShareTheWorseRankAndTheLabelShowsPlacesBelowFourth) {
  struct Case {
    std::vector<int> markers;
    std::vector<int> position;
    std::vector<std::string> label;
  };
  const Case cases[] = {
      {{3, 1, 2, 0}, {1, 3, 2, 4}, {"1st", "3rd", "2nd", "4th"}},
      {{2, 2, 0, 0}, {2, 2, 4, 4}, {"2nd", "2nd", "4th", "4th"}},
      {{0, 0, 0, 0}, {4, 4, 4, 4}, {"4th", "4th", "4th", "4th"}},
      {{5, 5}, {2, 2}, {"2nd", "2nd"}},
      {{4, 3, 2, 1, 0}, {1, 2, 3, 4, 4}, {"1st", "2nd", "3rd", "4th", "5th"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.markers));
    std::vector<RankedCar> records;
    for (int count : c.markers) {
      auto* record = GameObject::Create("Truck")->AddComponent<CarPositioning>();
      record->postionText = record->gameObject().AddComponent<TextMesh>();
      record->CarPos = count;
      records.push_back({record, count});
    }
    int Position = 0;
    // The empty last argument means there is no player panel to write.
    RankCarPositions(records, Position, {});
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].record->position, c.position[i]) << i;
      EXPECT_EQ(records[i].record->postionText->text(), c.label[i]) << i;
    }
    // stoi reads the leading digits, so 5th gives 5, a rank that is not held at 4 as the position
    // field is.
    EXPECT_EQ(Position, std::stoi(c.label.back())) << "the last entry's full rank";
  }
}

TEST_F(RacePositions, DestroyedTruckKeepsItsLastCountAndThePanelCountsTheLiving) {
  Text* panel = Label("playerUi_Value");
  panel->SetText("untouched");
  const float speeds[] = {10, 20, 5, 0};  // the player, then three computer trucks
  std::vector<CarPositioning*> trucks;
  for (int i = 0; i < 4; ++i) {
    const int layer = kPlayerLayer + i;
    CarPositioning* truck = Truck("Truck" + std::to_string(i), layer, {6.0f * i, 0, 0});
    truck->gameObject().AddComponent<Driver>(glm::vec3(0, 0, speeds[i]));
    // Truck and marker boxes reach 2 m and 0.5 m along the track, so a marker counts 2.5 m before
    // the truck's centre gets to it. At 2.1 s the player is at 21 m and has passed 2, and the
    // leader at 42 m has passed 4.
    for (int m = 1; m <= 6; ++m) Volume("PositionSystem", MarkerLayer(layer), layer, {6.0f * i, 0, 10.0f * m});
    trucks.push_back(truck);
    if (i > 0) level->Totalenemy.push_back(&truck->gameObject());
  }
  // The records are gathered once, here, which is why a truck spawned later gets no rank.
  level->CarPositioningScript = FindCarPositions();
  level->playerRecord = trucks[0];
  level->playerUi_Value = panel;
  Frames(5);
  EXPECT_EQ(panel->text(), "untouched") << "positions are off until the start";
  level->calculatePositions = true;

  // This reads through plain pointers, so it may be called only while all four trucks exist.
  auto ranks = [&] {
    std::vector<std::string> labels;
    for (CarPositioning* truck : trucks) labels.push_back(truck->postionText->text());
    return labels;
  };
  Frames(100);  // 2.1 s: markers passed 2, 4, 1, 0
  EXPECT_EQ(ranks(), (std::vector<std::string>{"2nd", "1st", "3rd", "4th"}));
  EXPECT_EQ(panel->text(), "2/4");

  Destroy(&trucks[1]->gameObject());  // the leader blows up with 4 markers
  Frames(1);
  CarPositioning* late = Truck("Respawned", 12, {30, 0, 0});  // spawned after set-up: never ranked
  // A ranking would overwrite the dash, so finding it at the end proves that this truck was left
  // out.
  late->postionText->SetText("-");
  Frames(49);  // 3.1 s: the player has 3
  EXPECT_EQ(trucks[0]->postionText->text(), "2nd");
  EXPECT_EQ(trucks[0]->position, 2);
  EXPECT_EQ(panel->text(), "2/3");
  // The wreck's entry still holds 4, and a tie gives both the worse rank, so the player stays 2nd
  // until the fifth marker.
  Frames(75);  // 4.6 s: 4, level with the wreck's last count
  EXPECT_EQ(trucks[0]->postionText->text(), "2nd");
  Frames(50);  // 5.6 s: 5
  EXPECT_EQ(trucks[0]->postionText->text(), "1st");
  EXPECT_EQ(panel->text(), "1/3");
  EXPECT_EQ(late->postionText->text(), "-");
  EXPECT_EQ(late->position, 0);
}

// The panel shows the player's real place; the record the rules read keeps 4
// for every place from fourth on.
TEST_F(RacePositions, PlayerPanelShowsTheRealPlaceBehindFourth) {
  Text* panel = Label("playerUi_Value");
  std::vector<RankedCar> records;
  // The player is first in the list but last in the race, so list order cannot pass for rank.
  for (int count : {0, 5, 4, 3, 2, 1}) {  // the player last of six
    auto* record = GameObject::Create("Truck")->AddComponent<CarPositioning>();
    record->CarPos = count;
    records.push_back({record, count});
  }
  int Position = 0;
  const CarPositioning* player = records[0].record.get();
  RankCarPositions(records, Position, {panel, player, 6});
  EXPECT_EQ(panel->text(), "6/6");
  EXPECT_EQ(player->position, 4);
  EXPECT_EQ(player->place, 6);
  // Five records have a count of at least 1, so the record with count 1 is fifth.
  EXPECT_EQ(records[5].record->place, 5);
}

TEST_F(RacePositions, PanelIsLeftAloneWithoutAPlayerRecordOrAnyLivingRecord) {
  Text* panel = Label("playerUi_Value");
  panel->SetText("untouched");
  auto* record = GameObject::Create("Truck")->AddComponent<CarPositioning>();
  std::vector<RankedCar> records{{record, 0}};
  // No rank is -1, so the first call has to replace it with 1, and the call with an empty list
  // must then leave that 1 alone.
  int Position = -1;
  RankCarPositions(records, Position, {panel, nullptr, 2});  // "Race" is neither race nor combat
  // Without a player record the panel is skipped, but the record itself is still ranked.
  EXPECT_EQ(panel->text(), "untouched");
  EXPECT_EQ(record->position, 1);

  std::vector<RankedCar> none;
  RankCarPositions(none, Position, {panel, record, 1});
  EXPECT_EQ(panel->text(), "untouched");
  EXPECT_EQ(Position, 1) << "nothing ranked, nothing changed";
}

TEST_F(RacePositions, EachLapCountsOnceAndRestartsTheLapClock) {
  LapTimeManager* timer = Timer();
  timer->activeTimer = true;
  Text* laps = Label("Laps");
  level->Laps = laps;
  manager->AddComponent<Lapsystem>()->totallaps = 3;

  // A 30 m circle driven in 4 s a lap; markers at 90, 180 and 270 degrees,
  // the lap line at 0, the truck starting at 20.
  constexpr float kRadius = 30;
  auto onCircle = [&](float degrees) {
    return glm::vec3(kRadius * std::cos(glm::radians(degrees)), 0, kRadius * std::sin(glm::radians(degrees)));
  };
  CarPositioning* truck = Truck("playercar", kPlayerLayer, onCircle(20));
  truck->gameObject().AddComponent<CircleDriver>(kRadius, 90.0f, 20.0f);
  std::vector<GameObject*> markers;
  for (float degrees : {90.0f, 180.0f, 270.0f})
    markers.push_back(Volume("PositionSystem", MarkerLayer(kPlayerLayer), kPlayerLayer, onCircle(degrees)));
  GameObject* line = Volume("Lapcheck", MarkerLayer(kPlayerLayer), kPlayerLayer, onCircle(0));
  // Staying inside for several steps must still give one lap per pass, because the lap is counted
  // on entering.
  line->GetComponent<BoxCollider>()->SetSize({6, 3, 6});  // wide: the truck stays inside it for several steps
  auto* lapLine = truck->gameObject().AddComponent<LapLine>(timer, markers);

  Frames(1);
  EXPECT_EQ(laps->text(), "Laps:0/3");
  Frames(50 * 3 * 4 + 50 * 1);  // three laps and a quarter more
  EXPECT_EQ(lapLine->laps, 3);
  EXPECT_EQ(lapLine->bestLapid, 3);
  // 651 frames turn the truck by about 1172 degrees from 20, to 1192, which is three full turns
  // and 112 degrees. That makes three laps of three markers plus the one at 90.
  EXPECT_EQ(truck->CarPos, 9 + 1);
  // The stored value is the third lap. The first was shorter, as it began at 20 degrees.
  EXPECT_NEAR(PlayerPrefs::GetFloat("RawTime"), 4.0f, 0.05f) << "each lap timed from the last";
  EXPECT_NEAR(LapTimeManager::rawTime, Time::time() - lapLine->lastLapAt, 0.03f);
}

}  // namespace
}  // namespace tf::test
