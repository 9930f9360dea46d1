// Every truck of the race line-up answers the steering at once and settles
// without swinging past its line (targets: 63 % of the yaw response within
// 0.25 s, at most 15 % overshoot; on snow, where the tyres have half the
// grip to turn the truck with, 0.3 s). One CTest case per truck and ground.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "HandlingRig.h"
#include "content/ContentCheck.h"

namespace tf::handling {
namespace {

const LineUp& TheLineUp() {
  static const LineUp lineUp = LoadLineUp(DefaultDataDir().string());
  return lineUp;
}

struct Ground {
  const char* surface;
  float delay;     // s, longest to 63 % of the yaw response
  float lateralG;  // at least, full steering at 60 km/h
  float hairpin;   // s, longest for half a turn at 35 km/h
};

class Handling : public ::testing::TestWithParam<std::tuple<int, Ground>> {};

TEST_P(Handling, AnswersAtOnceAndSettlesWithoutOvershoot) {
  const LineUp& lineUp = TheLineUp();
  const auto [truck, ground] = GetParam();
  ASSERT_LT(static_cast<size_t>(truck), lineUp.names.size());
  Report r = Measure(lineUp.templates.raceCars[static_cast<size_t>(truck)], ground.surface);
  SCOPED_TRACE(lineUp.names[static_cast<size_t>(truck)] + " on " + ground.surface);
  for (const Response* m : {&r.step, &r.halfStick, &r.slalom, &r.laneChange}) {
    EXPECT_GT(m->delay63, 0.0f) << "the yaw answered the steering";
    EXPECT_LE(m->delay63, ground.delay);
    EXPECT_LE(m->overshoot, 0.15f);
  }
  EXPECT_GT(r.step.lateralG, ground.lateralG) << "full steering at 60 km/h turns hard";
  EXPECT_LT(r.laneChangeHeading, 5.0f) << "degrees off the old heading after a lane change";
  EXPECT_LT(r.hairpinSeconds, ground.hairpin);
}

INSTANTIATE_TEST_SUITE_P(
    RaceLineUp, Handling,
    ::testing::Combine(::testing::Range(0, 6),
                       ::testing::Values(Ground{"dirt", 0.25f, 0.6f, 5.0f}, Ground{"road", 0.25f, 0.7f, 4.5f},
                                         Ground{"snow", 0.3f, 0.35f, 8.0f})),
    [](const auto& info) { return std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).surface; });

}  // namespace
}  // namespace tf::handling
