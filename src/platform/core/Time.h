// Game time. deltaTime and time are scaled by timeScale (0 pauses every
// game-time wait and physics step); the unscaled values keep running.
// Inside FixedUpdate, deltaTime is the fixed step and time the fixed time.
#pragma once

namespace tf {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Frames begun since the engine started.
  static long frameCount();
  // Game time in double precision, for schedulers.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
};

}  // namespace tf
