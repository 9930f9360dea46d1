// Measures that decide whether a heavy truck can drive a route: the tightest
// turn, the steepest grade, and whether the road corridor runs over itself.
// Each reports where along the route the worst spot is, so a content error can
// point at it.
#pragma once

#include "content/Route.h"

namespace tf {

struct RouteSpotMeasure {
  double value = 0;
  double distance = 0;  // m along the route where it was measured
};

// Smallest turn radius in metres, from circles through points `window` metres
// apart (a straight route reports a very large radius).
RouteSpotMeasure TightestTurn(const Route& route, double window = 6.0);

// Steepest climb or drop as rise over run, averaged over `window` metres.
RouteSpotMeasure SteepestGrade(const Route& route, double window = 10.0);

struct Overlap {
  bool found = false;
  double first = 0, second = 0;  // m along the route of the two close parts
  double gap = 0;                // m between their centre lines
};

// Two parts of the route that are far apart along it but closer than
// `clearance` on the ground: a crossing or a road laid over another.
Overlap FindSelfOverlap(const Route& route, double clearance);

}  // namespace tf
