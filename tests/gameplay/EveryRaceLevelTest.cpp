#include <cstdio>
#include <set>
#include <string>

#include "RaceScene.h"
#include "content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "tracking/CarPositioning.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf::test {
namespace {

constexpr float kLongestRace = 600;  // s of game time any level may take
constexpr int kRaceLevels = 36;
constexpr int kMule = 0, kBadger = 1;

// The race truck each level is won with: the starting truck until the second
// one can have been bought from the pay-outs before (RaceProgression).
constexpr int kWinningTruck[kRaceLevels] = {
    kMule,   kMule,   kMule,   kMule,   kMule,   kMule,   kBadger, kBadger, kBadger, kBadger,  // sprints 0..9
    kBadger, kBadger, kBadger, kBadger, kBadger, kBadger, kBadger, kBadger, kBadger,           // sprints 10..18
    kMule,   kMule,   kMule,   kMule,   kBadger, kBadger, kBadger, kBadger, kBadger, kBadger,  // lap races 19..28
    kMule,   kMule,   kBadger, kBadger, kBadger, kBadger, kBadger,  // checkpoint races 29..35
};

std::string Missing(const GManger& gm) {
  std::set<std::string> finished(gm.playerNames.begin(), gm.playerNames.end());
  std::string missing;
  for (const Ref<GameObject>& truck : gm.Totalenemy) {
    const auto* enemy = truck ? truck->GetComponent<EnemyRace_Manager>() : nullptr;
    if (enemy && !finished.count(enemy->enemyName)) missing += " " + enemy->enemyName;
  }
  return missing;
}

class EveryRaceLevel : public RaceScene, public ::testing::WithParamInterface<int> {};

// The autopilot drives the level's truck from the countdown to a first
// place; then, in a second run with the player standing, every computer
// truck reaches the end (a finishing player freezes them, so they are
// watched on their own).
TEST_P(EveryRaceLevel, IsWonWithTheTruckOwnedWhenItOpensAndEveryTruckFinishes) {
  const int level = GetParam();
  const int truck = kWinningTruck[level];
  Load(level, truck);
  RunFor(4.5f);
  Autopilot();
  float start = Time::time();
  ASSERT_TRUE(RunUntil([&] { return Visible("raceFinishscreen"); }, kLongestRace))
      << "the player's truck reached no result in " << kLongestRace << " s";
  const float playerTime = Time::time() - start - 7;  // the result screen opens 7 s after the finish
  const int place = gm()->racemanager->carPos->place;
  EXPECT_EQ(place, 1) << "truck " << truck << " came " << place << " of " << gm()->Totalenemy.size() + 1;
  EXPECT_EQ(gm()->playerPositionTxt->text(), "1ST");

  Load(level);
  GManger* manager = gm();
  start = Time::time() + 4.5f;  // the computer trucks set off when the countdown ends
  float firstAt = -1;
  EXPECT_TRUE(RunUntil(
      [&] {
        if (firstAt < 0 && !manager->playerNames.empty()) firstAt = Time::time() - start;
        return Missing(*manager).empty();
      },
      kLongestRace))
      << "computer trucks that did not finish:" << Missing(*manager);
  std::printf("level %2d: truck %d, %.0f s, place %d; %zu computer trucks, first at %.0f s, last at %.0f s\n", level,
              truck, playerTime, place, manager->Totalenemy.size(), firstAt, Time::time() - start);
}

INSTANTIATE_TEST_SUITE_P(Level, EveryRaceLevel, ::testing::Range(0, kRaceLevels),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// Each group opens with its first level, so each is its own path: a player
// who wins its levels in order from the first-run cash owns every level's
// truck when the level opens, buying it in the garage at its price or by the
// level scene's automatic purchase of the second truck (3500, after a result).
TEST(RaceProgression, EachLevelsTruckIsAffordableWhenTheLevelOpens) {
  const ContentLibrary content = ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  const auto& lineUp = content.vehicles().race;
  ASSERT_GT(lineUp.size(), static_cast<size_t>(kBadger));
  constexpr int kFirstRunCash = 1000, kAutomaticPrice = 3500;
  struct Path {
    int first, last;
  };
  for (const Path path : {Path{0, 0}, Path{1, 18}, Path{19, 28}, Path{29, 35}}) {
    int cash = kFirstRunCash;
    std::set<int> owned{kMule};
    std::string route;
    for (int level = path.first; level <= path.last; ++level) {
      const int truck = kWinningTruck[level];
      if (!owned.count(truck)) {
        const int price = lineUp[static_cast<size_t>(truck)].price;
        ASSERT_GE(cash, price) << "level " << level << ": truck " << truck << " costs " << price << ";" << route;
        cash -= price;
        owned.insert(truck);
        route += " buys " + std::to_string(truck);
      }
      ASSERT_NE(content.level(level), nullptr);
      cash += content.level(level)->racePrice + 60;
      if (!owned.count(kBadger) && cash >= kAutomaticPrice) {
        cash -= kAutomaticPrice;
        owned.insert(kBadger);
        route += " (second truck bought after " + std::to_string(level) + ")";
      }
      route += " " + std::to_string(level) + ":" + std::to_string(cash);
    }
    std::printf("levels %d..%d:%s\n", path.first, path.last, route.c_str());
  }
}

}  // namespace
}  // namespace tf::test
