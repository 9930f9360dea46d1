#include "vehicles/TruckLamps.h"

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace tf {

void TruckLamps::LateUpdate() {
  GameObject* lamps = glow.get();
  if (!lamps) return;
  Light* sun = RenderSettings::sun ? RenderSettings::sun.get() : Light::active();
  bool dark = sun && sun->enabled() && sun->intensity < darkBelow;
  if (lamps->activeSelf() != dark) lamps->SetActive(dark);
}

}  // namespace tf
