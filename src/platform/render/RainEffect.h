// Rain round a camera: drops fall from a box that hangs over the camera and a
// little ahead of it, so a moving truck drives into the shower instead of out
// of it. Intensity 0..1 scales the amount of rain (the game lowers it on small
// devices); without a camera the main camera is followed. Uses the
// ParticleSystem on its object, adding one with the rain preset if missing.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

class RainEffect final : public Component {
 public:
  Ref<Camera> camera;
  float intensity = 1.0f;
  float height = 7.0f;  // m over the camera where drops start
  float lead = 9.0f;    // m ahead of the camera

  void Awake() override;
  void LateUpdate() override;

  ParticleSystem* particles() const { return particles_.get(); }

 private:
  Ref<ParticleSystem> particles_;
};

}  // namespace tf
