// Unlocking a mode or a level for a watched rewarded ad, with the ad
// manager's part played by the stored flags it writes.
#include <string>

#include "MenuFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace tf::test {
namespace {

using RewardUnlock = MenuFixture;

// What the ad manager stores when the rewarded ad pays out.
void AdPaysOut() { PlayerPrefs::SetInt("UnlockModeReward", 1); }

TEST_F(RewardUnlock, AWatchedAdOpensTheNextSprintLevelAtOnce) {
  Start();
  Tap("RaceModeSelection");
  Tap("raceModeFinishPointLocks4");
  ASSERT_TRUE(Visible("showAdButtonLevels"));
  EXPECT_EQ(UiRectOf(Object("showAdButtonLevels")).center(), UiRectOf(Object("raceModeFinishPoint4")).center());
  Tap("showAdButtonLevels");
  // Pressing the offer only stores the request and hides the button. No level opens until the
  // payout flag is stored and a frame has run.
  EXPECT_EQ(PlayerPrefs::GetInt("RewardAdCallDB"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("AdUnlockReward"), 1);
  EXPECT_FALSE(Visible("showAdButtonLevels"));

  AdPaysOut();
  // The running menu picks up the stored flag within one frame, with no reload of the scene.
  Frames();
  EXPECT_EQ(PlayerPrefs::GetInt("RaceStartFinsih"), 2);
  EXPECT_TRUE(Playable("raceModeFinishPoint1"));  // the next level, not the one pressed
  EXPECT_FALSE(Visible("raceModeFinishPointLocks1"));
  EXPECT_FALSE(Playable("raceModeFinishPoint4"));
  // Both flags return to 0, so later frames do not grant the same reward again.
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockModeReward"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AdUnlockReward"), 0);
}

TEST_F(RewardUnlock, ACombatModeRequestOpensTheModeNotARaceLevel) {
  Start();
  // A race level is left selected on purpose. If the grant followed this value, RaceStartFinsih
  // would rise to 2 instead of the combat mode opening.
  PlayerPrefs::SetString("Race", "racelevel");
  Tap("combatlvlcheckBtn");
  EXPECT_TRUE(Visible("combatlockpnl"));
  ASSERT_TRUE(Visible("showAdButtonMode"));
  const Canvas& canvas = *Object("showAdButtonMode").GetComponentInParent<Canvas>();
  const glm::vec2 shift = UiRectOf(Object("combatlvlcheckBtn")).center() -
                          UiRectOf(Object("showAdButtonMode")).center();
  // The distance is measured in pixels; dividing by the canvas scale turns it into the canvas
  // units of the constant, so the check holds at any screen size.
  EXPECT_FLOAT_EQ(shift.x / canvas.scaleFactor(), UnlockWithRewardAd::kModeButtonOffset);
  EXPECT_FLOAT_EQ(shift.y, 0.0f);
  Tap("showAdButtonMode");
  AdPaysOut();
  Frames();
  EXPECT_EQ(PlayerPrefs::GetInt("CombatUnlocked"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("RaceStartFinsih"), 1);
  EXPECT_TRUE(Playable("combatlvlBtn"));
  EXPECT_FALSE(Visible("combatlvlcheckBtn"));
  Seconds(2.1f);
  EXPECT_FALSE(Visible("combatlockpnl"));
}

// Counted from the first press the offer is still there after 4 seconds, which only a restarted
// timer allows. It is gone 3.2 seconds after the second press.
TEST_F(RewardUnlock, ASecondPressMovesTheOfferAndRestartsItsThreeSeconds) {
  Start();
  Tap("RaceModeSelection");
  Tap("raceModeFinishPointLocks2");
  Seconds(2.0f);
  Tap("raceModeFinishPointLocks7");
  EXPECT_EQ(UiRectOf(Object("showAdButtonLevels")).center(), UiRectOf(Object("raceModeFinishPoint7")).center());
  // Level numbers start at 1, so the lock with index 7 stands for level 8.
  EXPECT_EQ(rewardUnlock().levelNumber, 8);
  Seconds(2.0f);
  EXPECT_TRUE(Visible("showAdButtonLevels"));
  Seconds(1.2f);
  EXPECT_FALSE(Visible("showAdButtonLevels"));
}

// Race and combat levels share one numbering. 18 is the last number that raises the sprint counter
// and 19 the first for laps, 35 still belongs to the race lists, and combat takes 36 to 51, its
// sixteen levels. A number outside the range of the stored Race value raises nothing, nor does an
// empty Race value.
TEST_F(RewardUnlock, GrantsFollowTheModeAndTheLevelNumber) {
  const struct {
    const char* race;
    const char* mode;
    int level;
    const char* raisedKey;  // null: nothing is raised
  } cases[] = {
      {"racelevel", "None", 18, "RaceStartFinsih"}, {"racelevel", "None", 19, "RaceLapsmode"},
      {"racelevel", "None", 28, "RaceLapsmode"},    {"racelevel", "None", 35, "RaceCheckPointsmode"},
      {"racelevel", "None", 36, nullptr},           {"racelevel", "", 0, "RaceStartFinsih"},
      {"combatlevel", "None", 36, "Combatlevels"},  {"combatlevel", "None", 51, "Combatlevels"},
      {"combatlevel", "None", 52, nullptr},         {"combatlevel", "None", 35, nullptr},
      {"stuntlevel", "None", 3, "stuntlevel"},      {"", "None", 5, nullptr},
  };
  const char* counters[] = {"RaceStartFinsih", "RaceLapsmode", "RaceCheckPointsmode", "Combatlevels", "stuntlevel"};
  Start();
  for (const auto& c : cases) {
    // Every counter starts each case at 1, so the raised one reads 2 and a grant to a wrong list
    // shows as well.
    for (const char* key : counters) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetString("Race", c.race);
    // The request is written straight into the component in place of taps on a lock. Both "None"
    // and an empty name leave the grant to the level number.
    rewardUnlock().modeLockName = c.mode;
    rewardUnlock().levelNumber = c.level;
    AdPaysOut();
    Frames();
    for (const char* key : counters)
      EXPECT_EQ(PlayerPrefs::GetInt(key), c.raisedKey && std::string(key) == c.raisedKey ? 2 : 1)
          << c.race << " " << c.mode << " " << c.level << ": " << key;
  }
}

TEST_F(RewardUnlock, StuntModeAndStuntLevelRequests) {
  Start();
  // As in the combat test, a level of another mode is left selected, and its counter must stay at
  // 1.
  PlayerPrefs::SetString("Race", "combatlevel");
  Tap("stuntlvlcheckBtn");
  Tap("showAdButtonMode");
  AdPaysOut();
  Frames();
  EXPECT_EQ(PlayerPrefs::GetInt("StuntUnlocked"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), 1);
  EXPECT_TRUE(Playable("stuntlvlBtn"));

  // The second request is made in the same visit, so the finished mode request must not linger:
  // this payout has to raise the stunt level counter.
  Tap("stuntlvlBtn");
  Tap("stuntmodesLocks5");
  Tap("showAdButtonLevels");
  AdPaysOut();
  Frames();
  EXPECT_EQ(PlayerPrefs::GetInt("stuntlevel"), 2);
  EXPECT_TRUE(Playable("stuntmodes1"));
}

}  // namespace
}  // namespace tf::test
