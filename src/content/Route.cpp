/*
 * Samples a spline through the control points once, then answers by looking up the stored samples.
 * The constructor adds up ground distance as it goes, so samples_ stays sorted by distance, which
 * the binary search in IndexAt relies on. PointAt and DirectionAt first bring a distance into
 * range with Normalize, and PlaceAt combines the two. An empty route has to be caught before
 * IndexAt, which needs two samples.
 */
#include "content/Route.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

glm::dvec3 ToVec(const ControlPoint& p) { return {p.x, p.elevation, p.z}; }

double Knot(const glm::dvec3& a, const glm::dvec3& b) {
  // Centripetal spacing on the ground plane; a tiny floor keeps repeated points finite.
  const double d = glm::length(glm::dvec2(b.x - a.x, b.z - a.z));
  // Points 16 m apart get a knot step of 4. The floor matters because CatmullRom divides by these
  // steps.
  return std::max(std::sqrt(d), 1e-4);
}

// Barry-Goldman form of a Catmull-Rom segment from p1 to p2.
glm::dvec3 CatmullRom(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2, const glm::dvec3& p3,
                      double u) {
  const double t0 = 0, t1 = t0 + Knot(p0, p1), t2 = t1 + Knot(p1, p2), t3 = t2 + Knot(p2, p3);
  const double t = t1 + (t2 - t1) * u;
  const glm::dvec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
  const glm::dvec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
  const glm::dvec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
  const glm::dvec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
  const glm::dvec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
  return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

double GroundDistance(const glm::dvec3& a, const glm::dvec3& b) {
  return glm::length(glm::dvec2(b.x - a.x, b.z - a.z));
}

}  // namespace

Route::Route(const std::vector<ControlPoint>& points, bool closed, double step) : closed_(closed) {
  const size_t n = points.size();
  if (n < 2 || (closed && n < 3)) return;
  std::vector<glm::dvec3> p;
  for (const ControlPoint& c : points) p.push_back(ToVec(c));
  // Open ends get mirrored phantom points so the curve starts and ends on them.
  auto at = [&](long i) -> glm::dvec3 {
    const long count = static_cast<long>(n);
    // The remainder of a negative index is negative, so count is added: with 5 points, -1 becomes
    // 4.
    if (closed) return p[static_cast<size_t>(((i % count) + count) % count)];
    if (i < 0) return 2.0 * p[0] - p[1];
    if (i >= count) return 2.0 * p[n - 1] - p[n - 2];
    return p[static_cast<size_t>(i)];
  };
  const long segments = static_cast<long>(closed ? n : n - 1);
  samples_.push_back({p[0], 0.0});
  for (long s = 0; s < segments; ++s) {
    const glm::dvec3 a = at(s - 1), b = at(s), c = at(s + 1), d = at(s + 2);
    // Points 5 m apart with a step of 2 get ceil(2.5) = 3 pieces; repeated points still get one. k
    // starts at 1 because the segment's first point is already stored.
    const int steps = std::max(1, static_cast<int>(std::ceil(GroundDistance(b, c) / step)));
    for (int k = 1; k <= steps; ++k) {
      const glm::dvec3 q = CatmullRom(a, b, c, d, static_cast<double>(k) / steps);
      samples_.push_back({q, samples_.back().distance + GroundDistance(samples_.back().position, q)});
    }
  }
}

double Route::length() const { return samples_.empty() ? 0.0 : samples_.back().distance; }

double Route::Normalize(double distance) const {
  const double len = length();
  if (len <= 0) return 0;
  if (closed_) {
    // On a 400 m lap, -10 becomes 390 and 400 becomes 0.
    const double d = std::fmod(distance, len);
    return d < 0 ? d + len : d;
  }
  return std::clamp(distance, 0.0, len);
}

size_t Route::IndexAt(double distance) const {
  auto it = std::upper_bound(samples_.begin(), samples_.end(), distance,
                             [](double d, const Sample& s) { return d < s.distance; });
  const size_t i = static_cast<size_t>(it - samples_.begin());
  // Clamping before subtracting 1 gives 0 to size - 2, so callers can read i + 1. With samples at
  // 0, 2 and 4, a distance of 2 finds index 2 and returns 1, while 4 finds the end and also
  // returns 1.
  return std::clamp<size_t>(i, 1, samples_.size() - 1) - 1;
}

glm::dvec3 Route::PointAt(double distance) const {
  if (empty()) return glm::dvec3(0);
  const double d = Normalize(distance);
  const size_t i = IndexAt(d);
  const Sample& a = samples_[i];
  const Sample& b = samples_[i + 1];
  const double span = b.distance - a.distance;
  // Repeated samples have no span to divide by.
  const double u = span > 0 ? (d - a.distance) / span : 0.0;
  return glm::mix(a.position, b.position, std::clamp(u, 0.0, 1.0));
}

glm::dvec2 Route::DirectionAt(double distance) const {
  if (empty()) return {0, 1};
  const size_t i = IndexAt(Normalize(distance));
  const glm::dvec3 delta = samples_[i + 1].position - samples_[i].position;
  const glm::dvec2 flat(delta.x, delta.z);
  const double len = glm::length(flat);
  // The direction is constant between two samples, so it changes in small jumps along a bend.
  return len > 0 ? flat / len : glm::dvec2(0, 1);
}

glm::dvec3 Route::PlaceAt(const RouteSpot& spot) const {
  const glm::dvec3 centre = PointAt(spot.distance);
  const glm::dvec2 dir = DirectionAt(spot.distance);
  // Left-handed, +Y up: the right of travel direction (x, z) is (z, -x).
  return centre + glm::dvec3(dir.y, 0, -dir.x) * spot.offset;
}

double Route::Ahead(double from, double to) const {
  if (!closed_) return to - from;
  // On a 400 m lap, from 390 to 10 is -380, which wraps to 20. Equal spots give 0, not a full lap.
  return Normalize(to - from);
}

}  // namespace tf
