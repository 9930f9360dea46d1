#include "TrackDressing.h"

#include <algorithm>
#include <cmath>

namespace tf::levelgen {
namespace {

constexpr double kRowGap = 9;      // m between grid rows
constexpr double kGridFront = 14;  // m from the lap line or route start to the front row

double Round1(double v) { return std::round(v * 10) / 10; }

// Distances from `from` to `to` every `step` metres.
std::vector<double> Every(double from, double to, double step) {
  std::vector<double> out;
  for (double d = from; d <= to; d += step) out.push_back(Round1(d));
  return out;
}

// Turn direction at a distance: + when the road bends right.
double BendSign(const Route& route, double d) {
  const glm::dvec2 a = route.DirectionAt(d - 8), b = route.DirectionAt(d + 8);
  const double cross = a.x * b.y - a.y * b.x;
  // Left-handed, +Y up: a clockwise turn seen from above is a right turn.
  return cross < 0 ? 1.0 : -1.0;
}

double BendRadius(const Route& route, double d) {
  const glm::dvec2 a = route.DirectionAt(d - 8), b = route.DirectionAt(d + 8);
  const double angle = std::acos(std::clamp(a.x * b.x + a.y * b.y, -1.0, 1.0));
  return angle > 1e-6 ? 16 / angle : 1e9;
}

// The stretch a placement may use: past the grid, short of the finish.
struct Span {
  double from, to;
};

Span UsableSpan(const LevelContent& l, const Route& route) {
  const double from = l.track.closed ? l.track.lapDisarm + 20 : l.playerSpawn.distance + 60;
  const double to = l.track.closed ? route.length() - 40
                                   : (l.track.finishDistance > 0 ? l.track.finishDistance - 40 : route.length() - 40);
  return {from, to};
}

void PlacePickups(LevelContent& l, const Span& span, const DressingRequest& req, Rng& rng) {
  auto add = [&](const char* kind, double step, double phase) {
    for (double d : Every(span.from + phase, span.to, step))
      l.track.pickups.push_back({kind, {d, Round1(rng.Range(-0.3, 0.3) * l.track.width)}});
  };
  add("Nitro", 520 + 200 * req.difficulty, 40);
  if (!IsCombatKind(req.kind) || req.kind == LevelKind::TargetDuel) return;
  add("Weapon", 330, 90);
  add("missile", 560, 180);
  add("Shield", 900, 420);
}

void PlaceMines(LevelContent& l, const Span& span, const DressingRequest& req, Rng& rng) {
  const bool combat = IsCombatKind(req.kind);
  if (!combat && req.difficulty < 0.35) return;
  const double step = combat ? 380 - 160 * req.difficulty : 620 - 200 * req.difficulty;
  for (double d : Every(span.from + 150, span.to, step)) {
    const int count = 1 + (req.difficulty > 0.6);
    for (int i = 0; i < count; ++i)
      l.track.mines.push_back({{Round1(d + 6 * i), Round1(rng.Range(-0.35, 0.35) * l.track.width)}, 40});
  }
}

void PlaceWater(LevelContent& l, const Span& span, const DressingRequest& req, Rng& rng) {
  if (!req.water) return;
  const int count = 1 + static_cast<int>(req.difficulty * 2.5);
  const double step = (span.to - span.from) / (count + 1);
  for (int i = 1; i <= count; ++i)
    l.track.water.push_back(
        {Round1(span.from + step * i + rng.Range(-30, 30)), Round1(rng.Range(12, 26)), Round1(rng.Range(0.3, 0.7))});
}

void PlaceRamps(LevelContent& l, const Route& route, const Span& span, const DressingRequest& req, Rng& rng) {
  if (req.kind == LevelKind::TargetDuel || req.kind == LevelKind::Survival) return;
  const int count = static_cast<int>(req.difficulty * 3 + rng.Range(0, 1.5));
  for (int i = 0; i < count; ++i) {
    const double d = Round1(rng.Range(span.from + 100, span.to - 60));
    // Only on straights, where a landing stays on the road.
    if (BendRadius(route, d) < 200 || BendRadius(route, d + 40) < 200) continue;
    // Low kickers: a loaded truck hops them at racing speed instead of flying.
    l.track.ramps.push_back({{d, Round1(rng.Range(-0.2, 0.2) * l.track.width)}, 12, Round1(rng.Range(0.4, 0.8))});
  }
}

void PlaceProps(LevelContent& l, const Route& route, const DressingRequest& req, Rng& rng) {
  const Track& t = l.track;
  const double edge = t.width / 2 + t.shoulder;
  for (double d : Every(30, route.length() - 10, 70 - 30 * req.difficulty)) {
    const double side = rng.Sign();
    if (rng.Chance(0.55))
      l.track.props.push_back({"rock", {d, Round1(side * (edge + rng.Range(3, 14)))}, 0});
    else if (rng.Chance(0.5))
      l.track.props.push_back({"log", {d, Round1(side * (edge + rng.Range(2, 10)))}, 0});
  }
  if (!IsCombatKind(req.kind)) return;
  // Barrel stacks beside the road for the guns.
  for (double d : Every(200, route.length() - 60, 260))
    l.track.props.push_back({"barrel", {d, Round1(rng.Sign() * (t.width / 2 + 1))}, 60});
}

void PlaceFences(LevelContent& l, const Route& route) {
  // Guard the outside of every tight bend.
  const double len = route.length();
  double start = -1, sign = 0;
  for (double d = 0; d <= len; d += 5) {
    const bool tight = BendRadius(route, d) < 90 && d < len - 5;
    if (tight && start < 0) {
      start = d;
      sign = BendSign(route, d);
    }
    if (!tight && start >= 0) {
      // The outside of a right-hand bend is the left.
      const FenceRun run{Round1(std::max(0.0, start - 15)), Round1(std::min(len, d + 15)), sign > 0 ? "left" : "right"};
      std::vector<FenceRun>& fences = l.track.fences;
      if (!fences.empty() && fences.back().side == run.side && fences.back().to >= run.from)
        fences.back().to = run.to;
      else
        fences.push_back(run);
      start = -1;
    }
  }
}

}  // namespace

void PlaceStartGrid(LevelContent& l, const Route& route) {
  const int n = static_cast<int>(l.opponents.size());
  const int rows = (n + 2) / 2;
  const double front = kGridFront + kRowGap * (rows - 1);
  const double lane = std::min(3.0, l.track.width / 2 - 1.6);
  auto slot = [&](int i) { return RouteSpot{Round1(front - kRowGap * (i / 2)), (i % 2 == 0 ? -lane : lane)}; };
  for (int i = 0; i < n; ++i) {
    Opponent& o = l.opponents[static_cast<size_t>(i)];
    o.spawn = slot(i);
    o.lineOffset = Round1((i % 2 == 0 ? -1 : 1) * std::min(l.track.width / 2 - 2, 0.8 + 0.7 * (i / 2)));
    o.firstWaypoint = static_cast<int>(std::ceil((o.spawn.distance + 6) / l.track.waypointSpacing));
  }
  // The player starts at the back of the grid, beside the last opponent when it can.
  l.playerSpawn = slot(n);
  if (l.track.closed) {
    l.track.lapDisarm = Round1(front + 40);
    l.track.lapArm = Round1(route.length() * 0.62);
  } else {
    l.track.finishDistance = Round1(route.length() - 25);
  }
}

void PlaceCheckpoints(LevelContent& l, const Route& route) {
  const double from = l.playerSpawn.distance;
  const double to = l.track.closed ? route.length() : route.length() - 25;
  const int k = l.checkpoints;
  for (int i = 1; i <= k; ++i) l.track.checkpointDistances.push_back(Round1(from + (to - from) * i / k));
}

void DressTrack(LevelContent& l, const Route& route, const DressingRequest& req, Rng& rng) {
  const Span span = UsableSpan(l, route);
  PlacePickups(l, span, req, rng);
  PlaceMines(l, span, req, rng);
  PlaceWater(l, span, req, rng);
  PlaceRamps(l, route, span, req, rng);
  PlaceProps(l, route, req, rng);
  PlaceFences(l, route);
}

}  // namespace tf::levelgen
