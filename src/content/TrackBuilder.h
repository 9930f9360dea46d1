// Turns a level into scene objects under one root: the terrain blended into the
// road (render mesh and heightfield collider), the road with its surface
// material, every trigger volume with the exact tag the trucks react to (lap
// line and arming volumes, finish line, checkpoints, water), each truck's own
// position markers on its marker layer, reset points under
// "Player_ResetSpawnPoint", the computer drivers' waypoint routes, spawn poses,
// the start camera's "camref", pick-ups, mines, props, fences and ramps.
// The level set-up copies what it needs from BuiltTrack into its level record.
// The parent, if any, should sit at the world origin: pieces are laid in world
// coordinates.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "content/LevelContent.h"
#include "content/LocationCatalog.h"
#include "content/StuntLevel.h"
#include "content/TerrainShaper.h"

namespace tf {

class GameObject;
class TerrainCollider;
class Transform;
class WaypointContainer;

struct BuiltTrack {
  // A prop that breaks: its groups of child objects for the Damageable.
  struct Breakable {
    GameObject* object = nullptr;
    float value = 0;  // hit points
    std::vector<GameObject*> intact, wreck, bars;
  };

  // What an object looks like; TrackLooks turns these into renderers.
  struct Look {
    enum class Shape { Box, Ground, Sweep, Triangles };
    GameObject* object = nullptr;
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};             // Box: edge lengths
    glm::vec4 colour{1.0f};           // alpha below 1 draws see-through
    std::vector<glm::vec3> path;      // Sweep: world points along the piece
    std::vector<glm::vec2> profile;   // Sweep: (right, up) cross-section, left to right faces up
    std::vector<glm::vec3> vertices;  // Triangles: world points
    std::vector<std::uint32_t> indices;
  };

  GameObject* root = nullptr;
  Transform* camref = nullptr;
  Transform* playerSpawnPoint = nullptr;
  Transform* playerResetSpawnPoint = nullptr;  // parent of the reset points
  std::vector<GameObject*> playerMarkers;      // playerposSystem
  std::vector<Transform*> enemySpawnPoints;    // per opponent index
  std::vector<WaypointContainer*> waypointContainers;
  std::vector<int> currentWaypoints;
  std::vector<std::vector<GameObject*>> enemyMarkers;  // enemypos[i].enemypossytem
  GameObject* levelBullets = nullptr;                  // ammunition pick-ups
  GameObject* levelaunchers = nullptr;                 // missile pick-ups
  std::vector<Breakable> mines;                        // tagged "Mines"
  std::vector<Breakable> breakableProps;               // barrels and crates
  std::vector<GameObject*> obstacles;                  // stunt courses: solid, tagged for the stunt rules
  TerrainCollider* terrain = nullptr;
  TerrainGrid ground;  // the heights under terrain, world-aligned
  std::vector<Look> looks;
};

class TrackBuilder {
 public:
  // location may be null (neutral colours). The root is named after the level.
  // Adds the renderers too (TrackLooks).
  static BuiltTrack Build(const LevelContent& level, const Location* location, Transform* parent = nullptr);
  // A stunt course: ground, road, the "stuntfinishline" volume, the spawn
  // ("playerspawnPoint"), camref and the tagged obstacles.
  static BuiltTrack BuildStunt(const StuntLevel& level, const Location* location, Transform* parent = nullptr);
};

}  // namespace tf
