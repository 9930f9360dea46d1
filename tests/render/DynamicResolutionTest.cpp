// The dynamic render scale: steps down under load, back up with room to spare, stays inside the level's range.
#include <gtest/gtest.h>

#include "platform/render/DynamicResolution.h"

namespace tf {
namespace {

float Feed(DynamicResolution& d, int frames, float ms, float minScale = 0.5f, float maxScale = 1.0f) {
  float scale = d.scale();
  for (int i = 0; i < frames; ++i) scale = d.Update(ms, minScale, maxScale);
  return scale;
}

TEST(DynamicResolution, KeepsFullScaleWithinBudget) {
  DynamicResolution d(16.0f);
  EXPECT_FLOAT_EQ(Feed(d, 200, 15.0f), 1.0f);
}

TEST(DynamicResolution, FarOverBudgetJumpsSeveralStepsAtOnce) {
  DynamicResolution d(16.0f);
  float scale = Feed(d, 30, 40.0f);
  EXPECT_LE(scale, 0.67f);
  EXPECT_GE(scale, 0.5f);
}

TEST(DynamicResolution, NeverLeavesTheLevelsRange) {
  DynamicResolution d(16.0f);
  EXPECT_FLOAT_EQ(Feed(d, 300, 100.0f, 0.6f, 1.0f), 0.6f);
  EXPECT_FLOAT_EQ(Feed(d, 300, 1.0f, 0.6f, 0.75f), 0.75f);  // the level's own scale is the top
  EXPECT_FLOAT_EQ(Feed(d, 5, 1.0f, 1.0f, 1.0f), 1.0f);      // a level with a fixed scale
}

TEST(DynamicResolution, StepsBackUpOnlyWithRoomAndWithoutPumping) {
  DynamicResolution d(16.0f);
  Feed(d, 60, 30.0f);
  const float low = d.scale();
  ASSERT_LT(low, 1.0f);
  // Just under budget at the low scale: the next step up would not fit.
  EXPECT_FLOAT_EQ(Feed(d, 200, 15.0f), low);
  EXPECT_FLOAT_EQ(Feed(d, 300, 5.0f), 1.0f);
  // One long hitch is not a trend.
  d.Update(500.0f, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(Feed(d, 10, 10.0f), 1.0f);
}

}  // namespace
}  // namespace tf
