// The kinds a level can play as, the rule that picks the kind from a level's
// code and flags (the first matching rule wins, so flag combinations that look
// alike can play differently), and the fixed level-number groups that
// progression and rewards rely on.
#pragma once

namespace tf {

struct LevelContent;

enum class LevelKind {
  None,  // no kind: the level plays without clock, positions or panels
  TargetDuel,
  CombatCheckpoint,
  Survival,
  Checkpoint,
  ArmedLap,
  Lap,
  Sprint,
  Trail,
  CombatSprint,
  CombatLap,
};

enum class LevelGroup { Sprint, Lap, Checkpoint, Combat, OutOfRange };

constexpr int kLevelCount = 52;

LevelKind ResolveLevelKind(const LevelContent& level);
LevelGroup GroupOfLevel(int levelNumber);
const char* NameOf(LevelKind kind);
const char* NameOf(LevelGroup group);

// Kinds that count laps over the lap line, so need a closed route.
bool IsLapKind(LevelKind kind);
// Kinds that end at the "FinishLine" volume.
bool EndsAtFinishLine(LevelKind kind);
// Kinds played against the checkpoint countdown.
bool IsCheckpointKind(LevelKind kind);
// Kinds played with the combat truck and its weapons.
bool IsCombatKind(LevelKind kind);

}  // namespace tf
