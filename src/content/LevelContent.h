// The content of one race or combat level as the level files hold it: the
// level record's values (kind code, flags, prices, timers) and the track they
// are played on. Track positions are given along the route: distance in metres
// from the first control point, and a sideways offset in metres from the centre
// line (positive to the right when driving). The track builder turns these into
// scene objects; the game reads nothing else about a level.
#pragma once

#include <string>
#include <vector>

namespace tf {

struct ControlPoint {
  double x = 0, z = 0;   // m, world ground plane
  double elevation = 0;  // m, road height at this point
};

// A spot on the route.
struct RouteSpot {
  double distance = 0;  // m along the route
  double offset = 0;    // m sideways from the centre line, + right
};

struct Pickup {
  std::string kind;  // "Nitro", "Weapon" (ammunition), "missile", "Shield"
  RouteSpot at;
};

struct Mine {
  RouteSpot at;
  double value = 50;  // hit points of its Damageable
};

struct WaterPatch {
  double distance = 0;  // m along the route where the water starts
  double length = 0;    // m along the route
  double depth = 0;     // m below the road surface
};

struct Ramp {
  RouteSpot at;
  double length = 0;  // m
  double height = 0;  // m at the lip
};

struct Prop {
  std::string kind;  // "barrel", "crate", "rock", "log"
  RouteSpot at;
  double value = 0;  // hit points; 0 = indestructible
};

struct FenceRun {
  double from = 0, to = 0;  // m along the route
  std::string side;         // "left", "right", "both"
};

struct Track {
  std::vector<ControlPoint> points;
  bool closed = false;
  double width = 12;          // m, drivable road
  std::string surface;        // tyre surface name (road, dirt, grass, snow, sand, mud, ice)
  double shoulder = 3;        // m of blended verge on each side
  double relief = 10;         // m, amplitude of the terrain hills beside the road
  double finishDistance = 0;  // open routes: the "FinishLine" volume
  double lapDisarm = 0;       // closed routes: "lapbooltwo", after the lap line at 0
  double lapArm = 0;          // closed routes: "lapbool", late in the lap
  std::vector<double> checkpointDistances;
  double markerSpacing = 40;    // m between a truck's "PositionSystem" markers
  double resetSpacing = 60;     // m between reset points
  double waypointSpacing = 12;  // m between the computer drivers' waypoints
  std::vector<FenceRun> fences;
  std::vector<Pickup> pickups;
  std::vector<Mine> mines;
  std::vector<WaterPatch> water;
  std::vector<Ramp> ramps;
  std::vector<Prop> props;
};

struct Opponent {
  RouteSpot spawn;
  double lineOffset = 0;  // m, the racing line's offset from the centre line
  int firstWaypoint = 0;  // currentwaypoint: the first waypoint it heads for
};

struct LevelContent {
  std::string name;
  int levelindex = 0;  // kind code
  bool RaceMode = false;
  bool CheckPoint = false;
  bool combatmode = false;
  bool survivalMode = false;
  int racePrice = 0;
  int TotalEnemies = 0;
  int laps = 0;
  int checkpoints = 0;
  int checkpointtime = 0;        // s added per checkpoint
  int checkpointstarttime = 0;   // s on the countdown at the start
  int survivallevelTime = 0;     // s of the first survival stage
  int location = 0;              // 0 forest, 1 snow, 2 desert, 3 rain, 4 night
  int duelTarget = -1;           // target duels: the opponent index the gun locks on
  std::vector<int> respawnable;  // survival: opponent indices that can be brought back
  int survivalStagePrice = 0;    // survival: cash paid for each stage survived
  RouteSpot playerSpawn;
  std::vector<Opponent> opponents;
  Track track;
};

}  // namespace tf
