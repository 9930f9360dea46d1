// The race timer, on the level manager's object. It runs three clocks, each
// switched on by the level's start:
//  - the lap clock (minutes, seconds and tenths labels), restarted at every
//    completed lap by BestTime;
//  - the race clock, total "mm:ss" since the start, whose text `rawfinal` is
//    the final time every finisher hands in;
//  - the checkpoint countdown, which the checkpoints top up and which ends
//    the level when it runs out.
// The lap-clock values belong to the class and outlive a scene load:
// ResetTime clears them, and whatever runs after that counts into the next
// level's first lap. Pausing (time scale 0) stands every clock still.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "tracking/TrackingLevelManager.h"

namespace tf {

class LapTimeManager final : public Component {
 public:
  TrackingLevelManager* gm = nullptr;              // the level manager on this object, taken on start
  Ref<GameObject> gameTimer;                       // group of the lap-clock labels
  Ref<GameObject> MinuteBox, SecondBox, MilliBox;  // objects carrying the lap-clock labels
  bool activeTimer = false;                        // lap and race clocks run
  Ref<Text> bestTime;
  Ref<Text> bestTimeUi;
  float totalRawtime = 0;  // race-clock seconds
  Ref<Text> rawtime;
  std::string rawfinal;  // the race clock's text, "mm:ss"
  Ref<Text> checkpointtime;
  int seconds = 0, minutes = 0;  // the countdown's shown parts
  float checkstarttime = 0;      // countdown seconds left
  float checkPointtimer = 0;     // bonus seconds per checkpoint
  bool checktimer = false;       // the countdown runs

  inline static int MinuteCount = 0;
  inline static int SecondCount = 0;
  inline static float MilliCount = 0;  // tenths, 0 up to 10
  inline static std::string MilliDisplay;
  inline static float rawTime = 0;  // seconds of the current lap
  inline static int rawtimeminute = 0, rawtimesec = 0;

  void Start() override;
  void Update() override;

  void StartLapTimer();
  void TotalRawTime();
  void CheckPointTimer();

  // The level manager's BestTime(lap), called when the player completes a
  // lap: counts it into bestLapid (the level manager's _bestLapid), stores
  // the lap, relabels the best lap when this one was no slower than the
  // stored previous one (or is the level's first), and restarts the lap clock.
  void BestTime(int lap, int& bestLapid);
  // Clears the lap clock (the level manager's ResetTime).
  static void ResetTime();
};

}  // namespace tf
