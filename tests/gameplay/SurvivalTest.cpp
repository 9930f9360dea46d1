// Survival levels on the real scene: the length of each stage across reloads,
// restarts and menu visits, the respawn requests, the end of a stage, and
// both survival levels played by the autopilot through a stage and its loss.
#include <set>
#include <string>

#include "RaceScene.h"
#include "gameplay/LevelData.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"

namespace tf::test {
namespace {

constexpr int kSurvivalLevels[] = {41, 47};
constexpr float kCountdown = 4.55f;  // s from the load to just after the kind set-up

class Survival : public RaceScene {
 protected:
  Survival() {
    LevelData::survivallevel_counter = 0;
    GManger::survivalCounterOfStoredTime = -1;
  }
  ~Survival() override { LevelData::survivallevel_counter = 0; }

  void StoreChoice(int level) {
    PlayerPrefs::SetString("Race", "combatlevel");
    PlayerPrefs::SetInt("currentlevel", level);
    PlayerPrefs::SetInt("autocontroller", 1);
    PlayerPrefs::SetInt("Combatlevels", level - 35);
    PlayerPrefs::SetInt("cash", 1000);
  }
  // Loads the stored level and runs to the stage's start.
  void StartStage() {
    LoadStored();
    RunFor(kCountdown);
  }
  float Countdown() const { return gm()->lapTime_manager->checkstarttime; }
  std::string Label(const char* name) const {
    GameObject* object = engine->Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "";
  }
  int LevelTime() const { return gm()->CurrentLevelData()->survivallevelTime; }
};

// How each way into a survival level sets the stage's length, from the
// level's own time L: stored "survialTime" and the countdown agree.
TEST_F(Survival, StageLengthFollowsTheRun) {
  enum class Way { ProgramStart, NextStage, Restart, FromMenu };
  struct Step {
    Way way;
    int extra;  // s above L
    int stage;
  };
  const Step steps[] = {{Way::ProgramStart, 0, 1}, {Way::NextStage, 60, 2}, {Way::NextStage, 120, 3},
                        {Way::Restart, 120, 3},    {Way::FromMenu, 0, 1},   {Way::NextStage, 60, 2}};
  StoreChoice(41);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.extra);
    if (step.way == Way::NextStage) gm()->survivalNextLevel();
    if (step.way == Way::FromMenu) PlayerPrefs::DeleteKey("survialTime");  // as every menu start does
    StartStage();
    const int expected = LevelTime() + step.extra;
    EXPECT_EQ(PlayerPrefs::GetInt("survialTime"), expected);
    EXPECT_NEAR(Countdown(), expected, 0.1f);
    EXPECT_EQ(gm()->SurvivalStage(), step.stage);
    EXPECT_TRUE(Visible("checkpointtime"));
    EXPECT_TRUE(Visible("playerhealth"));
    EXPECT_TRUE(Visible("enemykilled"));
  }
}

// Two trucks destroyed within a second both come back, each on its own
// spawn point and route, armed and driving; a taken spawn point holds its
// truck back; none comes back after the stage.
TEST_F(Survival, EachRespawnRequestBringsBackItsOwnTruck) {
  StoreChoice(41);
  StartStage();
  RunFor(3);  // the first trucks off their spawn points
  const LevelData& level = *gm()->CurrentLevelData();
  const size_t start = gm()->Totalenemy.size();
  gm()->SetdestroycarNumber(2);
  RunFor(0.5f);
  gm()->SetdestroycarNumber(0);
  RunFor(1.2f);
  ASSERT_EQ(gm()->Totalenemy.size(), start + 2);
  for (size_t k = 0; k < 2; ++k) {
    GameObject& truck = *gm()->Totalenemy[start + k];
    const int n = k == 0 ? 2 : 0;
    auto* enemy = truck.GetComponent<EnemyManager>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Carnumber, n + 1);
    EXPECT_LT(glm::length(truck.transform().position() - level.EnemySpawnpoint[static_cast<size_t>(n)]->position()), 3);
    EXPECT_TRUE(truck.GetComponent<VehicleController>()->canControl);
    EXPECT_TRUE(enemy->Weapons->activeSelf());
    EXPECT_TRUE(enemy->enemy_Healthpnl->activeSelf());
    EXPECT_EQ(enemy->enemyposSystem, level.enemypos[static_cast<size_t>(n)].enemypossytem);
  }
  // A truck on the spawn point holds the respawn back until it leaves.
  GameObject& player = *gm()->currentvehicle;
  const glm::vec3 playerAt = player.transform().position();
  player.transform().SetPosition(level.EnemySpawnpoint[3]->position());
  gm()->SetdestroycarNumber(3);
  RunFor(2.2f);
  EXPECT_EQ(gm()->Totalenemy.size(), start + 2);
  player.transform().SetPosition(playerAt);
  RunFor(1.1f);
  ASSERT_EQ(gm()->Totalenemy.size(), start + 3);
  EXPECT_EQ(gm()->Totalenemy.back()->GetComponent<EnemyManager>()->Carnumber, 4);

  gm()->SetdestroycarNumber(1);
  gm()->CombatLevelFinish();
  RunFor(1.5f);
  EXPECT_EQ(gm()->Totalenemy.size(), start + 3);
  // An index the level does not have is refused, not a crash.
  gm()->SpownEnemySurvialCar(9);
  EXPECT_EQ(gm()->Totalenemy.size(), start + 3);
}

