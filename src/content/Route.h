// A level's centre line as a smooth curve through its control points
// (centripetal Catmull-Rom, so uneven spacing makes no loops or cusps), sampled
// every couple of metres. Distances are measured on the ground plane from the
// first control point; a closed route wraps from its last point back to the
// first. Everything placed on a track is found through PointAt/PlaceAt.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "content/LevelContent.h"

namespace tf {

class Route {
 public:
  struct Sample {
    glm::dvec3 position;  // x, elevation, z
    double distance;      // m along the route
  };

  // Needs at least two points (three for a closed route); fewer gives an empty route.
  Route(const std::vector<ControlPoint>& points, bool closed, double step = 2.0);

  bool empty() const { return samples_.size() < 2; }
  bool closed() const { return closed_; }
  double length() const;
  const std::vector<Sample>& samples() const { return samples_; }

  // Wraps around a closed route, clamps to the ends of an open one.
  double Normalize(double distance) const;
  glm::dvec3 PointAt(double distance) const;
  // Unit ground-plane direction of travel (x, z).
  glm::dvec2 DirectionAt(double distance) const;
  // The point offset sideways (+ right of the direction of travel).
  glm::dvec3 PlaceAt(const RouteSpot& spot) const;
  // Forward distance from one spot to another: wraps on a closed route, may be
  // negative on an open one.
  double Ahead(double from, double to) const;

 private:
  size_t IndexAt(double distance) const;

  std::vector<Sample> samples_;
  bool closed_;
};

}  // namespace tf
