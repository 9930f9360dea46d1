#include <string>
#include <vector>

#include "RaceScene.h"
#include "gameplay/LevelData.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf::test {
namespace {

constexpr float kLongestRace = 300;   // s of game time
constexpr float kStillWithin = 0.3f;  // m a frozen truck may settle

std::string Label(const Ref<Text>& label) { return label ? label->text() : "<none>"; }

std::vector<glm::vec3> TruckPositions(const GManger& gm) {
  std::vector<glm::vec3> out;
  for (const Ref<GameObject>& truck : gm.Totalenemy)
    out.push_back(truck->GetComponent<Rigidbody>()->worldCenterOfMass());
  return out;
}

void ExpectStoodStill(const std::vector<glm::vec3>& before, const GManger& gm, const char* when) {
  const std::vector<glm::vec3> after = TruckPositions(gm);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_LT(glm::length(after[i] - before[i]), kStillWithin)
        << when << ": computer truck " << i << " moved from y " << before[i].y << " to y " << after[i].y;
}

class RaceResult : public RaceScene {
 protected:
  // Loads `level`, lets the autopilot drive the player's truck over the line
  // and returns the race clock as it read there.
  std::string DriveOverTheLine(int level) {
    Load(level);
    RunFor(4.5f);
    Autopilot();
    GManger* manager = gm();
    EXPECT_TRUE(RunUntil([&] { return manager->racemanager->RaceFinish; }, kLongestRace)) << "level " << level;
    return manager->lapTime_manager->rawfinal;
  }
};

// A computer truck that finishes first is frozen 2 s later and stands; the
// rest are frozen where they are when the player finishes.
TEST_F(RaceResult, FrozenComputerTrucksStandWhereTheyWereFrozen) {
  Load(5);
  RunFor(4.5f);
  GManger* manager = gm();
  ASSERT_TRUE(RunUntil([&] { return !manager->playerNames.empty(); }, kLongestRace)) << "no computer truck finished";
  RunFor(2.1f);
  const std::vector<glm::vec3> first = TruckPositions(*manager);
  const size_t leader = [&] {
    for (size_t i = 0; i < manager->Totalenemy.size(); ++i)
      if (manager->Totalenemy[i]->GetComponent<EnemyRace_Manager>()->enemyName == manager->playerNames.front())
        return i;
    return size_t{0};
  }();
  RunFor(10);
  const glm::vec3 moved = TruckPositions(*manager)[leader] - first[leader];
  EXPECT_LT(glm::length(moved), kStillWithin)
      << "the first finisher glided " << moved.x << ", " << moved.y << ", " << moved.z;

  DriveOverTheLine(5);
  manager = gm();
  const std::vector<glm::vec3> atFinish = TruckPositions(*manager);
  RunFor(10);
  ExpectStoodStill(atFinish, *manager, "after the player's finish");
}

// The result screen opens 7 s after the finish; it shows the time at which
// the truck crossed the line, not the clock that ran on.
TEST_F(RaceResult, ResultShowsTheTimeTheTruckCrossedTheLine) {
  const std::string crossed = DriveOverTheLine(0);
  GManger* manager = gm();
  ASSERT_TRUE(RunUntil([&] { return Visible("raceFinishscreen"); }, 15));
  ASSERT_EQ(Label(manager->playerPositionTxt), "1ST");
  EXPECT_EQ(Label(manager->MinuteBox[0]), crossed) << "the clock reads " << manager->lapTime_manager->rawfinal;
}

// A trail race is placed by the order of arrival. First over the line, the
// player sees the win and the time the truck crossed the line, is paid and the
// next sprint level opens; the next-level button plays it.
TEST_F(RaceResult, TrailRaceFinishedFirstIsShownPaidAndOpensTheNextLevel) {
  PlayerPrefs::SetInt("cash", 1000);
  PlayerPrefs::SetInt("RaceStartFinsih", 4);
  const std::string crossed = DriveOverTheLine(4);
  GManger* manager = gm();
  ASSERT_TRUE(RunUntil([&] { return Visible("FinishButtons"); }, 15));
  EXPECT_EQ(Label(manager->playerPositionTxt), "1ST");
  ASSERT_FALSE(manager->MinuteBox.empty());
  EXPECT_EQ(Label(manager->MinuteBox[0]), crossed) << "the clock went on to " << manager->lapTime_manager->rawfinal;
  EXPECT_NE(manager->lapTime_manager->rawfinal, crossed);
  const int price = manager->CurrentLevelData()->racePrice;
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000 + price + 60);
  EXPECT_EQ(PlayerPrefs::GetInt("RaceStartFinsih"), 5);
  ASSERT_TRUE(Visible("nextRacebutton"));
  manager->NextLevel();
  RunFor(2 * kFrame);
  EXPECT_EQ(gm()->currentlevel, 5);
}

// Behind the computer trucks a trail race is a loss with its place: the loss
// pay-out, no placing, no counter and no next-level button.
TEST_F(RaceResult, TrailRaceReachedLastIsALossWithItsPlace) {
  PlayerPrefs::SetInt("cash", 1000);
  PlayerPrefs::SetInt("RaceStartFinsih", 4);
  Load(4);
  GManger* manager = gm();
  const size_t opponents = manager->Totalenemy.size();
  ASSERT_TRUE(RunUntil([&] { return manager->playerNames.size() == opponents; }, kLongestRace));
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return Visible("FinishButtons"); }, kLongestRace));
  EXPECT_EQ(manager->racemanager->carPos->place, static_cast<int>(opponents) + 1);
  EXPECT_EQ(Label(manager->playerPositionTxt), "");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000 + manager->CurrentLevelData()->racePrice - 380);
  EXPECT_EQ(PlayerPrefs::GetInt("RaceStartFinsih"), 4);
  EXPECT_FALSE(Visible("nextRacebutton"));
}

// However the button is reached, a level the player has not opened is not
// played: the menu opens instead.
TEST_F(RaceResult, NextLevelButtonNeverPlaysALockedLevel) {
  struct Case {
    int level;
    const char* counter;
    int unlocked;
  } cases[] = {{4, "RaceStartFinsih", 4}, {20, "RaceLapsmode", 2}, {30, "RaceCheckPointsmode", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PlayerPrefs::SetInt(c.counter, c.unlocked);
    Load(c.level);
    gm()->NextLevel();
    RunFor(2 * kFrame);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
    EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), c.level);
  }
}

}  // namespace
}  // namespace tf::test
