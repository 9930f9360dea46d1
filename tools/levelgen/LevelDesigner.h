// Designs the 52 race-and-combat levels: which kind each level plays as, how
// long, twisty, hilly and wide its track is, where it is set, how many
// opponents it has and what it pays. Difficulty rises through each group.
#pragma once

#include "content/LevelContent.h"

namespace tf::levelgen {

// attempt > 0 asks for another shape when an earlier one failed the checks.
LevelContent DesignLevel(int levelNumber, int attempt);

}  // namespace tf::levelgen
