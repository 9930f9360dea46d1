// What a sound is played with: the bus it is mixed on, the handle of a
// playing voice, and the settings a voice starts with.
#pragma once

#include <cstdint>

namespace tf {

// Every sound is mixed on one bus by its kind. The engines-and-effects bus
// stops while the game is paused; music and interface sounds go on.
enum class AudioBus { Music, Effects, Interface };
constexpr int kAudioBusCount = 3;

// A playing sound as handed out by the AudioSystem; stale once the voice
// finished or went to another sound.
struct AudioVoice {
  int channel = -1;
  std::uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
};

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, after mute and distance
  float pitch = 1.0f;   // playback speed
  bool loop = false;
  AudioBus bus = AudioBus::Effects;
  float pan = 0.0f;  // -1 left .. 1 right
};

}  // namespace tf
