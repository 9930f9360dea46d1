// The master limiter: keeps every output sample below the ceiling however
// many sounds add up. It looks a few milliseconds ahead, so the gain is
// already down when a peak arrives (no clipped edges), and lets the gain
// back up slowly after it. Both channels share one gain, so a loud sound on
// one side does not pull the picture to the other. Delays the signal by
// lookahead() frames.
#pragma once

#include <vector>

namespace tf {

class Limiter {
 public:
  // ceiling: largest output magnitude (0..1].
  Limiter(int sampleRate, float ceiling, float lookaheadSeconds = 0.002f, float releaseSeconds = 0.08f);

  // Limits interleaved stereo frames in place.
  void Process(float* stereo, int frames);

  int lookahead() const { return window_; }
  float ceiling() const { return ceiling_; }
  // Gain applied to the last frame (1 = untouched).
  float gain() const { return lastGain_; }

 private:
  float RunningMinimum(float target);
  float Smoothed(float gain);

  float ceiling_;
  int window_;
  float release_;

  // Ring of the frames waiting to leave.
  std::vector<float> delayed_;
  // Running minimum of the wanted gain over the window: (frame, gain) pairs.
  std::vector<long long> minFrame_;
  std::vector<float> minGain_;
  int minHead_ = 0, minCount_ = 0;
  // Moving average of the released gain over the window.
  std::vector<float> recent_;
  double recentSum_;
  float released_ = 1.0f;
  float lastGain_ = 1.0f;
  long long frame_ = 0;
};

}  // namespace tf
