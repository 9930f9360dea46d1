/*
 * Puts the scene look back to fixed values; the numbers match the header's initialisers and must
 * change together with them.
 */
#include "platform/render/RenderSettings.h"

namespace tf {

void RenderSettings::Reset() {
  ambientSkyColor = {0.55f, 0.62f, 0.72f, 1.0f};
  ambientGroundColor = {0.32f, 0.29f, 0.24f, 1.0f};
  ambientIntensity = 1.0f;
  fog = true;
  fogMode = FogMode::Linear;
  fogColor = {0.72f, 0.80f, 0.88f, 1.0f};
  fogStartDistance = 60.0f;
  fogEndDistance = 400.0f;
  fogDensity = 0.01f;
  skybox.reset();
  sun = nullptr;
}

}  // namespace tf
