// Scene-wide look: hemisphere ambient, distance fog, the sky material and
// the sun. Plain data that scenes and environment scripts set; the renderer
// reads it every frame.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace tf {

enum class FogMode { Linear, Exponential };

class RenderSettings {
 public:
  // Ambient light from above and from below, blended by the surface normal.
  static inline glm::vec4 ambientSkyColor{0.55f, 0.62f, 0.72f, 1.0f};
  static inline glm::vec4 ambientGroundColor{0.32f, 0.29f, 0.24f, 1.0f};
  static inline float ambientIntensity = 1.0f;

  static inline bool fog = true;
  static inline FogMode fogMode = FogMode::Linear;
  static inline glm::vec4 fogColor{0.72f, 0.80f, 0.88f, 1.0f};
  static inline float fogStartDistance = 60.0f;
  static inline float fogEndDistance = 400.0f;
  static inline float fogDensity = 0.01f;  // exponential mode

  // A material with ShaderKind::Sky; null draws the fog colour as background.
  static inline std::shared_ptr<Material> skybox;
  // The light used as the sun; null picks the first enabled light.
  static inline Ref<Light> sun;

  // Back to the defaults above (scene loads, tests).
  static void Reset();
};

}  // namespace tf
