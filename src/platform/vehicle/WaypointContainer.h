// A driving route: the children of this object, in order, are its waypoints.
// A closed route loops from the last waypoint back to the first; an open one
// ends at its last. Computer drivers and the autopilot follow it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

class Transform;

class WaypointContainer : public Component {
 public:
  bool closed = true;

  int count() const;
  Transform* waypoint(int index) const;
  glm::vec3 position(int index) const;
  // The waypoint after index, wrapping on a closed route; -1 past the end of an open one.
  int Next(int index) const;
  // The waypoint before index; -1 before the start of an open route.
  int Previous(int index) const;
  // Index of the waypoint nearest to a point (0 for an empty route).
  int Nearest(const glm::vec3& point) const;
  // Adds a waypoint child at a world position (for builders and tests).
  Transform* AddWaypoint(const glm::vec3& position);
};

}  // namespace tf
