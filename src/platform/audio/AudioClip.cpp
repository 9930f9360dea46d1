/*
 * Stores samples with their rate, converts floats to 16-bit and derives the length in seconds from
 * both.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace tf {

// A rate of at least 1 keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)) {}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples,
                                                       int sampleRate) {
  std::vector<std::int16_t> pcm(samples.size());
  // 0.5 becomes 16384 and -1 becomes -32767; clamping first keeps louder input from overflowing 16
  // bits.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
  return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), sampleRate);
}

float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

}  // namespace tf
