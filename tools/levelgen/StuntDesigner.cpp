#include "StuntDesigner.h"

#include <cmath>
#include <string>

#include "CentreLine.h"
#include "Rng.h"
#include "content/Route.h"

namespace tf::levelgen {
namespace {

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double Round1(double v) { return std::round(v * 10) / 10; }

struct ObstacleKind {
  const char* kind;
  const char* tag;
  double length, height;
  double across;  // m the course builder makes it across the road
};

// What a stretch of course can hold; strike obstacles get commoner later on.
constexpr ObstacleKind kObstacles[] = {{"ramp", "Untagged", 12, 0.8, 0},       {"bumps", "Untagged", 14, 0.4, 0},
                                       {"container", "stuntobj", 6, 2.6, 2.4}, {"tyrestack", "stuntobj", 2, 1.2, 2},
                                       {"pipe", "stuntobj", 4, 1.0, 1},        {"barrier", "Fence", 12, 1.1, 0.5},
                                       {"barrier", "stuntfence", 16, 1.0, 0.5}};

constexpr double kRampRunOut = 90;  // m after a ramp's foot kept free for the landing
// Ramps rise from their listed height to this on the last course; much
// steeper over 12 m and a truck at full speed lands nose first and spins.
constexpr double kRampHeightLast = 1.3;

// Strike obstacles stand beside a lane down the centre line, so a truck that
// holds its line gets through; the lane narrows on later courses.
double StrikeOffset(const ObstacleKind& k, double t, Rng& rng) {
  const double halfLane = Lerp(2.6, 2.1, t);
  return rng.Sign() * (halfLane + k.across / 2 + rng.Range(0, 0.4));
}

void PlaceObstacles(StuntLevel& s, double length, double t, Rng& rng) {
  const double step = Lerp(70, 38, t);
  for (double d = s.spawn.distance + 50; d < s.finishDistance - 30; d += step * rng.Range(0.8, 1.2)) {
    const int pick = rng.Chance(Lerp(0.35, 0.65, t)) ? rng.Int(2, 4) : rng.Int(0, 6);
    const ObstacleKind& k = kObstacles[pick];
    const bool edge = std::string(k.kind) == "barrier";
    const bool strike = std::string(k.tag) == "stuntobj";
    // Ramps and bumps span that lane: one met with one side of the truck only
    // lifts that side and rolls it.
    const double offset = edge ? rng.Sign() * (s.width / 2 + 0.5) : strike ? StrikeOffset(k, t, rng) : 0.0;
    const bool ramp = std::string(k.kind) == "ramp";
    const double height = ramp ? Round1(Lerp(k.height, kRampHeightLast, t)) : k.height;
    s.obstacles.push_back({k.tag, k.kind, {Round1(d), Round1(offset)}, k.length, height});
    if (ramp) d += kRampRunOut - step;
  }
  // Reset fences close off the course's edges on its last third.
  for (double d = length * 0.66; d < s.finishDistance - 40; d += 120)
    s.obstacles.push_back({"Restfence", "barrier", {Round1(d), Round1(rng.Sign() * (s.width / 2 + 1))}, 20, 1.2});
}

}  // namespace

StuntLevel DesignStuntLevel(int n, int attempt) {
  const double t = n / static_cast<double>(kStuntLevelCount - 1);
  StuntLevel s;
  s.name = "Stunt Course " + std::to_string(n + 1);
  s.racePrice = 50 * static_cast<int>(std::lround(Lerp(6, 30, t)));
  ShapeRequest shape;
  shape.length = Lerp(650, 1500, t);
  shape.twist = Lerp(0.1, 0.6, t) * std::pow(0.93, attempt);
  shape.hillHeight = Lerp(2, 10, t);
  shape.maxGrade = Lerp(0.04, 0.09, t);
  shape.seed = static_cast<uint64_t>(n) * 6151 + 901 + static_cast<uint64_t>(attempt) * 104729;
  s.points = ShapeCentreLine(shape);
  s.width = Round1(Lerp(15, 11, t));
  s.surface = n % 3 == 2 ? "dirt" : "road";
  s.shoulder = 3;
  const Route route(s.points, false);
  s.spawn = {12, 0};
  s.finishDistance = Round1(route.length() - 20);
  Rng rng(shape.seed ^ 0x57u);
  PlaceObstacles(s, route.length(), t, rng);
  return s;
}

}  // namespace tf::levelgen
