#include "scenes/DeathRaceLevelLoader.h"

#include "content/ContentLibrary.h"
#include "content/LocationAtmosphere.h"
#include "content/TrackBuilder.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/render/Light.h"
#include "platform/render/RainEffect.h"
#include "platform/store/PlayerPrefs.h"
#include "vehicles/Damageable.h"

namespace tf {
namespace {

void MakeBreakable(const BuiltTrack::Breakable& prop) {
  auto* damageable = prop.object->AddComponent<Damageable>();
  damageable->mainmodel = prop.intact;
  damageable->destroyed = prop.wreck;
  damageable->bar = prop.bars;
  damageable->value = prop.value;
}

void FillRecord(const BuiltTrack& track, LevelData& record) {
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
}

}  // namespace

void DeathRaceLevelLoader::Start() {
  if (!content || !gm) return;
  const int played = PlayerPrefs::GetInt("currentlevel");
  const LevelContent* level = content->level(played);
  if (!level || played >= static_cast<int>(gm->Levels.size()) || !gm->Levels[static_cast<size_t>(played)]) return;
  // A rejected level may hold anything the reader let through; the level
  // manager turns back to the menu with the reason.
  if (!content->levelProblem(played).empty()) return;
  GameObject& object = *gm->Levels[static_cast<size_t>(played)];
  const auto& locations = content->locations().locations;
  const auto at = static_cast<size_t>(level->location);
  const Location* location = at < locations.size() ? &locations[at] : nullptr;
  const BuiltTrack track = TrackBuilder::Build(*level, location, &object.transform());
  FillRecord(track, *object.GetComponent<LevelData>());
  for (const BuiltTrack::Breakable& mine : track.mines) MakeBreakable(mine);
  for (const BuiltTrack::Breakable& prop : track.breakableProps) MakeBreakable(prop);
  if (location) DressFor(*location);
}

void DeathRaceLevelLoader::DressFor(const Location& location) {
  LocationAtmosphere::Apply(location, sun.get());
  if (rain) {
    if (auto* shower = rain->GetComponent<RainEffect>()) shower->intensity = static_cast<float>(location.rainIntensity);
    rain->SetActive(location.rain);
  }
}

}  // namespace tf
