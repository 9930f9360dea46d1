// The line a careful driver takes through a stunt course: spots every few
// metres from the spawn to just past the finish, weaving between the solid
// obstacles with room for the truck on both sides, straight over the middle
// of each ramp and bump, and as close to the centre and as smooth as that
// allows. The autopilot follows it; an empty line means the course leaves
// no way through.
#pragma once

#include <vector>

#include "content/StuntLevel.h"

namespace tf {

struct StuntLineLimits {
  double step = 5;          // m between spots
  double clearance = 2.0;   // m from the line to an obstacle's side (half a truck and a margin)
  double lead = 7;          // m before an obstacle where the line is already clear of it (half that after it)
  double maxShift = 1.3;    // m sideways per step
  double edgeMargin = 2.0;  // m kept from the road's edge
};

std::vector<RouteSpot> PlanStuntLine(const StuntLevel& course, const StuntLineLimits& limits = {});

}  // namespace tf
