/*
 * Finds a way through a stunt course by dynamic programming over a grid of distances along the
 * route and sideways cells. SpansOf turns each obstacle into a rectangle to keep out of or to stay
 * within, and Allowed tests a cell against those rectangles. PlanStuntLine carries the cheapest
 * cost from row to row, then walks the stored predecessors back from the best cell of the last
 * row.
 */
#include "content/StuntDrivingLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/Route.h"

namespace tf {
namespace {

constexpr double kCell = 0.25;  // m of the sideways grid
constexpr double kPastFinish = 15;

struct Span {
  double from, to;  // m along the course
  double lo, hi;    // m sideways; blocked (solid) or required (driven over)
  bool required;
};

std::vector<Span> SpansOf(const StuntLevel& s, const StuntLineLimits& k) {
  std::vector<Span> spans;
  for (const StuntObstacle& o : s.obstacles) {
    const double half = ObstacleAcross(o, s.width) / 2;
    if (DrivenOver(o)) {
      // Square on, over the middle: one wheel on a ramp rolls the truck.
      const double keep = std::max(half - 1.6, 0.3);
      // On a 14 m course a ramp is 5.6 m across, so half is 2.8 and keep is 1.2: the line must
      // stay within 1.2 m of the ramp's middle from the lead before its foot up to its lip.
      spans.push_back({o.at.distance - k.lead, o.at.distance + o.length, o.at.offset - keep, o.at.offset + keep, true});
    } else {
      // A solid obstacle is centred on its distance, while a ramp starts at it.
      spans.push_back({o.at.distance - o.length / 2 - k.lead, o.at.distance + o.length / 2 + k.lead * 0.5,
                       o.at.offset - half - k.clearance, o.at.offset + half + k.clearance, false});
    }
  }
  return spans;
}

bool Allowed(double offset, double d, const std::vector<Span>& spans) {
  for (const Span& span : spans) {
    if (d < span.from || d > span.to) continue;
    const bool inside = offset >= span.lo && offset <= span.hi;
    // A blocking span rejects offsets inside it, a required span those outside it.
    if (inside != span.required) return false;
  }
  return true;
}

}  // namespace

std::vector<RouteSpot> PlanStuntLine(const StuntLevel& s, const StuntLineLimits& k) {
  const Route route(s.points, false);
  if (route.empty()) return {};
  const double end = std::min(route.length(), s.finishDistance + kPastFinish);
  const double edge = s.width / 2 - k.edgeMargin;
  const int cells = static_cast<int>(std::floor(edge / kCell));
  const int width = 2 * cells + 1;
  // Rounding down keeps a step within maxShift: 1.3 / 0.25 gives 5 cells, or 1.25 m.
  const int reach = static_cast<int>(std::floor(k.maxShift / kCell));
  const std::vector<Span> spans = SpansOf(s, k);
  std::vector<double> along;
  for (double d = s.spawn.distance + k.step; d < end; d += k.step) along.push_back(d);
  along.push_back(end);

  // Least sideways travel and distance from the centre, over the allowed cells.
  constexpr double kUnreachable = std::numeric_limits<double>::infinity();
  const size_t n = along.size();
  std::vector<double> cost(n * width, kUnreachable);
  std::vector<int> from(n * width, -1);
  auto offsetOf = [&](int cell) { return (cell - cells) * kCell; };
  const int start = static_cast<int>(std::lround(s.spawn.offset / kCell)) + cells;
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < width; ++c) {
      const double offset = offsetOf(c);
      if (!Allowed(offset, along[i], spans)) continue;
      const double here = 0.02 * offset * offset;
      if (i == 0) {
        if (std::abs(c - start) <= reach) cost[c] = here + std::pow(offset - s.spawn.offset, 2);
        continue;
      }
      for (int p = std::max(0, c - reach); p <= std::min(width - 1, c + reach); ++p) {
        const double before = cost[(i - 1) * width + p];
        if (before == kUnreachable) continue;
        // Squaring favours gradual shifts: 1 m in one step costs 1, but spread over four steps of
        // 0.25 m it costs 0.25.
        const double total = before + here + std::pow(offsetOf(c) - offsetOf(p), 2);
        if (total < cost[i * width + c]) {
          cost[i * width + c] = total;
          from[i * width + c] = p;
        }
      }
    }
  const auto last = std::min_element(cost.end() - width, cost.end());
  if (*last == kUnreachable) return {};
  std::vector<RouteSpot> line(n);
  int c = static_cast<int>(last - (cost.end() - width));
  // The test before the decrement lets an unsigned index count down to 0. Row 0 holds -1 in from,
  // which ends the chain.
  for (size_t i = n; i-- > 0;) {
    line[i] = {along[i], offsetOf(c)};
    c = from[i * width + c];
  }
  return line;
}

}  // namespace tf
