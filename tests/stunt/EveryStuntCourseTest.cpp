// Every stunt course in the real scene, one CTest case each: the autopilot's
// careful mode drives it from the spawn to the result screen.
#include <cstdio>
#include <string>

#include "StuntScene.h"
#include "platform/core/Time.h"

namespace tf::test {
namespace {

constexpr int kCourses = 21;
constexpr float kLongestDrive = 240;  // s of game time a careful drive may take

class EveryStuntCourseInTheScene : public StuntScene, public ::testing::WithParamInterface<int> {};

// The autopilot takes the careful line from the spawn to the result screen
// without a third strike; the time is reported for the course list.
TEST_P(EveryStuntCourseInTheScene, AutopilotFinishesWithoutAThirdStrike) {
  const int course = GetParam();
  Load(course);
  RunFor(0.6f);
  Autopilot();
  const float start = Time::time();
  ASSERT_TRUE(
      RunUntil([&] { return player()->Finish || (gm()->hit == 0 && Visible("raceFinishscreen")); }, kLongestDrive))
      << "course " << course << ": no finish in " << kLongestDrive << " s";
  const float seconds = Time::time() - start;
  EXPECT_TRUE(player()->Finish) << "course " << course << " failed";
  RunFor(5.1f);
  EXPECT_TRUE(Visible("raceFinishscreen"));
  EXPECT_EQ(TextOf("MissionStatus"), "level Completed");
  std::printf("stunt course %2d: %.1f s, %d strikes left, %d damage\n", course, seconds, gm()->hit, gm()->damage);
}

std::string CourseName(const ::testing::TestParamInfo<int>& info) {
  return "Course" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Stunt, EveryStuntCourseInTheScene, ::testing::Range(0, kCourses), CourseName);

}  // namespace
}  // namespace tf::test
