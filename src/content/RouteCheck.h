// Checks that a centre line makes a road a heavy truck can drive: enough,
// well-spaced control points, a minimum length, no turn tighter than a truck
// can take, no grade too steep, and no stretch of road over another.
#pragma once

#include <string>
#include <vector>

#include "content/ContentErrors.h"
#include "content/LevelContent.h"
#include "content/Route.h"

namespace tf {

// Whether the control line is short enough to be sampled and checked at all;
// reports it when not. Runs before a Route is made, since sampling costs
// memory in proportion to the length.
bool CheckRouteSpan(const std::vector<ControlPoint>& points, bool closed, const std::string& path,
                    ContentErrors& errors);

// corridor: full width of the road with its shoulders, in m. path names the
// control-point array in the messages, e.g. "track.points".
void CheckDrivableRoute(const std::vector<ControlPoint>& points, const Route& route, double corridor,
                        const std::string& path, ContentErrors& errors);

}  // namespace tf
