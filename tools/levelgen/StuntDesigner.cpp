#include "StuntDesigner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CentreLine.h"
#include "Rng.h"
#include "content/Route.h"

namespace tf::levelgen {
namespace {

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double Round1(double v) { return std::round(v * 10) / 10; }

// Where the next obstacles go and how hard the course is (0 first .. 1 last).
struct Cursor {
  StuntLevel& course;
  Rng& rng;
  double t;
  double at;  // m along the course

  double half() const { return course.width / 2; }
  void Add(const char* tag, const char* kind, double distance, double offset, double length, double height) {
    course.obstacles.push_back({tag, kind, {Round1(distance), Round1(offset)}, length, height});
  }
};

struct StrikeKind {
  const char* kind;
  double length, height;
};
constexpr StrikeKind kStrikeKinds[] = {{"tyrestack", 2, 1.2}, {"pipe", 4, 1.0}, {"container", 6, 2.6}};

// Strike obstacles from alternate edges, reaching past the centre
// line on harder courses, so the line weaves through the gaps they leave.
double Slalom(Cursor& c) {
  const int count = 3 + static_cast<int>(std::lround(3 * c.t));
  const double spacing = Lerp(50, 40, c.t);
  double side = c.rng.Sign();
  for (int i = 0; i < count; ++i) {
    const StrikeKind& k = kStrikeKinds[c.rng.Int(0, 2)];
    // One piece from near the edge to its inner face: short of the centre
    // early on, across it later. One piece, so one crash is one strike.
    const double inner = Lerp(1.5, -0.6, c.t) + c.rng.Range(-0.2, 0.2);
    const double across = Round1(c.half() - 0.6 - inner);
    c.Add("stuntobj", k.kind, c.at + i * spacing, side * (inner + across / 2), k.length, k.height);
    c.course.obstacles.back().across = across;
    side = -side;
  }
  return count * spacing;
}

// A ramp square across the middle, higher and longer later, and a clear
// run-out for the landing.
double Jump(Cursor& c) {
  const double length = Round1(Lerp(12, 16, c.t));
  const double height = Round1(Lerp(0.8, 1.7, c.t));
  c.Add("Untagged", "ramp", c.at, 0, length, height);
  return length + Lerp(70, 55, c.t);
}

// A narrow passage between two walls of short barrier pieces that follow the
// road: fences that cost damage early on, reset fences on the hardest courses.
double Narrows(Cursor& c) {
  const double lane = Lerp(7.5, 5.6, c.t);
  const double centre = c.rng.Range(-1, 1) * std::max(c.half() - 2.5 - lane / 2, 0.0);
  const int pieces = 2 + static_cast<int>(std::lround(3 * c.t));
  constexpr double kPiece = 10;
  const char* left = c.t > 0.7 ? "Restfence" : c.t > 0.3 ? "Fence" : "stuntfence";
  const char* right = c.t > 0.85 ? "Restfence" : "stuntfence";
  for (int i = 0; i < pieces; ++i) {
    const double d = c.at + i * kPiece + kPiece / 2;
    c.Add(left, "barrier", d, centre - lane / 2 - 0.25, kPiece, 1.0);
    c.Add(right, "barrier", d, centre + lane / 2 + 0.25, kPiece, 1.0);
  }
  return pieces * kPiece + 25;
}

// Two strike obstacles side by side with a gap between them off the centre.
double Gate(Cursor& c) {
  const double gap = Lerp(7.5, 5.8, c.t);
  const double centre = c.rng.Range(-1, 1) * std::max(c.half() - 2.5 - gap / 2, 0.0);
  constexpr double kAcross = 2.4;  // containers
  c.Add("stuntobj", "container", c.at, centre - gap / 2 - kAcross / 2, 6, 2.6);
  c.Add("stuntobj", "container", c.at, centre + gap / 2 + kAcross / 2, 6, 2.6);
  return 40;
}

double Bumps(Cursor& c) {
  c.Add("Untagged", "bumps", c.at, 0, 14, 0.4);
  return 40;
}

// Fences along the road's edges: a truck that runs wide at speed pays.
void EdgeFences(Cursor& c, double end) {
  for (double d = c.course.spawn.distance + 80; d < end; d += Lerp(160, 90, c.t) * c.rng.Range(0.8, 1.2)) {
    const bool reset = c.t > 0.5 && c.rng.Chance(c.t);
    c.Add(reset               ? "Restfence"
          : c.rng.Chance(0.5) ? "Fence"
                              : "stuntfence",
          "barrier", d, c.rng.Sign() * (c.half() + 0.8), 16, 1.1);
  }
}

void PlaceSections(StuntLevel& s, double t, Rng& rng) {
  Cursor c{s, rng, t, s.spawn.distance + 45};
  const double end = s.finishDistance - 45;
  while (true) {
    const double roll = rng.Range(0, 1);
    double (*section)(Cursor&) = roll < 0.34             ? Slalom
                                 : roll < 0.52           ? Jump
                                 : roll < 0.52 + 0.3 * t ? Narrows
                                 : roll < 0.82           ? Gate
                                                         : Bumps;
    // A trial on a copy, so a section that would run past the end is left out.
    StuntLevel trial = s;
    Cursor probe{trial, rng, t, c.at};
    const double length = section(probe);
    if (c.at + length > end) break;
    s = trial;
    c.at += length + Lerp(40, 18, t) * rng.Range(0.8, 1.2);
  }
  EdgeFences(c, s.finishDistance - 30);
}

}  // namespace

StuntLevel DesignStuntLevel(int n, int attempt) {
  const double t = n / static_cast<double>(kStuntLevelCount - 1);
  StuntLevel s;
  s.name = "Stunt Course " + std::to_string(n + 1);
  s.racePrice = 50 * static_cast<int>(std::lround(Lerp(6, 30, t)));
  ShapeRequest shape;
  shape.length = Lerp(650, 1500, t);
  shape.twist = Lerp(0.1, 0.5, t) * std::pow(0.93, attempt);
  shape.hillHeight = Lerp(2, 10, t);
  shape.maxGrade = Lerp(0.04, 0.09, t);
  shape.seed = static_cast<uint64_t>(n) * 6151 + 901 + static_cast<uint64_t>(attempt) * 104729;
  s.points = ShapeCentreLine(shape);
  s.width = Round1(Lerp(15, 12, t));
  s.surface = n % 3 == 2 ? "dirt" : "road";
  s.shoulder = 3;
  const Route route(s.points, false);
  s.spawn = {12, 0};
  s.finishDistance = Round1(route.length() - 20);
  Rng rng(shape.seed ^ 0x57u);
  PlaceSections(s, t, rng);
  return s;
}

}  // namespace tf::levelgen
