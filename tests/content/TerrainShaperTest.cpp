#include <cmath>

#include <gtest/gtest.h>

#include "content/Route.h"
#include "content/TerrainShaper.h"

namespace tf {
namespace {

Track Hilly() {
  Track t;
  t.points = {{0, 0, 0}, {0, 200, 6}, {40, 400, 12}, {40, 600, 4}};
  t.width = 12;
  t.shoulder = 3;
  t.relief = 20;
  return t;
}

TEST(TerrainShaper, GroundSitsJustUnderTheRoadAndRollsAwayFromIt) {
  const Track track = Hilly();
  const Route route(track.points, false);
  const TerrainGrid grid = ShapeTerrain(track, route, 7);
  ASSERT_GE(grid.columns, 2);
  ASSERT_EQ(grid.heights.size(), static_cast<size_t>(grid.columns * grid.rows));
  for (double d = 0; d <= route.length(); d += 25) {
    const glm::dvec3 p = route.PointAt(d);
    // Within a grid cell of the centre line the ground follows the road, a little below it.
    EXPECT_NEAR(grid.HeightAt(p.x, p.z), p.y - kGroundBelowRoad, 0.6) << d;
  }
  // Far from the road the hills stay within the relief around the road's mean height.
  float lowest = 1e9f, highest = -1e9f;
  for (int c = 0; c < grid.columns; c += 4) {
    lowest = std::min(lowest, grid.At(c, 0));
    highest = std::max(highest, grid.At(c, 0));
  }
  EXPECT_GT(highest - lowest, 2.0f);
  EXPECT_LT(highest - lowest, 2 * track.relief + 1);
}

TEST(TerrainShaper, HeightOutsideTheGridIsClamped) {
  const Track track = Hilly();
  const TerrainGrid grid = ShapeTerrain(track, Route(track.points, false), 7);
  EXPECT_FLOAT_EQ(grid.HeightAt(-1e6, -1e6), grid.At(0, 0));
}

}  // namespace
}  // namespace tf
