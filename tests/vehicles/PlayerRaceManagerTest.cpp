#include <gtest/gtest.h>

#include "RaceTruckScene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/store/PlayerPrefs.h"

namespace tf::test {
namespace {

class PlayerRaceManagerTest : public RaceTruckScene {
 protected:
  // The record is filled in before the frame because the truck's start writes the first labels
  // from it, such as "Laps:1/3". Callers may use Rc_Controller and carPos afterwards.
  PlayerRace_Manager* StartedTruck(int laps, int checkpoints) {
    record->laps = laps;
    record->checkpoints = checkpoints;
    PlayerRace_Manager* race = PlayerTruck();
    Frames(1);
    return race;
  }
  void Enter(PlayerRace_Manager* race, const char* tag) { race->OnTriggerEnter(Volume(tag)); }
};

TEST_F(PlayerRaceManagerTest, LapsCountOnlyWhileTheLapLineIsArmed) {
  struct Case {
    std::vector<const char*> volumes;
    int lap;
    std::string label;
    int banners, finishes;
  };
  // "lapbool" arms the lap line and "lapbooltwo" disarms it. With three laps, one arming and three
  // crossings go 1 to 2, 2 to 3 with the final-lap banner, then finish with the lap still at 3.
  const Case cases[] = {
      {{"Lapcheck"}, 1, "Laps:1/3", 0, 0},  // never armed
      {{"lapbool", "Lapcheck"}, 2, "Laps:2/3", 0, 0},
      {{"lapbool", "lapbooltwo", "Lapcheck"}, 1, "Laps:1/3", 0, 0},            // disarmed again
      {{"lapbool", "Lapcheck", "Lapcheck"}, 3, "Laps:3/3", 1, 0},              // stays armed: final lap
      {{"lapbool", "Lapcheck", "Lapcheck", "Lapcheck"}, 3, "Laps:3/3", 1, 1},  // race over, label kept
  };
  for (const Case& c : cases) {
    // The level manager serves all the cases, so what the previous one recorded must be cleared;
    // the truck is built anew.
    level->finalLapBanners = 0;
    level->finishRoutinePositions.clear();
    PlayerRace_Manager* race = StartedTruck(3, 0);
    EXPECT_EQ(Label(level->links.Laps), "Laps:1/3");
    for (const char* tag : c.volumes) Enter(race, tag);
    SCOPED_TRACE(std::to_string(c.volumes.size()) + " volumes");
    EXPECT_EQ(race->lap, c.lap);
    EXPECT_EQ(Label(level->links.Laps), c.label);
    EXPECT_EQ(level->finalLapBanners, c.banners);
    EXPECT_EQ(static_cast<int>(level->finishRoutinePositions.size()), c.finishes);
    EXPECT_EQ(race->RaceFinish, c.finishes > 0);
    EXPECT_EQ(race->lapcompleted, c.finishes > 0);
    EXPECT_EQ(race->Rc_Controller->canControl, c.finishes == 0);
    Destroy(&race->gameObject());
    Frames(1);
  }
}

TEST_F(PlayerRaceManagerTest, CountedLapsShowTheMarkersAgainAndTheFinishFreezesTheOthers) {
  GameObject* marker = Hidden("marker");
  record->playerposSystem = {marker};
  PlayerRace_Manager* race = StartedTruck(2, 0);
  race->carPos->position = 2;
  Enter(race, "lapbool");
  Enter(race, "Lapcheck");
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(level->bestTimes, 1);
  // Hidden again by hand, so that a finishing crossing that showed the markers would be noticed.
  marker->SetActive(false);
  Enter(race, "Lapcheck");  // ends the race: markers stay as they are
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(level->finishRoutinePositions, std::vector<int>{2});
  EXPECT_EQ(level->freezes, 1);
}

TEST_F(PlayerRaceManagerTest, CheckpointLabelsAndTheLastCheckpointEndTheRace) {
  // A checkpoint adds checkPointtimer to checkstarttime: 30 + 12 = 42. The timer component is
  // disabled in the fixture, so its own clock does not disturb the sum.
  timer->checkstarttime = 30;
  timer->checkPointtimer = 12;
  PlayerRace_Manager* race = StartedTruck(0, 2);
  EXPECT_EQ(Label(level->links.checkpoints), "Check Points :0/2");
  Enter(race, "RaceCheckPoints");
  EXPECT_EQ(Label(level->links.checkpoints), "Check Points: 1/2");
  EXPECT_FLOAT_EQ(timer->checkstarttime, 42);
  EXPECT_TRUE(level->finishRoutinePositions.empty());
  Enter(race, "RaceCheckPoints");
  EXPECT_EQ(Label(level->links.checkpoints), "Check Points: 2/2");
  EXPECT_EQ(level->finishRoutinePositions.size(), 1u);
  EXPECT_FALSE(race->Rc_Controller->canControl);
  EXPECT_FALSE(race->RaceFinish);  // not set on this path
}

TEST_F(PlayerRaceManagerTest, FinishLineHandsOverEveryTimeItIsReached) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  Enter(race, "FinishLine");
  // The second entry is not ignored: it starts another finish routine and another freeze.
  Enter(race, "FinishLine");
  EXPECT_TRUE(race->RaceFinish);
  EXPECT_EQ(level->finishRoutinePositions.size(), 2u);
  EXPECT_EQ(level->freezes, 2);
}

TEST_F(PlayerRaceManagerTest, AFullNitroChargeRunsAHundredStepsThenGivesEverythingBack) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  VehicleController& truck = *race->Rc_Controller;
  // Copied before the boost, because the routine changes the controller's own fields and must
  // restore exactly these values.
  float torque = truck.engineTorque, cap = truck.maxspeed;
  EXPECT_EQ(race->nos, 3);
  EXPECT_FLOAT_EQ(level->links.carNos->value(), 3);
  // The routine runs up to its first wait inside this call, so the checks below need no frame. It
  // is started on the level manager and not on the truck.
  level->StartCoroutine(race->CheckNitro());
  EXPECT_EQ(race->nos, 2);
  EXPECT_FLOAT_EQ(truck.engineTorque, torque + 1000);
  EXPECT_FLOAT_EQ(truck.maxspeed, cap + 60);
  EXPECT_TRUE(level->Noson);
  EXPECT_EQ(level->links.playermissileSound->clip(), race->nossound);
  Frames(4);
  EXPECT_TRUE(race->nitro->activeSelf());
  EXPECT_TRUE(level->links.SpeedEffect->activeSelf());
  EXPECT_FALSE(level->links.Nos->interactable);
  // 144 frames have run by now, or 2.88 s, and the boost must still be on; after 244 it must be
  // over.
  Frames(140);  // 2.9 s: a charge lasts at least 3 s
  EXPECT_TRUE(level->Noson);
  Frames(100);
  EXPECT_FALSE(level->Noson);
  // A hundred steps of 0.01 take the slider from 3 to 2. The range leaves room for rounding in the
  // repeated subtraction.
  EXPECT_LE(level->links.carNos->value(), 2.0f);
  EXPECT_GT(level->links.carNos->value(), 1.98f);
  EXPECT_FLOAT_EQ(truck.engineTorque, torque);
  EXPECT_FLOAT_EQ(truck.maxspeed, cap);
  EXPECT_FALSE(race->nitro->activeSelf());
  EXPECT_FALSE(level->links.nosEffect->activeSelf());
  EXPECT_TRUE(level->links.Nos->interactable);
}

