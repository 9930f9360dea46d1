// The dynamic render scale: steps down under load, back up with room to spare,
// stays inside the level's range, and undoes a step down that buys nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/DynamicResolution.h"

namespace tf {
namespace {

// Frames whose duration depends on the scale they are drawn at.
using Cost = std::function<float(float scale)>;

Cost Pixels(float fullMs) {
  return [fullMs](float s) { return fullMs * s * s; };
}

float Feed(DynamicResolution& d, int frames, const Cost& cost, float minScale = 0.5f, float maxScale = 1.0f) {
  for (int i = 0; i < frames; ++i) d.Update(cost(d.scale()), minScale, maxScale);
  return d.scale();
}

TEST(DynamicResolution, KeepsFullScaleWithinBudget) {
  DynamicResolution d(16.0f);
  EXPECT_FLOAT_EQ(Feed(d, 200, Pixels(15.0f)), 1.0f);
}

TEST(DynamicResolution, FarOverBudgetJumpsSeveralStepsAtOnce) {
  DynamicResolution d(16.0f);
  float scale = Feed(d, 30, Pixels(40.0f));
  EXPECT_LE(scale, 0.67f);
  EXPECT_GE(scale, 0.5f);
  EXPECT_FLOAT_EQ(Feed(d, 300, Pixels(40.0f)), scale) << "settled";
}

TEST(DynamicResolution, NeverLeavesTheLevelsRange) {
  DynamicResolution d(16.0f);
  EXPECT_FLOAT_EQ(Feed(d, 300, Pixels(100.0f), 0.6f, 1.0f), 0.6f);
  EXPECT_FLOAT_EQ(Feed(d, 300, Pixels(1.0f), 0.6f, 0.75f), 0.75f);  // the level's own scale is the top
  EXPECT_FLOAT_EQ(Feed(d, 5, Pixels(1.0f), 1.0f, 1.0f), 1.0f);      // a level with a fixed scale
}

TEST(DynamicResolution, StepsBackUpOnlyWithRoomAndWithoutPumping) {
  DynamicResolution d(16.0f);
  Feed(d, 60, Pixels(30.0f));
  const float low = d.scale();
  ASSERT_LT(low, 1.0f);
  // Lighter load, but the next step up would still not fit.
  EXPECT_FLOAT_EQ(Feed(d, 200, [&](float s) { return 15.0f * s * s / (low * low); }), low);
  EXPECT_FLOAT_EQ(Feed(d, 300, Pixels(5.0f)), 1.0f);
  // One long hitch is not a trend.
  d.Update(500.0f, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(Feed(d, 10, Pixels(10.0f)), 1.0f);
}

TEST(DynamicResolution, UndoesAStepDownThatDoesNotShortenFrames) {
  DynamicResolution d(16.0f);
  // Over budget whatever the scale: the time is not in the pixels.
  Cost busyCpu = [](float s) { return 24.0f + s; };
  Feed(d, 60, busyCpu);
  EXPECT_FLOAT_EQ(d.scale(), 1.0f);
  EXPECT_FLOAT_EQ(Feed(d, 400, busyCpu), 1.0f) << "stays sharp for a while";
  // Partly pixel-bound: a step that takes a good share off is kept.
  DynamicResolution e(16.0f);
  EXPECT_LT(Feed(e, 60, [](float s) { return 8.0f + 20.0f * s * s; }), 1.0f);
}

}  // namespace
}  // namespace tf
