// The record of one race or combat level, on the level's scene object: what
// kind of level it is (code and flags), what it pays, how many opponents,
// laps and checkpoints it has, how long its timers run, and where the trucks,
// routes, markers, reset points and start camera of its track are. The scene
// builder fills it from the level file and the built track; the level
// manager only reads it (LevelKind says which kind the flags make).
#pragma once

#include <string>
#include <vector>

#include "content/LevelKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tracking/EnemyPosSystem.h"

namespace tf {

class Transform;
class WaypointContainer;

class LevelData final : public Component {
 public:
  int levelindex = 0;  // kind code: 0, 50, 10, 55, 52, 51, 5, 4, 3
  int racePrice = 0;
  bool RaceMode = false;
  bool CheckPoint = false;
  bool combatmode = false;
  bool survivalMode = false;
  GameObject* levelBullets = nullptr;   // ammunition pick-ups, shown for a gun
  GameObject* levelaunchers = nullptr;  // missile pick-ups, shown for a launcher
  int TotalEnemies = 0;
  int laps = 0;
  int checkpoints = 0;
  int checkpointtime = 0;       // s added to the countdown per checkpoint
  int checkpointstarttime = 0;  // s on the countdown at the start
  int survivallevelTime = 0;    // s of the first survival stage
  std::string contentProblem;   // why the level file was rejected ("" when it plays); no track is built then
  Transform* camref = nullptr;
  Transform* playerspawnPoint = nullptr;
  std::vector<GameObject*> playerposSystem;
  Transform* Player_ResetSpawnPoint = nullptr;  // parent of the reset points
  // Indexed by opponent.
  std::vector<Transform*> EnemySpawnpoint;
  std::vector<WaypointContainer*> waypointscontainers;
  std::vector<int> currentwaypoint;
  std::vector<EnemyPosSystem> enemypos;

  // The kind these flags and code play as (first matching rule wins).
  LevelKind Kind() const;

  // Survival stages completed since the program started.
  inline static int survivallevel_counter = 0;
};

}  // namespace tf
