// A race route as a line of points with the distance along it at each, for
// the HUD's progress readouts: where along the route a truck is. Where two
// stretches of road run close, the search stays near the distance the truck
// had last, so a truck is never taken for one on the other stretch.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace tf {

struct RouteLine {
  std::vector<glm::vec3> points;
  bool closed = false;  // the last point joins the first

  float length() const;
  // Distance along the route of the point nearest to `p`: within `window`
  // metres of `near` when that finds one within `reach` metres of `p`, else
  // over the whole route.
  float Project(glm::vec3 p, float near, float window = 150, float reach = 30) const;

 private:
  // Nearest point of segment i (from points[i] to the next); its distance along and flat gap.
  void Nearest(size_t i, glm::vec3 p, float& along, float& gap) const;
  size_t segments() const;
  mutable std::vector<float> starts_;  // distance at each point, built on first use
  void Measure() const;
};

}  // namespace tf
