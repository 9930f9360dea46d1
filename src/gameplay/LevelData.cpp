#include "gameplay/LevelData.h"

#include "content/LevelContent.h"

namespace tf {

LevelKind LevelData::Kind() const {
  // The rule reads only the code and the four flags.
  LevelContent flags;
  flags.levelindex = levelindex;
  flags.RaceMode = RaceMode;
  flags.CheckPoint = CheckPoint;
  flags.combatmode = combatmode;
  flags.survivalMode = survivalMode;
  return ResolveLevelKind(flags);
}

}  // namespace tf
