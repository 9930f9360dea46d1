/*
 * Runs short scenes frame by frame and compares the lap clock, race clock and countdown with their
 * labels, the level manager's call counts and the stored prefs. The lap counters are static
 * members of LapTimeManager, so they outlive a timer and carry over between cases; tests therefore
 * set them before each case or rely on the fixture's reset. The race clock and the countdown
 * belong to one timer. BestTime ends a lap: it stores the counters, may rewrite the label and sets
 * the counters back to zero.
 */
#include "TrackingScene.h"

#include "platform/core/Time.h"

namespace tf::test {
namespace {

using RaceTimer = TrackingScene;

// 1/32 s: a tenths step of 0.3125, exact in float, so the cases sit exactly
// where they mean to.
constexpr float kStep = 0.03125f;

// Each label is written before its own counter carries over but after the smaller unit has. In the
// third row 9.875 + 0.3125 = 10.1875 shows as 10 and carries into the seconds, the seconds show as
// 60, and their carry then gives 01: and leaves 1 minute 0 seconds in the counters.
TEST_F(RaceTimer, LapClockLabelsAreWrittenBeforeTheirCarry) {
  struct Case {
    int minutes, seconds;
    float tenths;
    const char *milli, *second, *minute;
    int minutesAfter, secondsAfter;
  };
  const Case cases[] = {
      {0, 5, 2.6875f, "3", "05.", "00:", 0, 5},
      {0, 0, 9.1875f, "10", "00.", "00:", 0, 0},  // 9.5 shows as 10 before any carry
      {0, 59, 9.875f, "10", "60.", "01:", 1, 0},  // both carries in one frame
      {9, 59, 9.875f, "10", "60.", "10:", 10, 0},
      {12, 30, 0.0f, "0", "30.", "12:", 12, 30},
  };
  LapTimeManager* timer = Timer();
  timer->activeTimer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second) + c.milli);
    LapTimeManager::MinuteCount = c.minutes;
    LapTimeManager::SecondCount = c.seconds;
    // Despite its name this counter holds tenths of a second, running from 0 to 10.
    LapTimeManager::MilliCount = c.tenths;
    Frames(1, kStep);
    EXPECT_EQ(Shown(timer->MilliBox), c.milli);
    EXPECT_EQ(LapTimeManager::MilliDisplay, c.milli);
    EXPECT_EQ(Shown(timer->SecondBox), c.second);
    EXPECT_EQ(Shown(timer->MinuteBox), c.minute);
    EXPECT_EQ(LapTimeManager::MinuteCount, c.minutesAfter);
    EXPECT_EQ(LapTimeManager::SecondCount, c.secondsAfter);
  }
  // The carry drops the fraction above 10.
  EXPECT_EQ(LapTimeManager::MilliCount, 0.3125f);
}

// The frame adds 0.02 s before the text is made, so 59.99 becomes 60.01 and shows 01:00. Fractions
// are cut, not rounded (3599.52 is 59:59), and minutes run past 59 without turning into hours.
TEST_F(RaceTimer, RaceClockShowsWholeMinutesAndSeconds) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00:00"}, {59.99f, "01:00"}, {125.4f, "02:05"}, {3599.5f, "59:59"}, {6000.0f, "100:00"}};
  LapTimeManager* timer = Timer();
  timer->activeTimer = true;
  for (auto [before, shown] : cases) {
    timer->totalRawtime = before;
    Frames(1);
    EXPECT_EQ(timer->rawfinal, shown);
    EXPECT_EQ(timer->rawtime->text(), shown);
  }
}

TEST_F(RaceTimer, CountdownShowsWhatIsLeftAndEndsTheLevelAtZero) {
  struct Case {
    float startsAt;
    bool survival, rearm;
    const char* shown;
    int failed, stageDone;
    bool runsAfter;
  };
  const Case cases[] = {
      {65.5f, false, false, "01:05", 0, 0, true},
      {0.9f, false, false, "00:00", 0, 0, true},    // under a second left
      {0.01f, false, false, "00:00", 1, 0, false},  // the frame it passes below 0
      {0.0f, false, false, "00:00", 1, 0, false},   // starting at 0 fails at once
      {-2.0f, false, false, "00:-02", 1, 0, false},
      {0.01f, true, false, "00:00", 0, 1, false},  // survival: the stage is survived
      {0.01f, true, true, "00:00", 0, 1, true},    // ...and the next stage may restart it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startsAt);
    GameObject* host = GameObject::Create("GManger");
    auto* stage = host->AddComponent<StandInLevelManager>();
    stage->survival = c.survival;
    stage->rearmCountdown = c.rearm;
    LapTimeManager* timer = host->AddComponent<LapTimeManager>();
    timer->checkpointtime = Label("checkpointtime");
    timer->checktimer = true;
    timer->checkstarttime = c.startsAt;
    Frames(1);
    EXPECT_EQ(timer->checkpointtime->text(), c.shown);
    EXPECT_EQ(stage->missionFailedCalls, c.failed);
    EXPECT_EQ(stage->combatLevelFinishCalls, c.stageDone);
    EXPECT_EQ(timer->checktimer, c.runsAfter);
    if (!c.runsAfter) {
      Frames(1);
      EXPECT_EQ(stage->missionFailedCalls + stage->combatLevelFinishCalls, 1) << "ends only once";
    }
    Destroy(host);
  }
}

