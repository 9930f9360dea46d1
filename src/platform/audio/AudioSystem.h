// The sound device and its channels. AudioSources ask it for a voice: a mixer
// channel that renders their clip at their volume and pitch. Two channels are
// kept for music, the rest serve effects; when all effect channels are busy
// the oldest non-looping sound gives way.
//
// Headless runs (or a machine without a sound device) run silent: voices are
// not mixed, but every play request is still recorded in playedClips(), so
// tests can check what the game played.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace tf {

class AudioClip;

// A playing sound as handed out by the AudioSystem; stale once the channel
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
  bool music = false;   // plays on the music channels
};

class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kMusicChannels = 2;

  // openDevice false: silent from the start (headless). Otherwise opens the
  // default device; on failure logs one line and runs silent.
  explicit AudioSystem(bool openDevice = true);
  ~AudioSystem() override;

  // The engine's audio system, or null when there is none.
  static AudioSystem* Current();

  int order() const override { return 1100; }
  // Frees the channels of sounds that ended.
  void EndFrame() override;

  bool deviceOpen() const;
  // Mixing rate of the device (0 when silent).
  int sampleRate() const;

  // Names of the clips asked to play, oldest first.
  const std::vector<std::string>& playedClips() const { return played_; }
  void ClearPlayedClips() { played_.clear(); }

  // Starts a clip; an invalid voice when silent or out of channels (the clip
  // is recorded as played either way).
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
  void Stop(AudioVoice voice);
  void SetPaused(AudioVoice voice, bool paused);
  bool IsPlaying(AudioVoice voice) const;
  void SetVolume(AudioVoice voice, float volume);
  void SetPitch(AudioVoice voice, float pitch);
  void SetLoop(AudioVoice voice, bool loop);
  // Voices playing now (not paused, not ended).
  int activeVoices() const;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
  std::vector<std::string> played_;
};

}  // namespace tf
