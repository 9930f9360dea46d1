/*
 * Treats the child transforms of the component's object as an ordered route and answers questions
 * about it by index. Nothing is cached: the accessors read the children at the time of the call,
 * so added waypoints count at once.
 */
#include "platform/vehicle/WaypointContainer.h"

#include <limits>
#include <string>

#include "platform/core/GameObject.h"

namespace tf {

int WaypointContainer::count() const { return transform().childCount(); }

Transform* WaypointContainer::waypoint(int index) const { return transform().GetChild(index); }

glm::vec3 WaypointContainer::position(int index) const { return waypoint(index)->position(); }

int WaypointContainer::Next(int index) const {
  int n = count();
  // With 4 waypoints, 2 gives 3, while 3 gives 0 on a closed route and -1 on an open one.
  if (index + 1 < n) return index + 1;
  return closed && n > 0 ? 0 : -1;
}

int WaypointContainer::Previous(int index) const {
  if (index > 0) return index - 1;
  return closed && count() > 0 ? count() - 1 : -1;
}

int WaypointContainer::Nearest(const glm::vec3& point) const {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count(); ++i) {
    glm::vec3 d = position(i) - point;
    float squared = glm::dot(d, d);
    // Squared distances order the same as real ones and save a square root. The strict comparison
    // keeps the lower index on a tie.
    if (squared < bestDistance) {
      bestDistance = squared;
      best = i;
    }
  }
  return best;
}

Transform* WaypointContainer::AddWaypoint(const glm::vec3& position) {
  // The count is read before the child exists, so the first one is named Waypoint0.
  GameObject* point = GameObject::Create("Waypoint" + std::to_string(count()), &transform());
  point->transform().SetPosition(position);
  return &point->transform();
}

}  // namespace tf
