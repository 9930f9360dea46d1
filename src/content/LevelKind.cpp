/*
 * Turns a level's flags and code into the one kind it plays as, and its number into the group it
 * belongs to. The predicates at the end classify a resolved kind, so callers need not look at the
 * raw flags again.
 */
#include "content/LevelKind.h"

#include "content/LevelContent.h"

namespace tf {

// The first match wins, so the order of the tests is part of the rule. With combatmode set, code 3
// is a target duel even if survivalMode is also set.
LevelKind ResolveLevelKind(const LevelContent& l) {
  const int code = l.levelindex;
  if (l.combatmode && code == 3) return LevelKind::TargetDuel;
  if (l.CheckPoint && l.combatmode && code == 4) return LevelKind::CombatCheckpoint;
  // Tested before RaceMode, so survival needs neither that flag nor a particular code.
  if (l.survivalMode) return LevelKind::Survival;
  if (l.CheckPoint) {
    if (!l.RaceMode) return LevelKind::None;
    // Other codes fall through: CheckPoint and RaceMode with code 50 give a lap race.
    if (code == 10) return LevelKind::Checkpoint;
  }
  if (!l.RaceMode) return LevelKind::None;
  if (l.combatmode && code == 5) return LevelKind::ArmedLap;
  if (code == 50) return LevelKind::Lap;
  if (code == 0) return LevelKind::Sprint;
  if (code == 55) return LevelKind::Trail;
  if (l.combatmode && code == 52) return LevelKind::CombatSprint;
  // Unlike codes 5 and 52, this one does not require combatmode.
  if (code == 51) return LevelKind::CombatLap;
  return LevelKind::None;
}

// Both ends of each range are inclusive, and together they cover 0 to 51 without gaps. Negative
// numbers and 52 upwards are OutOfRange.
LevelGroup GroupOfLevel(int n) {
  if (n >= 0 && n <= 18) return LevelGroup::Sprint;
  if (n >= 19 && n <= 28) return LevelGroup::Lap;
  if (n >= 29 && n <= 35) return LevelGroup::Checkpoint;
  if (n >= 36 && n <= 51) return LevelGroup::Combat;
  return LevelGroup::OutOfRange;
}

const char* NameOf(LevelKind kind) {
  switch (kind) {
    case LevelKind::None: return "no kind";
    case LevelKind::TargetDuel: return "target duel";
    case LevelKind::CombatCheckpoint: return "combat checkpoint race";
    case LevelKind::Survival: return "survival";
    case LevelKind::Checkpoint: return "checkpoint race";
    case LevelKind::ArmedLap: return "armed lap race";
    case LevelKind::Lap: return "lap race";
    case LevelKind::Sprint: return "sprint race";
    case LevelKind::Trail: return "trail race";
    case LevelKind::CombatSprint: return "combat sprint";
    case LevelKind::CombatLap: return "combat lap race";
  }
  return "?";
}

// The ranges in these texts repeat GroupOfLevel's bounds and must change with them.
const char* NameOf(LevelGroup group) {
  switch (group) {
    case LevelGroup::Sprint: return "sprint races (0 to 18)";
    case LevelGroup::Lap: return "lap races (19 to 28)";
    case LevelGroup::Checkpoint: return "checkpoint races (29 to 35)";
    case LevelGroup::Combat: return "combat levels (36 to 51)";
    case LevelGroup::OutOfRange: return "no group";
  }
  return "?";
}

bool IsLapKind(LevelKind kind) {
  return kind == LevelKind::Lap || kind == LevelKind::CombatLap || kind == LevelKind::ArmedLap;
}

bool EndsAtFinishLine(LevelKind kind) {
  return kind == LevelKind::Sprint || kind == LevelKind::Trail || kind == LevelKind::CombatSprint;
}

bool IsCheckpointKind(LevelKind kind) { return kind == LevelKind::Checkpoint || kind == LevelKind::CombatCheckpoint; }

// Judges the resolved kind, not the combatmode flag: RaceMode and combatmode with code 50 resolve
// to Lap, which is false here. ArmedLap and CombatLap are lap kinds as well.
bool IsCombatKind(LevelKind kind) {
  switch (kind) {
    case LevelKind::TargetDuel:
    case LevelKind::CombatCheckpoint:
    case LevelKind::Survival:
    case LevelKind::ArmedLap:
    case LevelKind::CombatSprint:
    case LevelKind::CombatLap: return true;
    default: return false;
  }
}

}  // namespace tf
