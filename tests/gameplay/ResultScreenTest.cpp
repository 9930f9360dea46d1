// What the result screens tell the player: the standings of every truck with
// labelled times, the cash before and after, a lost level's stopped clock and
// reason, and a rate-us prompt that waits until the result has been read.

#include <string>

#include "RaceScene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf::test {
namespace {

class ResultScreen : public RaceScene {
 protected:
  // What the visible label `name` shows.
  std::string Shown(const std::string& name) const {
    GameObject* object = engine->Find(name.c_str());
    return object ? object->GetComponent<Text>()->text() : "<none>";
  }
};

TEST_F(ResultScreen, ResultShowsStandingsOfEveryTruckAndCashBeforeAndAfter) {
  PlayerPrefs::SetString("playername", "ACE");
  PlayerPrefs::SetInt("cash", 1000);
  Load(0);
  RunFor(4.5f);
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return Visible("finishRewards"); }, 200));
  const std::string finalTime = gm()->lapTime_manager->rawfinal;
  EXPECT_EQ(Shown("StandingsName0"), "ACE") << "the autopilot wins level 0";
  EXPECT_EQ(Shown("StandingsPlace0"), "1");
  EXPECT_EQ(Shown("StandingsTime0"), Shown("MinuteBox0"));
  // The two computer trucks, still on the track, follow without a time.
  for (const std::string row : {"1", "2"}) {
    EXPECT_EQ(Shown("StandingsPlace" + row), std::to_string(std::stoi(row) + 1));
    EXPECT_EQ(Shown("StandingsTime" + row), "--:--");
    EXPECT_FALSE(Shown("StandingsName" + row).empty());
  }
  EXPECT_EQ(Shown("StandingsName3"), "");
  EXPECT_TRUE(Visible("FinalTimeCaption"));
  EXPECT_EQ(Shown("cashBefore"), "1000  \u2192");
  EXPECT_EQ(Shown("cash"), std::to_string(PlayerPrefs::GetInt("cash")));
}

TEST_F(ResultScreen, RatePromptWaitsUntilTheResultHasBeenSeen) {
  PlayerPrefs::SetInt("rated", 0);
  Load(0);  // a level that asks (divisible by 3)
  RunFor(4.5f);
  Autopilot();
  ASSERT_TRUE(RunUntil([&] { return Visible("FinishButtons"); }, 200));
  EXPECT_FALSE(Visible("rateUs")) << "not over the result as it appears";
  RunFor(2.6f);
  EXPECT_TRUE(Visible("rateUs"));
}

TEST_F(ResultScreen, LostLevelStopsTheClockAndSaysWhy) {
  Load(29);  // a checkpoint race
  RunFor(4.6f);
  LapTimeManager* timer = gm()->lapTime_manager;
  timer->checkstarttime = 0.05f;  // about to run out
  RunFor(0.5f);
  ASSERT_TRUE(Visible("_missionlose"));
  const std::string clock = timer->rawtime->text();
  RunFor(3);
  EXPECT_EQ(timer->rawtime->text(), clock) << "the race clock stands still on the lost screen";
  EXPECT_EQ(Shown("MissionLoseText"), "The countdown ran out.");
}

}  // namespace
}  // namespace tf::test
