// Puts things on a shaped track: the start grid, the computer drivers'
// racing lines and first waypoints, the lap volumes or finish line, and the
// pick-ups, mines, water, ramps, props and fences, denser as difficulty rises.
#pragma once

#include "Rng.h"
#include "content/LevelContent.h"
#include "content/LevelKind.h"
#include "content/Route.h"

namespace tf::levelgen {

struct DressingRequest {
  LevelKind kind = LevelKind::Sprint;
  double difficulty = 0;  // 0..1 within the level's group
  bool water = false;     // the location has puddles and fords
};

void PlaceStartGrid(LevelContent& level, const Route& route);
void PlaceCheckpoints(LevelContent& level, const Route& route);
void DressTrack(LevelContent& level, const Route& route, const DressingRequest& request, Rng& rng);

}  // namespace tf::levelgen
