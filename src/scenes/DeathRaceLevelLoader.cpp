#include "scenes/DeathRaceLevelLoader.h"

#include "content/ContentLibrary.h"
#include "content/TrackBuilder.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyPresets.h"
#include "platform/store/PlayerPrefs.h"
#include "vehicles/Damageable.h"

namespace tf {
namespace {

glm::vec4 Opaque(glm::vec3 colour) { return {colour, 1.0f}; }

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
  if (sun) {
    sun->transform().SetLocalEulerAngles(
        {static_cast<float>(location.sunElevation), static_cast<float>(location.sunAzimuth), 0});
    sun->color = Opaque(location.sunColour);
    sun->intensity = static_cast<float>(location.lightIntensity);
  }
  RenderSettings::ambientSkyColor = Opaque(location.ambient);
  RenderSettings::ambientGroundColor = Opaque(location.ambient * 0.55f);
  RenderSettings::fogColor = Opaque(location.fogColour);
  RenderSettings::fogStartDistance = static_cast<float>(location.fogStart);
  RenderSettings::fogEndDistance = static_cast<float>(location.fogEnd);
  RenderSettings::skybox = SkyPresets::Create(Opaque(location.skyTop), Opaque(location.skyHorizon),
                                              Opaque(location.ground.colour), 1.0f, location.rain ? 0.8f : 0.3f);
  if (rain) {
    if (auto* drops = rain->GetComponent<ParticleSystem>()) drops->emissionScale = static_cast<float>(location.rainIntensity);
    rain->SetActive(location.rain);
  }
}

}  // namespace tf
