// The game's one mix. Voices (a clip at a volume, pitch and pan) are mixed
// in floating point onto their bus; each bus has a fixed mix level (the
// balance of music, engines and effects, interface) and a volume the
// player's settings set; the master stage adds the buses, lifts them by the
// master gain and runs the limiter, so no output sample reaches full scale.
// Output is interleaved 16-bit stereo.
//
// The main thread calls everything but Render; the sound device's thread
// calls Render. One lock guards the voices, held for a block at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/Limiter.h"

namespace tf {

class AudioClip;

class Mixer {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kMusicVoices = 2;
  // Nothing leaves the mixer louder than this (-1 dBFS).
  static constexpr float kCeiling = 0.891f;

  explicit Mixer(int sampleRate);

  // What a voice at volume 1 on the bus is multiplied by before the limiter:
  // the bus's mix level times the master gain (the player's bus volume aside).
  static float MixGain(AudioBus bus);

  int sampleRate() const { return rate_; }

  // A voice for the clip: a free one of its group (music voices are kept
  // apart), else the oldest non-looping one; invalid when every voice must
  // keep playing.
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
  void Stop(AudioVoice voice);
  void SetPaused(AudioVoice voice, bool paused);
  // Playing: not ended, not paused by its source (a paused bus does not count).
  bool IsPlaying(AudioVoice voice) const;
  void SetVolume(AudioVoice voice, float volume);
  void SetPitch(AudioVoice voice, float pitch);
  void SetLoop(AudioVoice voice, bool loop);
  void SetPan(AudioVoice voice, float pan);
  // Frees the voices whose clip ended.
  void ReleaseEnded();
  int activeVoices() const;

  // The player's volume for a bus, 0..1 (1 until set).
  void SetBusVolume(AudioBus bus, float volume);
  // A paused bus keeps its voices where they are and mixes nothing.
  void SetBusPaused(AudioBus bus, bool paused);

  // Mixes the next `frames` frames into `out` (2 * frames samples).
  void Render(std::int16_t* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double step = 1.0;  // clip frames per output frame at pitch 1
    double position = 0.0;
    float pitch = 1.0f, volume = 1.0f, pan = 0.0f;
    bool loop = false, ended = false, paused = false, busy = false;
    bool fresh = true;                // its first block starts at the target gains
    float left = 0.0f, right = 0.0f;  // gains the last block ended on
    AudioBus bus = AudioBus::Effects;
    std::uint64_t serial = 0;
  };

  Voice* Find(AudioVoice voice);
  const Voice* Find(AudioVoice voice) const;
  int Allocate(bool music) const;
  void MixVoice(Voice& v, int frames);

  const int rate_;
  mutable std::mutex mutex_;
  std::array<Voice, kVoices> voices_;
  std::array<float, kAudioBusCount> busVolume_{1.0f, 1.0f, 1.0f};
  std::array<bool, kAudioBusCount> busPaused_{};
  std::uint64_t nextSerial_ = 1;
  std::vector<float> mix_;
  Limiter limiter_;
};

}  // namespace tf