TEST_F(RaceTimer, PauseStandsEveryClockStill) {
  LapTimeManager* timer = Timer();
  timer->activeTimer = true;
  timer->checktimer = true;
  timer->checkstarttime = 30;
  Frames(60);
  auto snapshot = [&] {
    // The tuple holds copies, so a later snapshot can be compared with this one.
    return std::tuple(LapTimeManager::rawTime, LapTimeManager::MilliCount, LapTimeManager::SecondCount,
                      timer->totalRawtime, timer->rawfinal, timer->checkstarttime, Shown(timer->MilliBox),
                      timer->checkpointtime->text());
  };
  const auto paused = snapshot();
  Time::SetTimeScale(0);
  Frames(200);
  EXPECT_EQ(snapshot(), paused);
  // Running again shows that the time scale had held the clocks: the two that count up grow and
  // the countdown shrinks.
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_GT(LapTimeManager::rawTime, std::get<0>(paused));
  EXPECT_GT(timer->totalRawtime, std::get<3>(paused));
  EXPECT_LT(timer->checkstarttime, std::get<5>(paused));
}

TEST_F(RaceTimer, BestLapLabelFollowsTheStoredPreviousLap) {
  struct Case {
    const char* what;
    int lapsBefore, minutes, seconds;
    float lapSeconds;
    float storedPrevious;  // < 0: nothing stored yet
    const char* label;
  };
  const Case cases[] = {
      {"first lap, 1:05", 0, 1, 5, 65, -1, "01:05"},
      {"first lap, 1:15", 0, 1, 15, 75, -1, "01:15"},
      {"first lap, 12:03", 0, 12, 3, 723, -1, "012:3"},
      {"first lap of a level, slower than the stored one", 0, 0, 45, 45, 30, "00:45"},
      {"second lap, slower", 1, 1, 10, 70, 65, "old"},
      {"second lap, as fast", 1, 1, 5, 65, 65, "01:05"},
      {"third lap, faster", 2, 0, 58, 58.5f, 65, "00:58"},
  };
  LapTimeManager* timer = Timer();
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a row that expects nothing stored would find the lap saved by the row before
    // it.
    PlayerPrefs::DeleteKey("RawTime");
    if (c.storedPrevious >= 0) PlayerPrefs::SetFloat("RawTime", c.storedPrevious);
    timer->bestTime->SetText("old");
    // No frame runs between here and BestTime, so it sees exactly these values.
    LapTimeManager::MinuteCount = c.minutes;
    LapTimeManager::SecondCount = c.seconds;
    LapTimeManager::MilliCount = 4.5f;
    LapTimeManager::rawTime = c.lapSeconds;
    int bestLapid = c.lapsBefore;

    timer->BestTime(1, bestLapid);

    EXPECT_EQ(bestLapid, c.lapsBefore + 1);
    // A first lap writes the label whatever is stored, as with 45 against 30. Later laps write it
    // only if they are no slower than the stored one, so 65 against 65 does and 70 against 65 does
    // not.
    EXPECT_EQ(timer->bestTime->text(), c.label);
    EXPECT_EQ(PlayerPrefs::GetInt("BestMinSave"), c.minutes);
    EXPECT_EQ(PlayerPrefs::GetInt("BestSecSave"), c.seconds);
    EXPECT_EQ(PlayerPrefs::GetFloat("BestMilliSec"), 4.5f);
    // The lap just driven is stored even when it is slower: in the fifth row 70 replaces 65, so
    // the next comparison is with the previous lap, not the best.
    EXPECT_EQ(PlayerPrefs::GetFloat("RawTime"), c.lapSeconds);
    EXPECT_EQ(std::tuple(LapTimeManager::MinuteCount, LapTimeManager::SecondCount, LapTimeManager::MilliCount,
                         LapTimeManager::rawTime),
              std::tuple(0, 0, 0.0f, 0.0f));
  }
}

TEST_F(RaceTimer, LapTimeLeftAfterTheResetCountsIntoTheNextLevel) {
  LapTimeManager* timer = Timer();
  timer->activeTimer = true;
  Frames(100);
  LapTimeManager::ResetTime();  // the result buttons appear
  Frames(50);                   // 1 s on the result screen
  // The fixture's manager and level pointers must not be used after this.
  Destroy(manager);             // the next level loads
  Frames(1);
  GameObject* next = GameObject::Create("GManger");
  next->AddComponent<StandInLevelManager>();
  LapTimeManager* nextTimer = next->AddComponent<LapTimeManager>();
  nextTimer->activeTimer = true;
  Frames(100);
  int bestLapid = 0;
  nextTimer->BestTime(1, bestLapid);
  // The static lap clock keeps the 1 s from the result screen and adds the 2 s driven here, while
  // totalRawtime starts afresh with the new timer.
  EXPECT_NEAR(PlayerPrefs::GetFloat("RawTime"), 3.0f, 0.05f);
  EXPECT_NEAR(nextTimer->totalRawtime, 2.0f, 0.05f) << "the race clock is the level's own";
}

}  // namespace
}  // namespace tf::test
