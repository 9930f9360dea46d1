/*
 * Start adds a looping source to this object and finds the controller on it or above it; Update
 * then sets mute, pitch and volume from the controller's current state. The stored sound choice is
 * read again every frame, so a change is heard while driving.
 */
#include "vehicles/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/vehicle/VehicleController.h"

namespace tf {

bool TruckSoundsMuted() { return PlayerPrefs::GetInt("soundon") == 1; }

void EngineSound::Start() {
  controller_ = GetComponentInParent<VehicleController>();
  source_ = gameObject().AddComponent<AudioSource>();
  source_->SetClip(SoundBank::Get("engine"));
  source_->SetLoop(true);
  source_->SetSpatial(spatial);
  source_->SetDistances(8, 90);
  source_->Play();
}

void EngineSound::Update() {
  if (!source_ || !controller_) return;
  source_->SetMute(TruckSoundsMuted());
  source_->SetPitch(controller_->engineRpm() / Synth::kEngineRpm);
  // The larger of throttle and brake counts, so braking raises the volume too. An input of 0.5
  // gives 0.35 + 0.45 * 0.5 = 0.575; without control the volume falls to idle.
  float throttle = controller_->canControl
                       ? std::clamp(std::max(controller_->controls().throttle, controller_->controls().brake), 0.0f,
                                    1.0f)
                       : 0.0f;
  source_->SetVolume(idleVolume + (fullThrottleVolume - idleVolume) * throttle);
}

}  // namespace tf
