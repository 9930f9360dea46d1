/*
 * Makes one inactive object with a LevelData for each level number and copies the level's rules
 * and prices into it. The place in the returned list is the level number, which the level loader
 * relies on when it indexes the list.
 */
#include "scenes/DeathRaceLevels.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/LevelKind.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

// Leaves the spawn points, markers and waypoints alone; DeathRaceLevelLoader fills those for the
// played level.
void CopyRecord(const LevelContent& level, LevelData& record) {
  record.levelindex = level.levelindex;
  record.racePrice = level.racePrice;
  record.RaceMode = level.RaceMode;
  record.CheckPoint = level.CheckPoint;
  record.combatmode = level.combatmode;
  record.survivalMode = level.survivalMode;
  record.TotalEnemies = level.TotalEnemies;
  record.laps = level.laps;
  record.checkpoints = level.checkpoints;
  record.checkpointtime = level.checkpointtime;
  record.checkpointstarttime = level.checkpointstarttime;
  record.survivallevelTime = level.survivallevelTime;
  record.survivalStagePrice = level.survivalStagePrice;
  record.respawnable = level.respawnable;
}

}  // namespace

std::vector<Ref<GameObject>> BuildLevels(GameObject& root, const ContentLibrary& content) {
  std::vector<Ref<GameObject>> levels;
  for (int n = 0; n < kLevelCount; ++n) {
    GameObject* object = GameObject::Create("Level" + std::to_string(n), &root.transform());
    object->SetActive(false);
    auto* record = object->AddComponent<LevelData>();
    // Added before the content is checked, so an unreadable level still takes its place. If level
    // 7 fails, entry 7 holds a blank record and entry 8 is still level 8.
    levels.emplace_back(object);
    const LevelContent* level = content.level(n);
    if (!level) {
      Log("DeathRace_Final: level " + std::to_string(n) + " could not be read; it stays empty");
      continue;
    }
    CopyRecord(*level, *record);
    record->contentProblem = content.levelProblem(n);
  }
  return levels;
}

}  // namespace tf
