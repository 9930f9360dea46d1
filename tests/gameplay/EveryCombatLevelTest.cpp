// Every combat level played by the autopilot to its result, and the combat
// rules that need the real scene: the lap win by destroying every computer
// truck and the checks on stored equipment.
#include <algorithm>
#include <string>
#include <vector>

#include "RaceScene.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tracking/CarPositioning.h"
#include "vehicles/PlayerManager.h"
#include "weapons/GunScript.h"

namespace tf::test {
namespace {

constexpr float kLongestLevel = 330;  // s of game time any combat level may take

enum class Kit { Starter, AutomaticGun };
enum class Outcome { Won, Placed, NoPlacing, Destroyed };

struct CombatCase {
  int level;
  Kit kit;
  Outcome outcome;
};

// What the autopilot, firing what the truck carries, makes of every combat
// level. The starter kit is what a new player has (the manual gun and its
// first ammunition); the automatic gun is what the shop sells next. Target
// duels set up no weapons and rank nobody, so they end without a placing;
// the armed lap races hand out the missile button alone.
const CombatCase kCases[] = {
    {36, Kit::AutomaticGun, Outcome::Won},  {37, Kit::Starter, Outcome::Won},
    {38, Kit::Starter, Outcome::NoPlacing}, {39, Kit::Starter, Outcome::Won},
    {40, Kit::Starter, Outcome::Placed},    {41, Kit::AutomaticGun, Outcome::Won},
    {42, Kit::AutomaticGun, Outcome::Won},  {43, Kit::AutomaticGun, Outcome::Won},
    {44, Kit::AutomaticGun, Outcome::Won},  {45, Kit::Starter, Outcome::Placed},
    {46, Kit::Starter, Outcome::Destroyed}, {47, Kit::AutomaticGun, Outcome::Won},
    {48, Kit::Starter, Outcome::Placed},    {49, Kit::AutomaticGun, Outcome::Placed},
    {50, Kit::Starter, Outcome::Placed},    {51, Kit::AutomaticGun, Outcome::Won},
};

constexpr int kCash = 1000;

// The stored choices of a combat level and the kit the truck carries.
void StoreCombatChoice(int level, Kit kit) {
  PlayerPrefs::SetString("Race", "combatlevel");
  PlayerPrefs::SetInt("currentlevel", level);
  PlayerPrefs::SetInt("autocontroller", 1);
  PlayerPrefs::SetInt("cash", kCash);
  PlayerPrefs::SetInt("Combatlevels", level - 35);  // this level is the frontier
  if (kit == Kit::AutomaticGun) {
    PlayerPrefs::SetInt("autogun", 1);
    PlayerPrefs::SetInt("manualgun", 0);
    PlayerPrefs::SetInt("autogunBullets", 300);
  }
}

class EveryCombatLevel : public RaceScene, public ::testing::WithParamInterface<CombatCase> {
 protected:
  std::string Label(const char* name) const {
    GameObject* object = engine->Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "";
  }
};

std::string NameOf(const ::testing::TestParamInfo<CombatCase>& info) {
  return "level" + std::to_string(info.param.level);
}

// Played by the autopilot and its trigger finger from the countdown to the
// result or failure screen; the stored cash and combat counter show what the
// level paid and unlocked.
TEST_P(EveryCombatLevel, IsPlayedToItsResult) {
  const CombatCase c = GetParam();
  StoreCombatChoice(c.level, c.kit);
  LoadStored();
  const int price = gm()->CurrentLevelData()->racePrice;
  const int opponents = gm()->CurrentLevelData()->TotalEnemies;
  RunFor(4.5f);
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return Visible("raceFinishscreen"); }, kLongestLevel))
      << "no result within " << kLongestLevel << " s";
  RunFor(4);
  const bool destroyed = Visible("_missionlose");
  EXPECT_EQ(destroyed, c.outcome == Outcome::Destroyed);
  const bool won = c.outcome == Outcome::Won;
  EXPECT_EQ(Label("playerPositionTxt"), won ? "IST" : "");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), won ? kCash + price + 100 : kCash);
  const int frontier = c.level - 35;
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), won ? (c.level == 51 ? 16 : frontier + 1) : frontier);
  if (won) {
    EXPECT_EQ(gm()->racePriceValue->text(), std::to_string(price));
    EXPECT_EQ(gm()->totallevelmoney->text(), std::to_string(price + 100));
  }
  if (c.outcome == Outcome::Won || c.outcome == Outcome::Placed) {
    EXPECT_EQ(Label("missionEndDetails"), "Enemy Down        " + std::to_string(GManger::enemyDown));
  }
  EXPECT_LE(GManger::enemyDown, opponents);
}

INSTANTIATE_TEST_SUITE_P(Combat, EveryCombatLevel, ::testing::ValuesIn(kCases), NameOf);

class CombatLevelRules : public RaceScene {};

// A lap race ends at the next lap line once every computer truck is destroyed.
TEST_F(CombatLevelRules, LapRaceIsWonByDestroyingEveryComputerTruck) {
  StoreCombatChoice(43, Kit::AutomaticGun);
  LoadStored();
  const LevelData& level = *gm()->CurrentLevelData();
  const int fullRace = level.laps * static_cast<int>(level.playerposSystem.size());
  RunFor(4.5f);
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return gm()->playermanager && gm()->playermanager->RaceFinish; }, kLongestLevel));
  EXPECT_TRUE(gm()->Totalenemy.empty());
  // Ended at a lap line before the distance was done.
  EXPECT_LE(gm()->playermanager->lap, level.laps);
  EXPECT_LT(gm()->playermanager->carPos->CarPos, fullRace);
  ASSERT_TRUE(RunUntil([&] { return Visible("raceFinishscreen"); }, 10));
  EXPECT_EQ(gm()->playerPositionTxt->text(), "IST");
}

// Odd stored equipment gets one log line each and a sound default; a new
// player is granted the manual gun and its first ammunition.
TEST_F(CombatLevelRules, StoredEquipmentIsCheckedAndDefaulted) {
  std::vector<std::string> lines;
  SetLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  PlayerPrefs::SetString("Race", "combatlevel");
  PlayerPrefs::SetInt("currentlevel", 36);
  PlayerPrefs::SetInt("autocontroller", 1);
  LoadStored();
  PlayerManager* player = gm()->playermanager.get();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->ManualGun);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgun"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), 150);
  EXPECT_EQ(PlayerPrefs::GetInt("missiles"), 10);
  EXPECT_TRUE(lines.empty());

  PlayerPrefs::SetInt("selectedCombatCar", 99);
  PlayerPrefs::SetInt("autogun", 7);
  PlayerPrefs::SetInt("manualgunBullets", -5);
  LoadStored();
  RunFor(6);  // past the countdown, where the ammunition is read
  player = gm()->playermanager.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(gm()->currentvehicle->GetComponent<PlayerManager>(), player);
  EXPECT_FALSE(player->AutomaticGun);
  EXPECT_EQ(player->gunscript->manualbullets, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), 0);
  SetLogSink(nullptr);
  auto logged = [&lines](const char* text) {
    return std::count_if(lines.begin(), lines.end(),
                         [text](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(logged("selectedCombatCar 99"), 1);
  EXPECT_EQ(logged("autogun = 7"), 1);
  EXPECT_EQ(logged("manualgunBullets = -5"), 1);
}

}  // namespace
}  // namespace tf::test
