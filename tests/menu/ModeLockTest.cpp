// When the combat and stunt modes and the whole combat list open.
#include <climits>
#include <string>

#include "MenuFixture.h"
#include "menu/MenuCanvas.h"
#include "platform/store/PlayerPrefs.h"

namespace tf::test {
namespace {

using ModeLocks = MenuFixture;

// Must run before Start(), which reads these values. The first-run marker is stored too, or the
// visit would count as the first one and bring its own starting grant.
void Counters(int sprint, int laps, int checkpoints, int combat) {
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetInt("RaceStartFinsih", sprint);
  PlayerPrefs::SetInt("RaceLapsmode", laps);
  PlayerPrefs::SetInt("RaceCheckPointsmode", checkpoints);
  PlayerPrefs::SetInt("Combatlevels", combat);
}

TEST_F(ModeLocks, CombatModeOpensAtARaceCounterSumOfFive) {
  // 2+1+1 = 4 stays closed and 3+1+1 = 5 opens, whichever list the wins came from. The extreme
  // rows need a sum wider than int: twice INT_MAX plus 1 would wrap to -1 in 32 bits and keep the
  // mode closed.
  const struct {
    int sprint, laps, checkpoints;
    bool open;
  } cases[] = {{2, 1, 1, false},
               {1, 2, 1, false},
               {3, 1, 1, true},
               {1, 1, 3, true},
               {2, 2, 1, true},
               {INT_MAX, INT_MAX, 1, true},
               {INT_MIN, INT_MIN, 1, false}};
  for (const auto& c : cases) {
    // The combat counter stays at 1, so the stunt mode has to remain closed however high the race
    // counters go.
    Counters(c.sprint, c.laps, c.checkpoints, 1);
    Start();
    const std::string sums = std::to_string(c.sprint) + "+" + std::to_string(c.laps) + "+" +
                             std::to_string(c.checkpoints);
    EXPECT_EQ(Playable("combatlvlBtn"), c.open) << sums;
    EXPECT_EQ(Visible("combatlvlcheckBtn"), !c.open) << sums;
    EXPECT_FALSE(Playable("stuntlvlBtn")) << sums;
  }
}

TEST_F(ModeLocks, StuntModeOpensAtACombatCounterOfFive) {
  for (int combat : {4, 5}) {
    Counters(1, 1, 1, combat);
    Start();
    EXPECT_EQ(Playable("stuntlvlBtn"), combat == 5) << combat;
    EXPECT_EQ(Visible("stuntlvlcheckBtn"), combat != 5) << combat;
  }
}

TEST_F(ModeLocks, RewardedModeFlagsOpenTheModesWithoutWins) {
  // The race counters sum to 3 and the combat counter is 1, both below five, so only the flags can
  // open the modes.
  Counters(1, 1, 1, 1);
  PlayerPrefs::SetInt("CombatUnlocked", 1);
  PlayerPrefs::SetInt("StuntUnlocked", 1);
  Start();
  EXPECT_TRUE(Playable("combatlvlBtn"));
  EXPECT_TRUE(Playable("stuntlvlBtn"));
}

TEST_F(ModeLocks, FifteenOfSixteenCombatLevelsOpenAllSixteenForGood) {
  // A counter of 14 opens indexes 0 to 13, one short of the point where the whole list opens.
  Counters(1, 1, 1, kCombatLevelButtons - 2);
  Start();
  EXPECT_TRUE(Playable("combatmodes13"));
  EXPECT_FALSE(Playable("combatmodes14"));
  EXPECT_FALSE(PlayerPrefs::HasKey("CombatModes"));

  // At 15 the counter alone would still leave index 15 closed. The menu opens it too and stores
  // CombatModes, which the last part of the test relies on.
  PlayerPrefs::SetInt("Combatlevels", kCombatLevelButtons - 1);
  Start();
  for (int i = 0; i < kCombatLevelButtons; ++i) {
    EXPECT_TRUE(Playable("combatmodes" + std::to_string(i))) << i;
    EXPECT_FALSE(Object("combatmodesLocks" + std::to_string(i)).activeSelf()) << i;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("CombatModes"), 1);
  EXPECT_TRUE(Playable("combatlvlBtn"));  // even with race counters summing to 3

  // A later visit opens them all from the stored flag alone.
  PlayerPrefs::SetInt("Combatlevels", 1);
  Start();
  EXPECT_TRUE(Playable("combatmodes15"));
  EXPECT_TRUE(menu().CombatRace_Unlocked);
}

}  // namespace
}  // namespace tf::test
