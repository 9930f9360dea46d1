// A sound in memory: mono 16-bit PCM at its own sample rate, with a name that
// shows up in AudioSystem::playedClips(). Clips are immutable and shared
// (std::shared_ptr<const AudioClip>) between the sources that play them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);

  // Converts -1..1 floats (clamped) to a clip.
  static std::shared_ptr<const AudioClip> FromFloats(std::string name, const std::vector<float>& samples,
                                                     int sampleRate);

  const std::string& name() const { return name_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int frames() const { return static_cast<int>(samples_.size()); }
  // Seconds.
  float length() const;

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  int sampleRate_;
};

}  // namespace tf
