// Reads and writes 16-bit PCM WAV files, so a generated clip can be listened
// to or measured outside the game, and a recorded one can replace it later.
#pragma once

#include <memory>
#include <string>

namespace tf {

class AudioClip;

class WavFile {
 public:
  // Writes a mono 16-bit file; false with the reason in error.
  static bool Write(const AudioClip& clip, const std::string& path, std::string* error = nullptr);
  // Reads 16-bit PCM (stereo is mixed down) and names the clip after the file;
  // null with a reason naming the file in error.
  static std::shared_ptr<const AudioClip> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace tf
