/*
 * Measures a route on the ground plane, ignoring height, and turns a position into a distance
 * along it. Measure must fill starts_ before Nearest reads it, which Project sees to. Project
 * tries the segments near the last known distance first, then all of them.
 */
#include "tracking/RouteLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {
namespace {

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

void RouteLine::Measure() const {
  if (starts_.size() == points.size() + 1) return;
  starts_.assign(1, 0.0f);
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 next = points[(i + 1) % points.size()];
    // An open route's last step adds 0, so the final entry is the route length in both cases.
    const bool joins = i + 1 < points.size() || closed;
    starts_.push_back(starts_.back() + (joins ? glm::distance(Flat(points[i]), Flat(next)) : 0.0f));
  }
}

float RouteLine::length() const {
  if (points.size() < 2) return 0;
  Measure();
  return starts_.back();
}

size_t RouteLine::segments() const {
  if (points.size() < 2) return 0;
  return closed ? points.size() : points.size() - 1;
}

void RouteLine::Nearest(size_t i, glm::vec3 p, float& along, float& gap) const {
  const glm::vec2 a = Flat(points[i]), b = Flat(points[(i + 1) % points.size()]), q = Flat(p);
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Coincident points give a zero-length segment; t stays 0 there to avoid dividing by zero.
  const float t = length2 > 0 ? std::clamp(glm::dot(q - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  along = starts_[i] + t * std::sqrt(length2);
  gap = glm::distance(q, a + ab * t);
}

float RouteLine::Project(glm::vec3 p, float near, float window, float reach) const {
  if (segments() == 0) return 0;
  Measure();
  const float total = starts_.back();
  auto search = [&](bool windowed) {
    float best = std::numeric_limits<float>::infinity(), bestAlong = -1;
    for (size_t i = 0; i < segments(); ++i) {
      float along, gap;
      Nearest(i, p, along, gap);
      float apart = std::fabs(along - near);
      // On a 1000 m loop, 990 and 10 differ by 980 but lie only 20 apart across the join.
      if (closed) apart = std::min(apart, total - apart);
      if (windowed && apart > window) continue;
      if (gap < best) {
        best = gap;
        bestAlong = along;
      }
    }
    return std::make_pair(best, bestAlong);
  };
  const auto [gap, along] = search(true);
  // along is still -1 when no segment fell inside the window.
  if (along >= 0 && gap <= reach) return along;
  return search(false).second;
}

}  // namespace tf
