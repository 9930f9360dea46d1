// A stunt level (data/stunt/stunt_NN.json): an open course from the spawn to
// the "stuntfinishline" volume with obstacles, each tagged for the stunt rules
// ("stuntobj" costs a strike, "stuntfence" and "Fence" cost speed damage,
// "Restfence" also puts the truck back at its spawn; ramps and bumps are
// "Untagged"), and the level's price.
// The stunt scene dresses the course in the location chosen in the garage.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"
#include "content/LevelContent.h"

namespace tf {

struct StuntObstacle {
  std::string tag;   // "stuntobj", "stuntfence", "Fence", "Restfence"; "Untagged" for ramps and bumps
  std::string kind;  // "ramp", "barrier", "container", "tyrestack", "pipe", "bumps"
  RouteSpot at;
  double length = 4;  // m along the route
  double height = 1;  // m
  double across = 0;  // m across the road for a solid obstacle; 0: its kind's own width
};

struct StuntLevel {
  std::string name;
  int racePrice = 0;
  RouteSpot spawn;
  std::vector<ControlPoint> points;
  double width = 14;    // m
  std::string surface;  // tyre surface name
  double shoulder = 3;  // m
  double finishDistance = 0;
  std::vector<StuntObstacle> obstacles;
};

// Metres across the road an obstacle takes: ramps and bumps by the course's
// width, the solid kinds as the course says or else by kind. Length and
// height come from the course.
double ObstacleAcross(const StuntObstacle& obstacle, double courseWidth);
// Ramps and bumps are driven over; everything else is solid.
bool DrivenOver(const StuntObstacle& obstacle);

StuntLevel ReadStuntLevel(const nlohmann::json& json, ContentErrors& errors);
nlohmann::ordered_json WriteStuntLevel(const StuntLevel& level);
void CheckStuntLevel(const StuntLevel& level, ContentErrors& errors);

}  // namespace tf
