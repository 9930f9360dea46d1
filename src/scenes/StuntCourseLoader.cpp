/*
 * Turns the stored level number into a driveable course when the component starts. Start checks
 * its references and the index, picks a location and has TrackBuilder build the course under the
 * matching level object. It then hands the pieces on: the spawn point to the level record, the
 * road to the manager, the obstacles to PaintObstacles and the planned line to AddDrivingLine.
 */
#include "scenes/StuntCourseLoader.h"

#include <string>

#include "content/ContentLibrary.h"
#include "content/LocationAtmosphere.h"
#include "content/Route.h"
#include "content/StuntDrivingLine.h"
#include "content/TrackBuilder.h"
#include "menu/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureGenerator.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/vehicle/WaypointContainer.h"
#include "stunt/StuntLevelData.h"
#include "stunt/Stunt_gManager.h"

namespace tf {
namespace {

// Hazard-striped, white-based materials, so the location's tint shows on them.
std::shared_ptr<Material> Striped(const char* name, glm::vec4 colour) {
  auto material = std::make_shared<Material>(name);
  material->SetMainTexture(TextureGenerator::Stripes(64, colour, {0.12f, 0.12f, 0.12f, 1}, 6, 0.6f));
  material->SetColor(glm::vec4(1));
  return material;
}

// The manager and the obstacles are given the same three materials, so a tint applied to one of
// them shows on every obstacle that uses it.
void PaintObstacles(const BuiltTrack& track, Stunt_gManager& gm) {
  auto fence = Striped("StuntFence", {0.95f, 0.75f, 0.15f, 1});
  auto reset = Striped("ResetFence", {0.9f, 0.2f, 0.15f, 1});
  auto model = Striped("StuntObstacle", {0.95f, 0.5f, 0.1f, 1});
  gm.envAllFenses = {fence, reset};
  gm.envAllModles = {model};
  for (GameObject* obstacle : track.obstacles) {
    auto* renderer = obstacle->GetComponent<MeshRenderer>();
    const std::string& tag = obstacle->tag();
    // Obstacles with no renderer or no tag keep the look they were built with. Among the rest, a
    // tag other than the two named below falls back to the fence material.
    if (!renderer || tag == "Untagged") continue;
    renderer->SetSharedMaterial(tag == "Restfence" ? reset : tag == "stuntobj" ? model : fence);
  }
}

// An empty plan is logged and no StuntLine object is made. Otherwise the waypoints follow the
// order of the plan.
void AddDrivingLine(const StuntLevel& course, const BuiltTrack& track) {
  const std::vector<RouteSpot> line = PlanStuntLine(course);
  if (line.empty()) {
    Log("Stunt: course \"" + course.name + "\" leaves no line for the autopilot");
    return;
  }
  const Route route(course.points, false);
  auto* waypoints = GameObject::Create("StuntLine", &track.root->transform())->AddComponent<WaypointContainer>();
  // Left open, so the route does not lead from the last waypoint back to the first.
  waypoints->closed = false;
  for (const RouteSpot& spot : line) {
    const glm::dvec3 p = route.PlaceAt(spot);
    waypoints->AddWaypoint(glm::vec3(p));
  }
}

// An index outside the list still yields a location: with five of them, 7 is logged and the first
// is returned. The result is null only when the list is empty, which is why Start tests it before
// lighting.
const Location* ChosenLocation(const ContentLibrary& content) {
  const auto& locations = content.locations().locations;
  const int env = MainMenuManager::env;
  if (env >= 0 && env < static_cast<int>(locations.size()) && env < Stunt_gManager::kLocationCount)
    return &locations[static_cast<size_t>(env)];
  Log("Stunt: location index " + std::to_string(env) + " is not a location (0 to 4); the course stays as built");
  return locations.empty() ? nullptr : &locations.front();
}

}  // namespace

void StuntCourseLoader::Start() {
  if (!content || !gm) return;
  const int played = PlayerPrefs::GetInt("currentlevel");
  const auto& courses = content->stuntLevels();
  // The number must fit both lists, because it picks the course from one and its object from the
  // other. With ten courses, 10 stops here and nothing is built.
  if (played < 0 || played >= static_cast<int>(courses.size()) || played >= static_cast<int>(gm->Levels.size())) return;
  GameObject* object = gm->Levels[static_cast<size_t>(played)].get();
  if (!object) return;
  const StuntLevel& course = courses[static_cast<size_t>(played)];
  const Location* location = ChosenLocation(*content);
  const BuiltTrack track = TrackBuilder::BuildStunt(course, location, &object->transform());
  // Relies on the StuntLevelData that the scene builder puts on every level object.
  object->GetComponent<StuntLevelData>()->playerspawnPoint = track.playerSpawnPoint;
  // Looks at direct children only. If several are called Road the last one wins, and if none is,
  // the manager's field keeps its value.
  for (Transform* child : track.root->transform().children())
    if (child->gameObject().name() == "Road") gm->Ground_Road = &child->gameObject();
  PaintObstacles(track, *gm);
  AddDrivingLine(course, track);
  if (location) LocationAtmosphere::Apply(*location, sun.get());
}

}  // namespace tf
