#include "scenes/DeathRaceLevels.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/LevelKind.h"
#include "content/TrackBuilder.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "vehicles/Damageable.h"

namespace tf {
namespace {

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
}

void MakeBreakable(const BuiltTrack::Breakable& prop) {
  auto* damageable = prop.object->AddComponent<Damageable>();
  damageable->mainmodel = prop.intact;
  damageable->destroyed = prop.wreck;
  damageable->bar = prop.bars;
  damageable->value = prop.value;
}

void BuildTrack(const LevelContent& level, const Location* location, GameObject& levelObject, LevelData& record) {
  const BuiltTrack track = TrackBuilder::Build(level, location, &levelObject.transform());
  record.camref = track.camref;
  record.playerspawnPoint = track.playerSpawnPoint;
  record.playerposSystem = track.playerMarkers;
  record.Player_ResetSpawnPoint = track.playerResetSpawnPoint;
  record.EnemySpawnpoint = track.enemySpawnPoints;
  record.waypointscontainers = track.waypointContainers;
  record.currentwaypoint = track.currentWaypoints;
  for (const std::vector<GameObject*>& markers : track.enemyMarkers) record.enemypos.push_back({markers});
  record.levelBullets = track.levelBullets;
  record.levelaunchers = track.levelaunchers;
  for (const BuiltTrack::Breakable& mine : track.mines) MakeBreakable(mine);
  for (const BuiltTrack::Breakable& prop : track.breakableProps) MakeBreakable(prop);
}

}  // namespace

std::vector<Ref<GameObject>> BuildLevels(GameObject& root, const ContentLibrary& content, int played) {
  std::vector<Ref<GameObject>> levels;
  const auto& locations = content.locations().locations;
  for (int n = 0; n < kLevelCount; ++n) {
    GameObject* object = GameObject::Create("Level" + std::to_string(n), &root.transform());
    object->SetActive(false);
    auto* record = object->AddComponent<LevelData>();
    levels.emplace_back(object);
    const LevelContent* level = content.level(n);
    if (!level) {
      Log("DeathRace_Final: level " + std::to_string(n) + " could not be read; it stays empty");
      continue;
    }
    CopyRecord(*level, *record);
    if (n != played) continue;
    const auto location = static_cast<size_t>(level->location);
    BuildTrack(*level, location < locations.size() ? &locations[location] : nullptr, *object, *record);
  }
  return levels;
}

}  // namespace tf
