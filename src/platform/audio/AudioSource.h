// Plays clips from a game object: the scene's music, the menu clicks, a
// truck's engine loop, each on the mixer bus of its kind. Volume, pitch,
// loop and mute apply at once, also while playing. A spatial source fades
// linearly between minDistance and maxDistance from the AudioListener and is
// panned by where it is left or right of it. Disabling or destroying the
// source stops its sounds.
//
// Without a sound device (headless) nothing is mixed, but isPlaying() still
// follows the clip's length in unscaled time, so game logic that waits for a
// sound behaves the same.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"

namespace tf {

class AudioClip;

class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the current one.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Playback speed, clamped to 0.05..8 (the engine loop follows rpm with it).
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  // Plays the clip whenever the source becomes enabled (off by default).
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  AudioBus bus() const { return bus_; }
  // Engines and effects by default. Music uses the music voices, which
  // effects never take over. Takes effect at the next Play.
  void SetBus(AudioBus bus) { bus_ = bus; }
  bool spatial() const { return spatial_; }
  void SetSpatial(bool spatial);
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  // World units; max is kept above min.
  void SetDistances(float minDistance, float maxDistance);

  // Plays the clip from the start.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // The clip (not a one-shot) is playing and not paused.
  bool isPlaying() const;
  // Volume as heard: after mute and distance.
  float audibleVolume() const;
  // -1 left of the listener .. 1 right of it; 0 when not spatial.
  float pan() const { return pan_; }
  // Plays another clip over the current one at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct OneShot {
    AudioVoice voice;
    float scale;
  };

  float DistanceGain() const;
  float ListenerPan() const;
  void Spatialize();
  void ApplyVolume();
  void DropEndedOneShots();
  VoiceSettings Settings(float scale) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  AudioBus bus_ = AudioBus::Effects;
  bool spatial_ = false;
  float minDistance_ = 5.0f;
  float maxDistance_ = 150.0f;
  float distanceGain_ = 1.0f;
  float pan_ = 0.0f;

  AudioVoice voice_;
  std::vector<OneShot> oneShots_;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0.0;  // unscaled time, moved forward by pauses
  double pausedAt_ = 0.0;
};

}  // namespace tf
