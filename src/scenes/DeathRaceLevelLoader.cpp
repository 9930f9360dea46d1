/*
 * Turns the stored level number into a drivable track and passes the results on. Start checks the
 * number against the content and the level objects, builds the track under the chosen object,
 * hands its pieces to that object's LevelData, and then dresses the scene and gives the HUD its
 * route line. The checks all come before the build, so a number that fails one leaves the scene
 * untouched.
 */
#include "scenes/DeathRaceLevelLoader.h"

#include "content/ContentLibrary.h"
#include "content/LocationAtmosphere.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "gameplay/RaceReadouts.h"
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

// Hands over only what the built track provides; prices, laps and modes are already in the record
// from BuildLevels. The enemy markers are appended while the other fields are replaced, so a
// second call on one record would double them.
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
  // BuildLevels gives each level object its LevelData before it looks at the content, so the
  // component fetched below is there.
  GameObject& object = *gm->Levels[static_cast<size_t>(played)];
  const auto& locations = content->locations().locations;
  // A negative location wraps to a huge index and fails the same test as one past the end. Either
  // way the track is built with a null location and DressFor is skipped.
  const auto at = static_cast<size_t>(level->location);
  const Location* location = at < locations.size() ? &locations[at] : nullptr;
  const BuiltTrack track = TrackBuilder::Build(*level, location, &object.transform());
  FillRecord(track, *object.GetComponent<LevelData>());
  for (const BuiltTrack::Breakable& mine : track.mines) MakeBreakable(mine);
  for (const BuiltTrack::Breakable& prop : track.breakableProps) MakeBreakable(prop);
  if (location) DressFor(*location);
  GiveRoute(*level, object.GetComponent<LevelData>()->laps);
}

// Samples the route every 10 m into the HUD's line and works out the race distance in that line's
// own metres.
void DeathRaceLevelLoader::GiveRoute(const LevelContent& level, int laps) {
  if (!readouts) return;
  const Route route(level.track.points, level.track.closed);
  if (route.empty()) return;
  constexpr double kStep = 10;  // m between the line's points
  RouteLine& line = readouts->route;
  line.closed = route.closed();
  // Cleared first, so a line filled earlier is replaced and not extended.
  line.points.clear();
  for (double d = 0; d < route.length(); d += kStep) {
    const glm::dvec3 p = route.PointAt(d);
    line.points.emplace_back(p.x, p.y, p.z);
  }
  // The loop stops before the full length: on an open 95 m route it ends at 90, and the end at 95
  // is added here. A closed route ends where it starts, so it needs no extra point.
  if (!line.closed) {
    const glm::dvec3 end = route.PointAt(route.length());
    line.points.emplace_back(end.x, end.y, end.z);
  }
  // The line's flat metres run a little short of the route's; the goal is scaled with them.
  const float scale = line.length() / static_cast<float>(route.length());
  // A closed line of 980 m with 3 laps gives 2940, and 0 laps count as 1. An open route of 2000 m
  // whose line measures 1990 scales by 0.995, so a finish at 1900 becomes 1890.5.
  readouts->goal = line.closed ? static_cast<float>(std::max(laps, 1)) * line.length()
                               : static_cast<float>(level.track.finishDistance) * scale;
}

void DeathRaceLevelLoader::DressFor(const Location& location) {
  LocationAtmosphere::Apply(location, sun.get());
  if (rain) {
    // The strength is set before the object is switched on, so the rain starts with this
    // location's value.
    if (auto* shower = rain->GetComponent<RainEffect>()) shower->intensity = static_cast<float>(location.rainIntensity);
    rain->SetActive(location.rain);
  }
}

}  // namespace tf
