// Dust thrown up where each wheel meets the ground, as thick as the wheels'
// dust value (surface, speed and slip) and coloured like the ground (snow
// sprays white, mud dark); nothing when VehicleSettings turns particle
// effects off on small devices. Put it on the truck's root; it makes
// one emitter per wheel on its first frame.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/Surface.h"

#include <glm/glm.hpp>

namespace tf {

// The colour of what a rolling tyre throws up from `surface`.
glm::vec3 DustColour(Surface surface);

class ParticleSystem;
class VehicleWheels;

class WheelDust final : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  Ref<VehicleWheels> wheels_;
  struct Emitter {
    Ref<ParticleSystem> particles;
    Surface surface = Surface::Dirt;
  };
  std::vector<Emitter> emitters_;
};

}  // namespace tf
