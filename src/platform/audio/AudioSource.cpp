/*
 * Turns a source's settings into commands for AudioSystem voices: one voice for the clip and one
 * for each one-shot. Setters store the value first and then pass it to running voices, so it also
 * holds for later plays and without an audio system. Spatialize caches distance gain and pan,
 * which Settings hands to new voices and LateUpdate refreshes. Playing, paused and start time are
 * tracked here as well, because isPlaying needs them when there is no voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace tf {

// Setting the same clip again leaves it playing; a different one also ends the one-shots, since
// Stop covers both.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.05f, 8.0f);
  if (AudioSystem* system = AudioSystem::Current()) {
    system->SetPitch(voice_, pitch_);
    for (const OneShot& shot : oneShots_) system->SetPitch(shot.voice, pitch_);
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* system = AudioSystem::Current()) system->SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetSpatial(bool spatial) {
  spatial_ = spatial;
  Spatialize();
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
  minDistance_ = std::max(0.0f, minDistance);
  // The gap of at least 0.01 keeps the divisor in DistanceGain above zero. New distances are heard
  // at the next Spatialize.
  maxDistance_ = std::max(minDistance_ + 0.01f, maxDistance);
}

void AudioSource::Play() {
  if (!clip_) return;
  Stop();
  // Must come before Settings, which copies the cached gain and pan; otherwise the voice would
  // start with those of an earlier position.
  Spatialize();
  if (AudioSystem* system = AudioSystem::Current()) voice_ = system->Play(clip_, Settings(1.0f));
  playing_ = true;
  startedAt_ = Time::unscaledTimeAsDouble();
}

void AudioSource::Stop() {
  if (AudioSystem* system = AudioSystem::Current()) {
    system->Stop(voice_);
    for (const OneShot& shot : oneShots_) system->Stop(shot.voice);
  }
  voice_ = {};
  oneShots_.clear();
  playing_ = paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Time::unscaledTimeAsDouble();
  if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed at
  // 15 gives a start of 13, so 2 seconds count as played.
  startedAt_ += Time::unscaledTimeAsDouble() - pausedAt_;
  if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  // A valid voice is the better witness, as the mixer knows when it ended; the clock below serves
  // only plays that got no voice.
  if (voice_.valid()) {
    AudioSystem* system = AudioSystem::Current();
    return system && system->IsPlaying(voice_);
  }
  // Silent: follow the clip's length instead.
  if (loop_) return true;
  double elapsed = Time::unscaledTimeAsDouble() - startedAt_;
  // Pitch shortens the wait: a 4 second clip at pitch 2 ends after 2 seconds.
  return elapsed * pitch_ < clip_->length();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  AudioSystem* system = AudioSystem::Current();
  if (!system) return;
  DropEndedOneShots();
  Spatialize();
  VoiceSettings settings = Settings(volumeScale);
  settings.loop = false;
  AudioVoice voice = system->Play(clip, settings);
  // The scale is kept with the voice so that ApplyVolume can apply it again after a change of
  // volume, mute or distance.
  if (voice.valid()) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  DropEndedOneShots();
  // A source that is not spatial can skip this, as SetSpatial has already put its gain back to 1
  // and its pan to 0.
  if (spatial_) Spatialize();
}

float AudioSource::audibleVolume() const { return mute_ ? 0.0f : volume_ * distanceGain_; }

float AudioSource::DistanceGain() const {
  AudioListener* listener = AudioListener::main();
  if (!spatial_ || !listener) return 1.0f;
  float distance = glm::distance(listener->transform().position(), transform().position());
  // With the default 5 and 150, a distance of 77.5 gives 0.5; nearer than 5 stays at 1 and beyond
  // 150 at 0.
  return std::clamp(1.0f - (distance - minDistance_) / (maxDistance_ - minDistance_), 0.0f, 1.0f);
}

// Beyond this distance a source is placed fully by its direction; closer
// in, it drifts to the centre (a truck the camera sits on is heard in both ears).
constexpr float kPanDistance = 4.0f;
// How far to the side a source goes: never silent in one ear.
constexpr float kPanWidth = 0.8f;

float AudioSource::ListenerPan() const {
  AudioListener* listener = AudioListener::main();
  if (!spatial_ || !listener) return 0.0f;
  glm::vec3 offset = transform().position() - listener->transform().position();
  float distance = glm::length(offset);
  // At the listener's own position there is no direction, and the division below would be by zero.
  if (distance < 1e-4f) return 0.0f;
  float side = glm::dot(offset / distance, listener->transform().right());
  // A source 2 units away, exactly to the right, gets 0.8 * 1 * 0.5 = 0.4.
  return kPanWidth * side * std::min(1.0f, distance / kPanDistance);
}

void AudioSource::Spatialize() {
  float gain = DistanceGain();
  float pan = ListenerPan();
  // Voices are updated only when the value changed, so a source at rest sends nothing each frame.
  if (gain != distanceGain_) {
    distanceGain_ = gain;
    ApplyVolume();
  }
  if (pan == pan_) return;
  pan_ = pan;
  if (AudioSystem* system = AudioSystem::Current()) {
    system->SetPan(voice_, pan_);
    for (const OneShot& shot : oneShots_) system->SetPan(shot.voice, pan_);
  }
}

void AudioSource::ApplyVolume() {
  AudioSystem* system = AudioSystem::Current();
  if (!system) return;
  system->SetVolume(voice_, audibleVolume());
  for (const OneShot& shot : oneShots_) system->SetVolume(shot.voice, audibleVolume() * shot.scale);
}

void AudioSource::DropEndedOneShots() {
  AudioSystem* system = AudioSystem::Current();
  // Without an audio system every one-shot counts as ended.
  std::erase_if(oneShots_, [system](const OneShot& shot) { return !system || !system->IsPlaying(shot.voice); });
}

VoiceSettings AudioSource::Settings(float scale) const { return {audibleVolume() * scale, pitch_, loop_, bus_, pan_}; }

}  // namespace tf
