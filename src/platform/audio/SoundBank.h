// The game's clips by name, synthesised once and kept for the rest of the
// run. Prepare() builds them on worker threads at start-up, so the first
// scene that needs the music does not pay for it; Get() waits for a clip
// still being built, or builds it itself. Names: click, beep, go, countdown, engine, gun, barrel_gun,
// missile_launch, explosion, nitro, splash, crash, coin, menu_music,
// race_music.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace tf {

class AudioClip;

class SoundBank {
 public:
  struct Entry {
    std::string_view name;
    bool loop;  // made to be played with loop on
  };

  // The clip, or null with one log line naming an unknown clip.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  // Starts building every clip in the background. Safe to call again.
  static void Prepare();
  // Every clip the bank can make.
  static const std::vector<Entry>& entries();
};

}  // namespace tf
