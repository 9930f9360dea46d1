#include "gameplay/LevelProgress.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

namespace tf {
namespace {

// A group's counter grows to `unlocked` when the won level is its frontier:
// the level's place in the group (`place`) is at least the counter.
void RaiseCounter(const char* key, int place, int unlocked) {
  if (place >= PlayerPrefs::GetInt(key)) PlayerPrefs::SetInt(key, unlocked);
}

}  // namespace

Reward RaceReward(int racePrice, int position) {
  if (position == 1) return {racePrice, 60};
  return {racePrice - 400, 20};
}

Reward CombatReward(int racePrice) { return {racePrice, 100}; }

bool RaiseRaceCounter(int level, EventGroup& clearGroup) {
  if (level <= 17) {
    RaiseCounter("RaceStartFinsih", level, level + 1);
    clearGroup = EventGroup::Racesprint;
    return true;
  }
  if (level >= 19 && level <= 27) {
    RaiseCounter("RaceLapsmode", level - 18, level - 17);
    clearGroup = EventGroup::Racelaps;
    return true;
  }
  if (level >= 29 && level <= 34) {
    RaiseCounter("RaceCheckPointsmode", level - 28, level - 27);
    clearGroup = EventGroup::Racecheckpoint;
    return true;
  }
  return false;
}

void RaiseCombatCounter(int level, int levelCount) {
  if (level < 36 || level > 51) return;
  PrefsTransaction group;
  RaiseCounter("Combatlevels", level - 35, level - 34);
  // The last level would unlock one past the end of the list.
  if (level == levelCount - 1) PlayerPrefs::AddInt("Combatlevels", -1);
}

bool IsLevelUnlocked(int level) {
  struct Group {
    int first, last;
    const char* counterKey;
  };
  static constexpr Group kGroups[] = {{1, 18, "RaceStartFinsih"},
                                      {19, 28, "RaceLapsmode"},
                                      {29, 35, "RaceCheckPointsmode"},
                                      {36, 51, "Combatlevels"}};
  if (level == 0) return true;
  for (const Group& g : kGroups)
    if (level >= g.first && level <= g.last) return level - g.first < PlayerPrefs::GetInt(g.counterKey, 1);
  return false;
}

bool IsLastOfGroup(int level) { return level == 18 || level == 28 || level == 35 || level == 51; }

}  // namespace tf
