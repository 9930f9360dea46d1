#include <cstdio>
#include <set>
#include <string>

#include "RaceScene.h"
#include "platform/core/Time.h"
#include "vehicles/EnemyRace_Manager.h"

namespace tf::test {
namespace {

constexpr float kLongestRace = 600;  // s of game time any level may take

std::string Missing(const GManger& gm) {
  std::set<std::string> finished(gm.playerNames.begin(), gm.playerNames.end());
  std::string missing;
  for (const Ref<GameObject>& truck : gm.Totalenemy) {
    const auto* enemy = truck ? truck->GetComponent<EnemyRace_Manager>() : nullptr;
    if (enemy && !finished.count(enemy->enemyName)) missing += " " + enemy->enemyName;
  }
  return missing;
}

// Every race level, 0 to 35: the autopilot drives the player's truck from the
// countdown to the result screen; then, in a second run of the level with
// the player standing, every computer truck reaches the end (a finishing
// player freezes them, so they are watched on their own). Failures name the
// level and the trucks.
TEST_F(RaceScene, EveryRaceLevelIsDrivenToItsEnd) {
  for (int level = 0; level <= 35; ++level) {
    Load(level);
    RunFor(4.5f);
    Autopilot();
    float start = Time::time();
    EXPECT_TRUE(RunUntil([&] { return Visible("raceFinishscreen"); }, kLongestRace))
        << "level " << level << ": the player's truck reached no result in " << kLongestRace << " s";
    const float playerTime = Time::time() - start - 7;  // the result screen opens 7 s after the finish
    const std::string placing = gm()->playerPositionTxt ? gm()->playerPositionTxt->text() : "";

    Load(level);
    GManger* manager = gm();
    start = Time::time();
    EXPECT_TRUE(RunUntil([&] { return Missing(*manager).empty(); }, kLongestRace))
        << "level " << level << ": computer trucks that did not finish:" << Missing(*manager);
    std::printf("level %2d: player %.0f s (%s), %zu computer trucks, last at %.0f s\n", level, playerTime,
                placing.empty() ? "not first" : placing.c_str(), manager->Totalenemy.size(), Time::time() - start);
  }
}

}  // namespace
}  // namespace tf::test
