// The sun: a directional light shining along its object's +Z, with colour,
// intensity and an optional shadow map. The renderer uses
// RenderSettings::sun when set, else the first enabled light.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
 public:
  ~Light() override;

  glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.8f;  // 0: no darkening, 1: only ambient in shadow

  // Unit vector the light travels along (world).
  glm::vec3 direction() const;
  // The light the scene is lit by, or null.
  static Light* active();
  static const std::vector<Light*>& all();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tf