TEST_F(PlayerRaceManagerTest, TheLastChargeHidesTheNitroHint) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  // The start set the count and the slider to 3, so both have to be lowered to stand for one
  // remaining charge.
  race->nos = 1;
  level->links.carNos->SetValue(1);
  level->links.Nostexttag->SetActive(true);
  level->StartCoroutine(race->CheckNitro());
  Frames(220);
  EXPECT_FALSE(level->Noson);
  EXPECT_EQ(race->nos, 0);
  EXPECT_FALSE(level->links.Nostexttag->activeSelf());
  EXPECT_FALSE(level->links.Nos->interactable);
}

TEST_F(PlayerRaceManagerTest, NitroPickedUpDuringABoostEndsItWithThreeCharges) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  float torque = race->Rc_Controller->engineTorque;
  level->StartCoroutine(race->CheckNitro());
  Frames(20);
  Collider& pickup = Volume("Nitro");
  race->OnTriggerEnter(pickup);
  EXPECT_FALSE(pickup.gameObject().activeSelf());
  EXPECT_TRUE(level->links.Nostexttag->activeSelf());
  Frames(3);
  EXPECT_FALSE(level->Noson);
  EXPECT_EQ(race->nos, 3);
  // The pick-up refills the slider to 3 and the running routine still takes one step: 3 - 0.01 =
  // 2.99.
  EXPECT_FLOAT_EQ(level->links.carNos->value(), 2.99f);  // that step's own run-down
  EXPECT_TRUE(level->links.Nos->interactable);
  EXPECT_FLOAT_EQ(race->Rc_Controller->engineTorque, torque);
  // 993 frames after the pick-up are 19.86 s, still hidden; 1013 frames are 20.26 s.
  Frames(990);
  EXPECT_FALSE(pickup.gameObject().activeSelf());
  Frames(20);  // 20 s after the pick-up it is back
  EXPECT_TRUE(pickup.gameObject().activeSelf());
}

TEST_F(PlayerRaceManagerTest, ABoostOutlivingItsTruckStopsAndLetsTheCameraBackIn) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  level->StartCoroutine(race->CheckNitro());
  Frames(5);
  // The routine belongs to the level manager and keeps running, so it has to notice that the truck
  // is gone and clear Noson itself.
  Destroy(&race->gameObject());
  Frames(5);
  EXPECT_FALSE(level->Noson);
}

