// What a level's result is worth and what it unlocks: the reward by result,
// and the rules that raise a level group's stored counter ("RaceStartFinsih",
// "RaceLapsmode", "RaceCheckPointsmode", "Combatlevels") when the won level
// is the group's frontier. Replaying an earlier level changes nothing; the
// last level of each group raises no counter.
#pragma once

#include "gameplay/LevelEvents.h"

namespace tf {

// The two parts of a result screen's reward; the total is their sum.
struct Reward {
  int levelPrice = 0;
  int skill = 0;
};

// Race levels: first place pays the price + 60, any other place price - 400 + 20.
Reward RaceReward(int racePrice, int position);
// Combat levels: only first place pays, price + 100.
Reward CombatReward(int racePrice);

// The race counter rule for a win at `level`. Returns whether a clear event
// is due, and for which group.
bool RaiseRaceCounter(int level, EventGroup& clearGroup);
// The combat counter rule for a win at `level` (36..51) in a scene of
// `levelCount` levels.
void RaiseCombatCounter(int level, int levelCount);

// Whether the menu offers `level`: level 0 always; the k-th level (from 0) of
// a group once its counter is above k, a counter never stored counting 1.
bool IsLevelUnlocked(int level);

// Levels after which there is no next level in the group.
bool IsLastOfGroup(int level);

}  // namespace tf
