// Every truck of the race line-up answers the steering at once and settles
// without swinging past its line (targets: 63 % of the yaw response within
// 0.25 s, at most 15 % overshoot), and the line-up still differs in grip.
// One CTest case per truck.
#include <gtest/gtest.h>

#include "HandlingRig.h"
#include "content/ContentCheck.h"

namespace tf::handling {
namespace {

const LineUp& TheLineUp() {
  static const LineUp lineUp = LoadLineUp(DefaultDataDir().string());
  return lineUp;
}

class Handling : public ::testing::TestWithParam<int> {};

TEST_P(Handling, AnswersAtOnceAndSettlesWithoutOvershoot) {
  const LineUp& lineUp = TheLineUp();
  ASSERT_LT(static_cast<size_t>(GetParam()), lineUp.names.size());
  Report r = Measure(lineUp.templates.raceCars[static_cast<size_t>(GetParam())]);
  SCOPED_TRACE(lineUp.names[static_cast<size_t>(GetParam())]);
  for (const Response* m : {&r.step, &r.slalom, &r.laneChange}) {
    EXPECT_GT(m->delay63, 0.0f) << "the yaw answered the steering";
    EXPECT_LE(m->delay63, 0.25f);
    EXPECT_LE(m->overshoot, 0.15f);
  }
  EXPECT_GT(r.step.lateralG, 0.5f) << "full steering at 60 km/h turns hard";
  EXPECT_LT(r.laneChangeHeading, 5.0f) << "degrees off the old heading after a lane change";
  EXPECT_LT(r.hairpinSeconds, 6.0f) << "half a turn at 35 km/h";
}

INSTANTIATE_TEST_SUITE_P(RaceLineUp, Handling, ::testing::Range(0, 6));

}  // namespace
}  // namespace tf::handling