TEST_F(PlayerRaceManagerTest, ResetGoesAboveTheNearestPointAndAnEquallyNearLaterPointNeverWins) {
  GameObject* group = GameObject::Create("Player_ResetSpawnPoint");  // the group itself is no reset point
  auto point = [&](const glm::vec3& at, float yaw, Transform* parent) {
    GameObject* p = GameObject::Create("point", parent);
    p->transform().SetPosition(at);
    p->transform().SetEulerAngles({10, yaw, 5});
    return &p->transform();
  };
  Transform* far = point({40, 0, 0}, 0, &group->transform());
  Transform* first = point({0, 0, 10}, 90, &group->transform());
  // Both this point and its parent are 10 units from the truck at the origin. The earlier one in
  // the path must win, so the nearest-point search may replace its choice only for a strictly
  // smaller distance.
  Transform* tie = point({10, 0, 0}, 180, first);  // nested: listed right after its parent
  PlayerRace_Manager* race = StartedTruck(0, 0);
  race->PathGroup = &group->transform();
  race->GetPathPoints();
  EXPECT_EQ(race->path, (std::vector<Transform*>{far, first, tie}));
  Frames(1);
  EXPECT_EQ(race->bestTarget, first);
  race->CarResetBtn_Click();
  // The reset lands 3 units above the point, (0, 0, 10) becoming (0, 3, 10). It keeps the yaw of
  // 90 and drops the point's tilt of 10 and 5 degrees, so the truck stands level.
  EXPECT_NEAR(glm::distance(race->transform().position(), glm::vec3(0, 3, 10)), 0, 1e-4f);
  glm::vec3 angles = race->transform().eulerAngles();
  EXPECT_NEAR(angles.x, 0, 1e-3f);
  EXPECT_NEAR(angles.y, 90, 1e-3f);
  EXPECT_NEAR(angles.z, 0, 1e-3f);
}

TEST_F(PlayerRaceManagerTest, HitsOnEnemiesAndFencesThrowSparksAlongTheContactNormalForHalfASecond) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  int made = 0;
  // Metal_effect is a factory called once per spark effect, which lets the test count them: one
  // each for "Enemy" and "Fence", none for "Ground".
  race->Metal_effect = [&made] {
    ++made;
    return GameObject::Create("Metal_effect");
  };
  for (const char* tag : {"Enemy", "Fence", "Ground"}) {
    GameObject* other = GameObject::Create(tag);
    other->SetTag(tag);
    Collision hit;
    hit.gameObject = other;
    hit.contacts = {ContactPoint{{1, 2, 3}, {1, 0, 0}}};
    race->OnCollisionEnter(hit);
  }
  EXPECT_EQ(made, 2);
  // Both effects come from the same contact, so it does not matter which one Find returns.
  Ref<GameObject> sparks = engine.Find("Metal_effect");
  ASSERT_TRUE(sparks);
  EXPECT_NEAR(glm::distance(sparks->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(sparks->transform().up(), glm::vec3(1, 0, 0)), 0, 1e-5f);
  // 0.4 s, then 0.6 s after ten more frames, around the half-second lifetime.
  Frames(20);
  EXPECT_TRUE(sparks);
  Frames(10);
  EXPECT_FALSE(sparks);
}

TEST_F(PlayerRaceManagerTest, HidesItsOwnPositionLabelOnceAMarkerWasPassed) {
  PlayerRace_Manager* race = StartedTruck(0, 0);
  GameObject* label = GameObject::Create("postionText", &race->transform());
  race->carPos->postionText = label->AddComponent<TextMesh>();
  Frames(1);
  EXPECT_TRUE(label->activeSelf());
  race->carPos->hidepositiontext = true;
  Frames(1);
  EXPECT_FALSE(label->activeSelf());
}

TEST_F(PlayerRaceManagerTest, StartReadsThePlayerNameAndDisabletextClearsTheAlert) {
  PlayerPrefs::SetString("playername", "Ana");
  level->links.alertmsg->SetText("Wrong way");
  PlayerRace_Manager* race = StartedTruck(0, 0);
  race->Disabletext();
  EXPECT_EQ(Label(level->links.alertmsg), "");
  EXPECT_EQ(race->playerName, "Ana");
}

TEST_F(PlayerRaceManagerTest, AStoredNameIsCutToTheEightCharactersTheEntryTakes) {
  // The accented first letter takes two bytes in UTF-8, so the expected name is eight characters
  // but nine bytes. Cutting at eight bytes would lose the final O. The long tail of over a million
  // letters must be dropped.
  PlayerPrefs::SetString("playername", "\xC3\x89MILIANO" + std::string(1 << 20, 'X'));
  EXPECT_EQ(StartedTruck(3, 0)->playerName, "\xC3\x89MILIANO");
}

}  // namespace
}  // namespace tf::test
