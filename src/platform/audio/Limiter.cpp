#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace tf {

Limiter::Limiter(int sampleRate, float ceiling, float lookaheadSeconds, float releaseSeconds)
    : ceiling_(std::clamp(ceiling, 1e-3f, 1.0f)),
      window_(std::max(1, static_cast<int>(std::lround(lookaheadSeconds * static_cast<float>(sampleRate))))),
      release_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(sampleRate)))),
      delayed_(static_cast<size_t>(window_) * 2, 0.0f),
      minFrame_(static_cast<size_t>(window_)),
      minGain_(static_cast<size_t>(window_)),
      recent_(static_cast<size_t>(window_), 1.0f),
      recentSum_(window_) {}

// The smallest wanted gain of the last window_ frames, kept as a queue of
// rising gains so each frame costs little on average.
float Limiter::RunningMinimum(float target) {
  const int size = window_;
  auto at = [&](int i) { return static_cast<size_t>((minHead_ + i) % size); };
  while (minCount_ > 0 && minGain_[at(minCount_ - 1)] >= target) --minCount_;
  if (minCount_ > 0 && minFrame_[at(0)] <= frame_ - size) {
    minHead_ = (minHead_ + 1) % size;
    --minCount_;
  }
  minFrame_[at(minCount_)] = frame_;
  minGain_[at(minCount_)] = target;
  ++minCount_;
  return minGain_[at(0)];
}

// Drops at once, rises with the release time, then averages over the window
// so the drop is a short ramp that is complete when the peak leaves.
float Limiter::Smoothed(float gain) {
  released_ = gain < released_ ? gain : released_ + (gain - released_) * release_;
  size_t slot = static_cast<size_t>(frame_ % window_);
  recentSum_ += released_ - recent_[slot];
  recent_[slot] = released_;
  return static_cast<float>(recentSum_ / window_);
}

void Limiter::Process(float* stereo, int frames) {
  const size_t ring = delayed_.size() / 2;
  for (int f = 0; f < frames; ++f) {
    float* io = stereo + 2 * f;
    float peak = std::max(std::fabs(io[0]), std::fabs(io[1]));
    float wanted = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    lastGain_ = Smoothed(RunningMinimum(wanted));
    // The frame that entered window_ - 1 frames ago leaves now.
    size_t in = static_cast<size_t>(frame_ % static_cast<long long>(ring));
    size_t out = static_cast<size_t>((frame_ + 1) % static_cast<long long>(ring));
    delayed_[2 * in] = io[0];
    delayed_[2 * in + 1] = io[1];
    for (int c = 0; c < 2; ++c)
      io[c] = std::clamp(delayed_[2 * out + static_cast<size_t>(c)] * lastGain_, -ceiling_, ceiling_);
    ++frame_;
  }
}

}  // namespace tf
