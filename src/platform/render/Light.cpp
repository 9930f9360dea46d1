/*
 * Registers enabled lights in a LiveList and picks the one that lights the scene.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/LiveList.h"
#include "platform/render/RenderSettings.h"

namespace tf {

Light::~Light() { LiveList<Light>::Remove(this); }

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::active() {
  // A sun that is set but disabled is passed over for the front of the list, which keeps the order
  // of enabling.
  if (Light* sun = RenderSettings::sun.get(); sun && sun->isActiveAndEnabled()) return sun;
  return all().empty() ? nullptr : all().front();
}

const std::vector<Light*>& Light::all() { return LiveList<Light>::items(); }
void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }

}  // namespace tf
