// The rules that a level's values must keep for the game code to work: code and
// flags that play as a kind of the level's group, per-opponent data for every
// opponent the level spawns or respawns, a route a truck can drive, and every
// placement on that route. CheckLevelSet adds the rules over all 52 levels.
#pragma once

#include <vector>

#include "content/ContentErrors.h"
#include "content/LevelContent.h"

namespace tf {

// Counts from the other content files that a level's indices must stay below.
struct LevelLimits {
  int raceOpponentTemplates = 0;    // raceOpponents in vehicles.json
  int combatOpponentTemplates = 0;  // combatOpponents in vehicles.json
};

void CheckLevel(const LevelContent& level, int levelNumber, const LevelLimits& limits, ContentErrors& errors);

// levels[n] is level n, or null when its file could not be read.
void CheckLevelSet(const std::vector<const LevelContent*>& levels, ContentErrors& errors);

}  // namespace tf
