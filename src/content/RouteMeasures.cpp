#include "content/RouteMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tf {
namespace {

double Circumradius(const glm::dvec3& a3, const glm::dvec3& b3, const glm::dvec3& c3) {
  const glm::dvec2 a(a3.x, a3.z), b(b3.x, b3.z), c(c3.x, c3.z);
  const double ab = glm::length(b - a), bc = glm::length(c - b), ca = glm::length(a - c);
  const glm::dvec2 u = b - a, v = c - a;
  const double cross = std::abs(u.x * v.y - u.y * v.x);
  if (cross < 1e-9) return 1e9;
  return ab * bc * ca / (2.0 * cross);
}

// Sample indices `window` metres apart; wraps on closed routes, -1 past an open end.
long Offset(const Route& route, size_t i, double window, int sign) {
  const auto& s = route.samples();
  const long n = static_cast<long>(s.size());
  const double step = route.length() / static_cast<double>(n - 1);
  const long k = std::max(1L, std::lround(window / step));
  long j = static_cast<long>(i) + sign * k;
  if (route.closed()) {
    // The last sample repeats the first, so wrap over n - 1 samples.
    j = ((j % (n - 1)) + (n - 1)) % (n - 1);
    return j;
  }
  return (j < 0 || j >= n) ? -1 : j;
}

}  // namespace

RouteSpotMeasure TightestTurn(const Route& route, double window) {
  RouteSpotMeasure worst{1e9, 0};
  if (route.empty()) return worst;
  const auto& s = route.samples();
  for (size_t i = 0; i < s.size(); ++i) {
    const long a = Offset(route, i, window, -1), c = Offset(route, i, window, +1);
    if (a < 0 || c < 0) continue;
    const double r = Circumradius(s[static_cast<size_t>(a)].position, s[i].position,
                                  s[static_cast<size_t>(c)].position);
    if (r < worst.value) worst = {r, s[i].distance};
  }
  return worst;
}

RouteSpotMeasure SteepestGrade(const Route& route, double window) {
  RouteSpotMeasure worst{0, 0};
  if (route.empty()) return worst;
  for (double d = 0; d + window <= route.length() + (route.closed() ? window : 0.0); d += window / 2) {
    const double rise = route.PointAt(d + window).y - route.PointAt(d).y;
    const double grade = std::abs(rise) / window;
    if (grade > worst.value) worst = {grade, d};
  }
  return worst;
}

Overlap FindSelfOverlap(const Route& route, double clearance) {
  Overlap result;
  if (route.empty() || !(clearance > 0)) return result;
  // Coarser samples are enough: a crossing passes within one step of itself.
  const double step = std::max(1.0, clearance / 4);
  const double len = route.length();
  std::vector<glm::dvec2> pts;
  std::vector<double> dist;
  for (double d = 0; d < len; d += step) {
    const glm::dvec3 p = route.PointAt(d);
    pts.emplace_back(p.x, p.z);
    dist.push_back(d);
  }
  // Closer than this along the route is the same stretch of road, not an overlap
  // (a hairpin's two legs are about pi radii apart along the route).
  const double minSeparation = 3.0 * clearance;
  // Grid cells as wide as the clearance: any pair closer than that lies in
  // neighbouring cells, so each sample meets only its neighbours.
  std::unordered_map<std::int64_t, std::vector<size_t>> cells;
  const auto cellOf = [&](const glm::dvec2& p) {
    return glm::i64vec2(static_cast<std::int64_t>(std::floor(p.x / clearance)),
                        static_cast<std::int64_t>(std::floor(p.y / clearance)));
  };
  const auto keyOf = [](std::int64_t cx, std::int64_t cz) { return (cx << 32) ^ (cz & 0xffffffff); };
  for (size_t i = 0; i < pts.size(); ++i) {
    const glm::i64vec2 c = cellOf(pts[i]);
    cells[keyOf(c.x, c.y)].push_back(i);
  }
  double best = clearance;
  size_t bestI = 0, bestJ = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const glm::i64vec2 c = cellOf(pts[i]);
    for (std::int64_t dz = -1; dz <= 1; ++dz)
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        auto cell = cells.find(keyOf(c.x + dx, c.y + dz));
        if (cell == cells.end()) continue;
        for (size_t j : cell->second) {
          if (j <= i) continue;
          double sep = dist[j] - dist[i];
          if (route.closed()) sep = std::min(sep, len - sep);
          if (sep < minSeparation) continue;
          const double gap = glm::length(pts[j] - pts[i]);
          // Ties go to the earliest pair along the route, as a scan in order would find.
          const bool earlier = result.found && gap == best && std::pair(i, j) < std::pair(bestI, bestJ);
          if (gap < best || earlier) {
            best = gap;
            bestI = i;
            bestJ = j;
            result = {true, dist[i], dist[j], gap};
          }
        }
      }
  }
  return result;
}

}  // namespace tf
