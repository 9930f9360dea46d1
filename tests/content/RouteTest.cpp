/*
 * Checks route geometry on shapes whose answers can be worked out by hand: circles, straight
 * lines, slopes and hairpins. The Route tests cover length, wrapping, clamping and sideways
 * offsets, and the RouteMeasures tests cover turn radius, grade and self overlap. Tolerances are
 * wider where a curve through a few points only approximates a true circle.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/Route.h"
#include "content/RouteMeasures.h"

namespace tf {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Starts at +Z and turns towards +X. The first point is not repeated at the end, as a closed route
// joins the ends itself.
std::vector<ControlPoint> Circle(double radius, int count) {
  std::vector<ControlPoint> points;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count;
    points.push_back({radius * std::sin(a), radius * std::cos(a), 0});
  }
  return points;
}

TEST(Route, ClosedRouteClosesAndWraps) {
  const Route route(Circle(80, 12), true);
  ASSERT_FALSE(route.empty());
  const glm::dvec3 first = route.samples().front().position, last = route.samples().back().position;
  EXPECT_NEAR(glm::length(first - last), 0.0, 1e-9);
  // The curve only comes close to a circle, so 1% is allowed: about 5 m on 503 m.
  EXPECT_NEAR(route.length(), 2 * kPi * 80, 2 * kPi * 80 * 0.01);
  EXPECT_NEAR(glm::length(route.PointAt(route.length() + 10) - route.PointAt(10)), 0.0, 1e-6);
  EXPECT_NEAR(route.Normalize(-10), route.length() - 10, 1e-9);
  // Forward distance wraps past the lap line.
  EXPECT_NEAR(route.Ahead(route.length() - 5, 5), 10, 1e-9);
}

TEST(Route, OpenRouteRunsThroughItsEndsAndClamps) {
  // Points are given as x, z, height, while positions come back with the height in y.
  const Route route({{0, 0, 0}, {0, 100, 5}, {0, 200, 10}}, false);
  EXPECT_NEAR(route.length(), 200, 1e-6);
  EXPECT_NEAR(route.PointAt(0).z, 0, 1e-9);
  EXPECT_NEAR(route.PointAt(500).z, 200, 1e-9);
  EXPECT_NEAR(route.PointAt(100).y, 5, 1e-6);
  // An open route does not wrap, so a place behind gives a negative distance: 50 - 150 = -100.
  EXPECT_NEAR(route.Ahead(150, 50), -100, 1e-9);
}

TEST(Route, OffsetIsToTheRightOfTravel) {
  // Driving along +Z, right is +X (left-handed, +Y up).
  const Route route({{0, 0, 0}, {0, 100, 0}, {0, 200, 0}}, false);
  const glm::dvec3 p = route.PlaceAt({50, 2});
  EXPECT_NEAR(p.x, 2, 1e-9);
  EXPECT_NEAR(p.z, 50, 1e-6);
}

TEST(Route, TooFewPointsGiveAnEmptyRoute) {
  // One point is too few for an open route, and two are too few for a closed one.
  EXPECT_TRUE(Route({{0, 0, 0}}, false).empty());
  EXPECT_TRUE(Route({{0, 0, 0}, {0, 50, 0}}, true).empty());
}

TEST(RouteMeasures, TightestTurnOfACircleIsItsRadius) {
  EXPECT_NEAR(TightestTurn(Route(Circle(50, 24), true)).value, 50, 2.5);
  // A straight road has no turn, which shows as a huge radius and not as zero.
  EXPECT_GT(TightestTurn(Route({{0, 0, 0}, {0, 100, 0}, {0, 200, 0}}, false)).value, 1e6);
}

TEST(RouteMeasures, SteepestGradeOfAConstantSlope) {
  const Route route({{0, 0, 0}, {0, 100, 10}, {0, 200, 20}}, false);
  EXPECT_NEAR(SteepestGrade(route).value, 0.1, 1e-3);
}

TEST(RouteMeasures, FindsCrossingsButNotHairpinsOrLoops) {
  // A figure of eight drawn open: the road crosses itself once.
  const Route eight(
      {{0, 0, 0}, {0, 150, 0}, {60, 220, 0}, {140, 200, 0}, {150, 120, 0}, {80, 80, 0}, {-60, 90, 0}, {-140, 100, 0}},
      false);
  const Overlap crossing = FindSelfOverlap(eight, 22);
  ASSERT_TRUE(crossing.found);
  EXPECT_LT(crossing.gap, 5);
  EXPECT_FALSE(FindSelfOverlap(Route(Circle(80, 12), true), 22).found);
  // Two legs of a wide hairpin, 60 m apart.
  EXPECT_FALSE(
      FindSelfOverlap(Route({{0, 0, 0}, {0, 200, 0}, {30, 240, 0}, {60, 200, 0}, {60, 0, 0}}, false), 22).found);
}

TEST(RouteMeasures, ParallelLegsTooCloseOverlap) {
  // The legs are 18 m apart, less than the clearance of 22.
  const Overlap o = FindSelfOverlap(Route({{0, 0, 0}, {0, 200, 0}, {9, 215, 0}, {18, 200, 0}, {18, 0, 0}}, false), 22);
  EXPECT_TRUE(o.found);
}

}  // namespace
}  // namespace tf
