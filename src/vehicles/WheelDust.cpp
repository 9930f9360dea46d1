/*
 * Gives each wheel its own child emitter and keeps it in step with that wheel. Start makes the
 * emitters silent and dirt-coloured; LateUpdate then feeds each one the wheel's dust intensity,
 * ground colour and contact point. Emitter i belongs to wheel i, so emitters_ must keep the order
 * of the wheels.
 */
#include "vehicles/WheelDust.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticlePresets.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {
namespace {

// Fades the dust in to 0.55 opacity at 20% of a particle's life and out again by its end, while
// brightening it by 10%.
void Tint(ParticleSystem& particles, Surface surface) {
  glm::vec3 c = DustColour(surface);
  particles.settings().colorOverLife = {{0.0f, glm::vec4(c, 0.0f)},
                                        {0.2f, glm::vec4(c, 0.55f)},
                                        {1.0f, glm::vec4(c * 1.1f, 0.0f)}};
}

}  // namespace

glm::vec3 DustColour(Surface surface) {
  switch (surface) {
    case Surface::Snow: return {0.93f, 0.95f, 1.0f};
    case Surface::Ice: return {0.85f, 0.9f, 0.97f};
    case Surface::Sand: return {0.82f, 0.7f, 0.5f};
    case Surface::Mud: return {0.3f, 0.22f, 0.14f};
    case Surface::Grass: return {0.45f, 0.42f, 0.3f};
    default: return {0.62f, 0.52f, 0.38f};
  }
}

void WheelDust::Start() {
  wheels_ = GetComponent<VehicleWheels>();
  if (!wheels_) return;
  for (int i = 0; i < wheels_->wheelCount(); ++i) {
    GameObject* puff = GameObject::Create("WheelDust", &transform());
    auto* emitter = puff->AddComponent<ParticleSystem>(ParticlePresets::Dust());
    emitter->emissionScale = 0;
    Tint(*emitter, Surface::Dirt);
    emitters_.push_back({emitter, Surface::Dirt});
  }
}

void WheelDust::LateUpdate() {
  if (!wheels_) return;
  for (int i = 0; i < static_cast<int>(emitters_.size()); ++i) {
    Emitter& e = emitters_[i];
    ParticleSystem* emitter = e.particles.get();
    if (!emitter) continue;
    const WheelState& state = wheels_->state(i);
    // Set before the grounded test, so a wheel in the air still passes on its current intensity;
    // only colour and placement wait for contact.
    emitter->emissionScale = wheels_->dustIntensity(i);
    if (!state.grounded) continue;
    if (state.surface != e.surface) {
      e.surface = state.surface;
      Tint(*emitter, e.surface);
    }
    // Up and back from the contact patch.
    emitter->transform().SetPosition(state.contactPoint);
    // Back plus up has length 1.41, hence the normalize: the look-at needs a unit direction.
    emitter->transform().SetRotation(
        glm::quatLookAtLH(glm::normalize(-transform().forward() + transform().up()), transform().up()));
  }
}

}  // namespace tf
