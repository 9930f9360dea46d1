/*
 * Measures a centre line against the limits in track_limits and adds a message for what breaks
 * them. CheckRouteSpan works on the raw control points, while CheckDrivableRoute checks their
 * spacing and then measures the sampled Route. Problems are gathered in errors instead of stopping
 * at the first, except where later measurements would have too little road to work on.
 */
#include "content/RouteCheck.h"

#include <cmath>
#include <cstdio>

#include "content/RouteMeasures.h"
#include "content/TrackLimits.h"

namespace tf {
namespace {

using namespace track_limits;

std::string Metres(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f m", v);
  return buf;
}

std::string Percent(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f%%", v * 100);
  return buf;
}

void CheckControlPoints(const std::vector<ControlPoint>& points, bool closed, const std::string& path,
                        ContentErrors& errors) {
  // One more than Route itself needs, so a two-point open route is reported here yet still
  // measured afterwards.
  const size_t minPoints = closed ? 4 : 3;
  if (points.size() < minPoints) errors.Add(path, "needs at least " + std::to_string(minPoints) + " control points");
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const double gap = std::hypot(points[i + 1].x - points[i].x, points[i + 1].z - points[i].z);
    // The message names the later point of the pair, counted from 0: a short first gap is reported
    // at [1].
    if (gap < kMinPointSpacing)
      errors.Add(path + "[" + std::to_string(i + 1) + "]",
                 Metres(gap) + " from the point before (at least " + Metres(kMinPointSpacing) + ")");
  }
  if (closed && points.size() >= 2) {
    const ControlPoint &a = points.front(), &b = points.back();
    if (std::hypot(a.x - b.x, a.z - b.z) < kMinPointSpacing)
      errors.Add(path, "a closed route joins its last point to its first by itself; do not repeat the first point");
  }
}

}  // namespace

bool CheckRouteSpan(const std::vector<ControlPoint>& points, bool closed, const std::string& path,
                    ContentErrors& errors) {
  double length = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    length += std::hypot(points[i + 1].x - points[i].x, points[i + 1].z - points[i].z);
  if (closed && points.size() > 2)
    length += std::hypot(points.front().x - points.back().x, points.front().z - points.back().z);
  // Written so that a length that is not a number fails the comparison and is reported too. The
  // sum follows straight lines between the points, so it only estimates the curve's length.
  if (length <= kMaxRouteLength) return true;
  errors.Add(path, "the control points span " + Metres(length) + " of route (at most " + Metres(kMaxRouteLength) + ")");
  return false;
}

void CheckDrivableRoute(const std::vector<ControlPoint>& points, const Route& route, double corridor,
                        const std::string& path, ContentErrors& errors) {
  CheckControlPoints(points, route.closed(), path, errors);
  if (route.empty()) return;
  if (route.length() < kMinRouteLength) {
    errors.Add(path, "route is " + Metres(route.length()) + " long (at least " + Metres(kMinRouteLength) + ")");
    return;
  }
  const RouteSpotMeasure turn = TightestTurn(route);
  // TightestTurn returns a huge radius when it finds no bend, so a straight road passes. Just the
  // worst spot is reported, as with the grade below.
  if (turn.value < kMinTurnRadius)
    errors.Add(path, "turn of radius " + Metres(turn.value) + " at " + Metres(turn.distance) +
                         " is too tight for a truck (at least " + Metres(kMinTurnRadius) + ")");
  const RouteSpotMeasure grade = SteepestGrade(route);
  if (grade.value > kMaxGrade)
    errors.Add(path, "grade of " + Percent(grade.value) + " at " + Metres(grade.distance) + " is too steep (at most " +
                         Percent(kMaxGrade) + ")");
  // Distances are between centre lines: two stretches one corridor apart touch shoulder to
  // shoulder, and kSideGap is the room wanted between them. The gap in the message is also centre
  // to centre.
  const Overlap overlap = FindSelfOverlap(route, corridor + kSideGap);
  if (overlap.found)
    errors.Add(path, "the road at " + Metres(overlap.first) + " runs within " + Metres(overlap.gap) + " of itself at " +
                         Metres(overlap.second) + " (crossing or overlapping)");
}

}  // namespace tf
