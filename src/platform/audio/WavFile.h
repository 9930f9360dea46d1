// Reads and writes 16-bit PCM WAV files, so a generated clip can be listened
// to or measured outside the game, and a recorded one can replace it later.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class AudioClip;

class WavFile {
 public:
  // Writes a mono 16-bit file; false with the reason in error.
  static bool Write(const AudioClip& clip, const std::string& path, std::string* error = nullptr);
  // Writes interleaved stereo samples, such as a capture of the mix.
  static bool WriteStereo(const std::vector<std::int16_t>& interleaved, int sampleRate, const std::string& path,
                          std::string* error = nullptr);
  // Reads 16-bit PCM (stereo is mixed down) and names the clip after the file;
  // null with a reason naming the file in error.
  static std::shared_ptr<const AudioClip> Read(const std::string& path, std::string* error = nullptr);

 private:
  static bool WritePcm(const std::vector<std::int16_t>& samples, int channels, int sampleRate, const std::string& path,
                       std::string* error);
};

}  // namespace tf
