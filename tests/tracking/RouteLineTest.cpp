// Where along a route a truck is: the HUD's progress readouts build on it.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tracking/RouteLine.h"

namespace tf {
namespace {

RouteLine Line(std::vector<glm::vec3> points, bool closed) {
  RouteLine line;
  line.points = std::move(points);
  line.closed = closed;
  return line;
}

// A hairpin: out along +X for 100 m, then back 8 m to the side.
RouteLine Hairpin() { return Line({{0, 0, 0}, {100, 0, 0}, {100, 0, 8}, {0, 0, 8}}, false); }

TEST(RouteLine, MeasuresAlongTheLineAndStaysOnTheStretchTheTruckWasOn) {
  const RouteLine line = Hairpin();
  EXPECT_FLOAT_EQ(line.length(), 208);
  EXPECT_NEAR(line.Project({50, 5, 1}, 45), 50, 1e-3f);
  // 4.5 m from the way back, 3.5 m from the way out: the truck last seen on the way back stays there.
  EXPECT_NEAR(line.Project({30, 0, 4.5f}, 175), 178, 1e-3f);
  EXPECT_NEAR(line.Project({30, 0, 4.5f}, 25), 30, 1e-3f);
  // Put back far along (a reset): nothing near the last distance, so the whole line is searched.
  const RouteLine straight = Line({{0, 0, 0}, {400, 0, 0}}, false);
  EXPECT_NEAR(straight.Project({390, 0, 2}, 20), 390, 1e-3f);
}

TEST(RouteLine, ClosedLoopWrapsRoundTheStart) {
  const RouteLine loop = Line({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, true);
  EXPECT_FLOAT_EQ(loop.length(), 400);
  EXPECT_NEAR(loop.Project({0, 0, 10}, 395), 390, 1e-3f) << "just before the line, searched across it";
  EXPECT_NEAR(loop.Project({5, 0, 0}, 395), 5, 1e-3f);
  EXPECT_FLOAT_EQ(RouteLine{}.Project({1, 2, 3}, 0), 0) << "no route";
}

}  // namespace
}  // namespace tf
