#include <gtest/gtest.h>

#include "RaceTruckScene.h"
#include "platform/render/Material.h"

namespace tf::test {
namespace {

using EnemyRaceManagerTest = RaceTruckScene;

TEST(EngineTierTest, LevelNumberPicksTheTorqueAndSpeedEntries) {
  struct Case {
    int level, torque, speed;
  };
  // An index of -1 means no entry applies, as from level 36 on. The cases sit on both sides of the
  // steps, for example 12 and 13, or 20 and 21.
  const Case cases[] = {{-3, 0, 0}, {0, 0, 0},  {8, 0, 0},  {9, 2, 1},    {12, 2, 1},  {13, 3, 1},
                        {18, 3, 1}, {19, 0, 0}, {20, 0, 0}, {21, 1, 0},   {23, 1, 0},  {24, 2, 1},
                        {26, 3, 1}, {28, 3, 1}, {29, 0, 0}, {30, 0, 0},   {31, 1, 0},  {32, 1, 0},
                        {33, 2, 1}, {34, 3, 1}, {35, 3, 1}, {36, -1, -1}, {51, -1, -1}};
  for (const Case& c : cases) {
    EngineTier tier = EngineTierForLevel(c.level);
    EXPECT_EQ(tier.torque, c.torque) << "level " << c.level;
    EXPECT_EQ(tier.speed, c.speed) << "level " << c.level;
  }
}

TEST_F(EnemyRaceManagerTest, StartSetsTheLevelsTierOnTheController) {
  struct Case {
    int level;
    float torque, speed;
  };
  // The controller's own values are 1600 N·m and 120 km/h.
  for (Case c : {Case{20, 1000, 90}, Case{21, 1100, 90}, Case{33, 1200, 110}, Case{36, 1600, 120}}) {
    level->links.currentlevel = c.level;
    EnemyRace_Manager* enemy = EnemyTruck("Rusty");
    enemy->Rc_Controller->engineTorque = 1600;
    enemy->Rc_Controller->maxspeed = 120;
    Frames(1);
    EXPECT_FLOAT_EQ(enemy->Rc_Controller->engineTorque, c.torque) << "level " << c.level;
    EXPECT_FLOAT_EQ(enemy->Rc_Controller->maxspeed, c.speed) << "level " << c.level;
    Destroy(&enemy->gameObject());
  }
}

TEST_F(EnemyRaceManagerTest, ShortTierArraysAreLoggedNotACrash) {
  level->links.currentlevel = 13;  // wants torqueSpeed[3]
  EnemyRace_Manager* enemy = EnemyTruck("Short");
  enemy->torqueSpeed = {1000, 1100};
  Frames(1);
  // Index 3 lies outside the two entries; 1100 is the last one present.
  EXPECT_FLOAT_EQ(enemy->Rc_Controller->engineTorque, 1100);
}

TEST_F(EnemyRaceManagerTest, SecondLapLineOfATwoLapRaceReportsTheFinishAndFreezesTwoSecondsLater) {
  record->laps = 2;
  EnemyRace_Manager* enemy = EnemyTruck("Boone");
  GameObject* marker = Hidden("marker");
  enemy->enemyposSystem = {marker};
  GameObject* label = GameObject::Create("postionText", &enemy->transform());
  Frames(1);
  enemy->carPos->postionText = label->AddComponent<TextMesh>();
  timer->rawfinal = "01:42";
  // The position changes from 3 to 2 between the crossings, so the report must carry the place
  // held at the finish.
  enemy->carPos->position = 3;
  enemy->OnTriggerEnter(Volume("Lapcheck"));  // no arming needed
  EXPECT_EQ(enemy->lap, 2);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_TRUE(level->reportedNames.empty());
  enemy->carPos->position = 2;
  enemy->OnTriggerEnter(Volume("Lapcheck"));
  // The finishing crossing leaves the lap at 2, the race's lap count, instead of moving on to 3.
  EXPECT_EQ(enemy->lap, 2);
  EXPECT_EQ(level->reportedPositions, std::vector<int>{2});
  EXPECT_EQ(level->reportedNames, std::vector<std::string>{"Boone"});
  EXPECT_FALSE(enemy->Rc_Controller->canControl);
  EXPECT_FALSE(label->activeSelf());
  // 95 frames are 1.9 s and ten more make 2.1 s, on either side of the two-second freeze.
  Frames(95);
  EXPECT_EQ(enemy->Rb->constraints(), RigidbodyConstraints::None);
  Frames(10);
  EXPECT_EQ(enemy->Rb->constraints(), RigidbodyConstraints::FreezePosition);
}

TEST_F(EnemyRaceManagerTest, FinishLineSwitchesTheControllerOffAndReportsAgainOnASecondPass) {
  EnemyRace_Manager* enemy = EnemyTruck("Vance");
  Frames(1);
  enemy->OnTriggerEnter(Volume("FinishLine"));
  enemy->OnTriggerEnter(Volume("FinishLine"));
  EXPECT_FALSE(enemy->Rc_Controller->enabled());
  EXPECT_EQ(level->reportedNames.size(), 2u);
}

TEST_F(EnemyRaceManagerTest, StartClearsTheMudOffItsTyres) {
  EnemyRace_Manager* enemy = EnemyTruck("Kessler");
  enemy->TireMat = std::make_shared<Material>("Tyre");
  // The mud is put on first; otherwise a null texture afterwards would prove nothing.
  enemy->TireMat->SetTexture("_DecalTex", level->links.tireMud);
  Frames(1);
  EXPECT_EQ(enemy->TireMat->GetTexture("_DecalTex"), nullptr);
  EXPECT_EQ(enemy->lap, 1);
}

}  // namespace
}  // namespace tf::test