// The countdown running out after the player's truck was destroyed changes
// nothing: the failure screen comes, not the survived stage.
TEST_F(Survival, StageEndAfterThePlayerWasDestroyedDoesNothing) {
  StoreChoice(47);
  StartStage();
  PlayerManager& player = *gm()->playermanager;
  player.Damage(500);
  ASSERT_TRUE(player.die);
  gm()->CombatLevelFinish();
  EXPECT_FALSE(gm()->Totalenemy.empty());
  for (const Ref<GameObject>& truck : gm()->Totalenemy)
    EXPECT_TRUE(truck->GetComponent<VehicleController>()->canControl);
  RunFor(7);
  EXPECT_TRUE(Visible("_missionlose"));
  EXPECT_FALSE(Visible("survivalScreen"));
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), 47 - 35);
}

class SurvivalPlayed : public Survival, public ::testing::WithParamInterface<int> {
 protected:
  // The autopilot with the automatic gun, from the stage's start.
  void PlayWithAutomaticGun() {
    PlayerPrefs::SetInt("autogun", 1);
    PlayerPrefs::SetInt("manualgun", 0);
    PlayerPrefs::SetInt("autogunBullets", 400);
    StartStage();
    Autopilot();
  }
};

std::string LevelName(const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); }

// A whole stage held out with kills and trucks brought back, its screen and
// pay, and the next stage a minute longer.
TEST_P(SurvivalPlayed, StageIsSurvivedAndTheNextIsLonger) {
  const int levelNumber = GetParam();
  StoreChoice(levelNumber);
  PlayWithAutomaticGun();
  const int length = LevelTime();
  const int price = gm()->CurrentLevelData()->survivalStagePrice;
  std::set<GameObject*> trucks;
  for (const Ref<GameObject>& truck : gm()->Totalenemy) trucks.insert(truck.get());
  const size_t spawned = trucks.size();
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const Ref<GameObject>& truck : gm()->Totalenemy) trucks.insert(truck.get());
        return Visible("survivalScreen");
      },
      length + 5.0f));
  EXPECT_GE(GManger::enemyDown, 1);
  EXPECT_GE(trucks.size() - spawned, 1u) << "no truck was brought back";
  EXPECT_EQ(Label("survivalStageTxt"), "1");
  EXPECT_EQ(Label("survivalTimeTxt"), "0" + std::to_string(length / 60) + ":" + std::to_string(length % 60));
  EXPECT_EQ(Label("survivalKillsTxt"), std::to_string(GManger::enemyDown));
  EXPECT_EQ(Label("survivalRewardTxt"), std::to_string(price));
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000 + price);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), levelNumber - 34);
  EXPECT_EQ(PlayerPrefs::GetInt("survialTime"), length);
  EXPECT_FALSE(Visible("_missionlose"));
  EXPECT_FALSE(Visible("raceFinishscreen")) << "a lap line ended the stage";
  EXPECT_FALSE(gm()->currentvehicle->GetComponent<VehicleController>()->canControl);

  gm()->NextSurvivalStage();
  RunFor(kCountdown);
  EXPECT_EQ(PlayerPrefs::GetInt("survialTime"), length + 60);
  EXPECT_NEAR(Countdown(), length + 60, 0.1f);
  EXPECT_EQ(GManger::enemyDown, 0);
  EXPECT_FALSE(Visible("survivalScreen"));
}

// Without ammunition the hunters win: the truck is destroyed, the failure
// screen says so, and the stage pays and opens nothing.
TEST_P(SurvivalPlayed, StageIsLostWhenTheTruckIsDestroyed) {
  const int levelNumber = GetParam();
  StoreChoice(levelNumber);
  PlayerPrefs::SetInt("manualgun", 1);
  PlayerPrefs::SetInt("manualgunBullets", 0);
  StartStage();
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return Visible("_missionlose"); }, LevelTime() + 5.0f)) << "survived unarmed";
  EXPECT_TRUE(gm()->playermanager->die);
  EXPECT_FALSE(Visible("survivalScreen"));
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), levelNumber - 35);
  EXPECT_EQ(PlayerPrefs::GetInt("survialTime"), LevelTime());
}

INSTANTIATE_TEST_SUITE_P(Levels, SurvivalPlayed, ::testing::ValuesIn(kSurvivalLevels), LevelName);

}  // namespace
}  // namespace tf::test
