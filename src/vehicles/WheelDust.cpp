#include "vehicles/WheelDust.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticlePresets.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {

void WheelDust::Start() {
  wheels_ = GetComponent<VehicleWheels>();
  if (!wheels_) return;
  for (int i = 0; i < wheels_->wheelCount(); ++i) {
    GameObject* puff = GameObject::Create("WheelDust", &transform());
    auto* emitter = puff->AddComponent<ParticleSystem>(ParticlePresets::Dust());
    emitter->emissionScale = 0;
    emitters_.push_back(emitter);
  }
}

void WheelDust::LateUpdate() {
  if (!wheels_) return;
  for (int i = 0; i < static_cast<int>(emitters_.size()); ++i) {
    ParticleSystem* emitter = emitters_[i].get();
    if (!emitter) continue;
    const WheelState& state = wheels_->state(i);
    emitter->emissionScale = wheels_->dustIntensity(i);
    if (!state.grounded) continue;
    // Up and back from the contact patch.
    emitter->transform().SetPosition(state.contactPoint);
    emitter->transform().SetRotation(glm::quatLookAtLH(glm::normalize(-transform().forward() + transform().up()), transform().up()));
  }
}

}  // namespace tf
