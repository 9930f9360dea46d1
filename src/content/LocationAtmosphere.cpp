#include "content/LocationAtmosphere.h"

#include "content/LocationLooks.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace tf {

void LocationAtmosphere::Apply(const Location& l, Light* sun) {
  RenderSettings::skybox = LocationLooks::Sky(l);
  // Light from the sky above, bounced light off the ground below.
  RenderSettings::ambientSkyColor = glm::vec4(l.ambient, 1.0f);
  RenderSettings::ambientGroundColor = glm::vec4(glm::mix(l.ambient, l.ground.colour * l.ambient * 2.0f, 0.5f), 1.0f);
  // Moonlight alone would leave the road unreadable on a phone.
  RenderSettings::ambientIntensity = l.lightIntensity < 0.5 ? 2.4f : 1.0f;
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = glm::vec4(l.fogColour, 1.0f);
  RenderSettings::fogStartDistance = static_cast<float>(l.fogStart);
  RenderSettings::fogEndDistance = static_cast<float>(l.fogEnd);
  if (!sun) return;
  // The light shines along its +Z: pitched down by the elevation, turned by the azimuth.
  sun->transform().SetEulerAngles({static_cast<float>(l.sunElevation), static_cast<float>(l.sunAzimuth), 0.0f});
  sun->color = glm::vec4(l.sunColour, 1.0f);
  sun->intensity = static_cast<float>(l.lightIntensity);
  // Soft, faint shadows under rain clouds and moonlight.
  sun->shadowStrength = l.rain || l.lightIntensity < 0.5 ? 0.45f : 0.75f;
  RenderSettings::sun = sun;
}

}  // namespace tf
