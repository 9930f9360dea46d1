// Measurements of a clip that stand in for listening: loudness, peak,
// clipping, offset, and how the ends meet.
#pragma once

#include "platform/audio/AudioClip.h"

namespace tf {

struct ClipStats {
  float seconds = 0;
  float peak = 0;      // 0..1
  float rmsDb = -200;  // dBFS
  int clipped = 0;     // samples at full scale
  float dc = 0;        // mean
  float firstAbs = 0, lastAbs = 0;
  float seamStep = 0;     // |first - last|: the step a loop takes at its seam
  float typicalStep = 0;  // 99.9th percentile of |x[i+1] - x[i]| inside the clip
};

ClipStats Measure(const AudioClip& clip);

}  // namespace tf
