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

StuntLevel ReadStuntLevel(const nlohmann::json& json, ContentErrors& errors);
nlohmann::ordered_json WriteStuntLevel(const StuntLevel& level);
void CheckStuntLevel(const StuntLevel& level, ContentErrors& errors);

}  // namespace tf
