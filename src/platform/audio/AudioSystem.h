// The sound output. AudioSources ask it for a voice of the Mixer, which
// mixes every voice on its bus into one limited stereo stream. Two voices
// are kept for music, the rest serve effects; when all effect voices are
// busy the oldest non-looping sound gives way. The engines-and-effects bus
// pauses whenever the game's time scale is 0.
//
// Three outputs: the sound device (SDL_mixer opens it and hands each block
// to the mixer); offline, where each frame mixes as much sound as the frame
// lasted (headless tests record a race this way); silent, where nothing is
// mixed. In every output each play request is recorded in playedClips(), so
// tests can check what the game played.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/core/EngineSystem.h"

namespace tf {

class AudioClip;

enum class AudioOutput { Silent, Device, Offline };

class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kChannels = Mixer::kVoices;
  static constexpr int kMusicChannels = Mixer::kMusicVoices;
  // Offline mixing rate.
  static constexpr int kOfflineRate = 44100;

  // Device: opens the default device; on failure logs one line and runs silent.
  explicit AudioSystem(AudioOutput output);
  // openDevice false: silent from the start (headless).
  explicit AudioSystem(bool openDevice = true);
  ~AudioSystem() override;

  // The engine's audio system, or null when there is none.
  static AudioSystem* Current();

  int order() const override { return 1100; }
  // Pauses the effects with the game, frees the voices of sounds that ended
  // and, offline, mixes the frame's sound.
  void EndFrame() override;

  bool deviceOpen() const;
  // Mixing: a device is open or the output is offline.
  bool mixing() const;
  // Mixing rate (0 when silent).
  int sampleRate() const;

  // Names of the clips asked to play, oldest first.
  const std::vector<std::string>& playedClips() const { return played_; }
  void ClearPlayedClips() { played_.clear(); }

  // Starts a clip; an invalid voice when silent or out of voices (the clip
  // is recorded as played either way).
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
  void Stop(AudioVoice voice);
  void SetPaused(AudioVoice voice, bool paused);
  bool IsPlaying(AudioVoice voice) const;
  void SetVolume(AudioVoice voice, float volume);
  void SetPitch(AudioVoice voice, float pitch);
  void SetLoop(AudioVoice voice, bool loop);
  void SetPan(AudioVoice voice, float pan);
  // Voices playing now (not paused, not ended).
  int activeVoices() const;

  // The player's volume setting for a bus, 0..1 (kept when silent too).
  void SetBusVolume(AudioBus bus, float volume);
  float busVolume(AudioBus bus) const;
  bool busPaused(AudioBus bus) const;

  // Keeps a copy of everything mixed from now on: interleaved stereo.
  void StartCapture();
  // What was mixed since StartCapture or the last take; capturing goes on.
  std::vector<std::int16_t> TakeCapture();
  void StopCapture();

 private:
  struct Output;
  std::unique_ptr<Output> output_;
  std::vector<std::string> played_;
};

}  // namespace tf
