// A small procedural driving ground for tests, benchmarks and examples: a
// bumpy, gently rolling heightfield (dirt unless told otherwise), a closed route (an uneven loop with
// bends of several radii and a jump ramp) and an open route (an S through the
// middle), static boxes beside the loop, and "Water" trigger volumes across
// it. Everything is built from a seed, so runs repeat exactly.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tf {

class GameObject;
class WaypointContainer;

struct TestTrackOptions {
  int gridSize = 128;            // heightfield columns and rows
  float cellSize = 2.0f;         // m between height samples
  float hillHeight = 1.2f;       // m, long rolling hills
  float bumpHeight = 0.12f;      // m, short bumps everywhere
  int propsBesideRoute = 12;     // boxes along the loop, alternating sides
  int scatteredProps = 0;        // further boxes anywhere off the routes
  int waterVolumes = 2;          // across the loop
  int scatteredTriggers = 0;     // further trigger volumes anywhere
  bool ramp = true;              // a jump ramp on the loop's long straight
  const char* surface = "dirt";  // PhysicsMaterial name of the ground
  unsigned seed = 7;
};

struct TestTrack {
  GameObject* terrain = nullptr;
  WaypointContainer* closedRoute = nullptr;
  WaypointContainer* openRoute = nullptr;
  std::vector<GameObject*> props;
  std::vector<GameObject*> triggers;
  TestTrackOptions options;

  // Ground height of the heightfield's shape at a world point.
  float HeightAt(float x, float z) const;
  // Grid slot `slot` (two abreast, rows 8 m apart) behind the first waypoint
  // of a route, facing along it, a little above the ground.
  void StartPose(const WaypointContainer& route, int slot, glm::vec3& position, glm::quat& rotation) const;
  // The loop's length in metres.
  float closedRouteLength() const;
};

// Builds the track in the current scene; needs a running PhysicsSystem to collide.
TestTrack BuildTestTrack(const TestTrackOptions& options = {});

}  // namespace tf
