// A probe: each frame it sweeps a sphere from its object along the object's
// forward axis and keeps what it hit first and how far away. Nothing in the
// game reads the result; it helps when placing obstacles and triggers.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace tf {

class SpherecastTest final : public Component {
 public:
  Ref<GameObject> CurrentHitObject;
  float maxDistance = 50.0f;
  std::uint32_t layerMask = Physics::AllLayers;
  float sphereRadius = 0.5f;
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  float currentHitDistance = 0.0f;

  void Update() override;
};

}  // namespace tf
