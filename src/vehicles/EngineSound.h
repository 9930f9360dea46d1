// A truck's engine loop: follows the controller's rpm with the pitch
// (rpm / Synth::kEngineRpm) and the throttle with the volume. It keeps
// quiet while the stored sound choice is off ("soundon" 1). Put it on a
// child of the truck; it adds its own looping source.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class AudioSource;
class VehicleController;

// The stored sound choice is off ("soundon" 1, inverted): trucks and their effects keep quiet.
bool TruckSoundsMuted();

class EngineSound final : public Component {
 public:
  float idleVolume = 0.35f;
  float fullThrottleVolume = 0.8f;
  bool spatial = true;  // off for the player's own truck

  void Start() override;
  void Update() override;

 private:
  Ref<AudioSource> source_;
  Ref<VehicleController> controller_;
};

}  // namespace tf
