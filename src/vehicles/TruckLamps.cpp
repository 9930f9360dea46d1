#include "vehicles/TruckLamps.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"

namespace tf {

// The level switches its rain on and off, so an inactive shower counts too.
void TruckLamps::Start() { rain_ = FindObjectOfType<RainEffect>(true); }

void TruckLamps::LateUpdate() {
  GameObject* lamps = glow.get();
  if (!lamps) return;
  Light* sun = RenderSettings::sun ? RenderSettings::sun.get() : Light::active();
  RainEffect* rain = rain_.get();
  bool raining = rain && rain->isActiveAndEnabled() && rain->intensity > 0;
  bool night = sun && sun->enabled() && sun->intensity < darkBelow;
  bool lit = night || raining;
  if (lamps->activeSelf() != lit) lamps->SetActive(lit);
  if (!lit) return;
  // Daylight drowns most of the glow; the glow materials are shared, so every truck agrees.
  float strength = night ? 1.0f : rainStrength;
  if (auto* renderer = lamps->GetComponent<MeshRenderer>())
    for (const auto& material : renderer->sharedMaterials()) {
      glm::vec4 colour = material->color();
      if (colour.a != strength) material->SetColor({glm::vec3(colour), strength});
    }
}

}  // namespace tf
