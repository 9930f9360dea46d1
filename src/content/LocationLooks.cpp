/*
 * Turns a location's colours, patterns and weather into materials. Make builds the whole set and
 * calls Sky for the sky part, which can also be used alone. Rain and the tyre surface only change
 * gloss, sky and road here; the location itself is left untouched.
 */
#include "content/LocationLooks.h"

#include <algorithm>

#include "content/SurfaceTextures.h"
#include "platform/render/SkyPresets.h"

namespace tf {
namespace {

glm::vec4 Opaque(const glm::vec3& c) { return {c, 1.0f}; }

std::shared_ptr<Material> Surface(const std::string& name, const SurfaceLook& look, float gloss) {
  auto m = std::make_shared<Material>(name);
  m->SetMainTexture(SurfaceTextures::Get(look.pattern, look.colour));
  m->SetFloat("_Glossiness", gloss);
  return m;
}

}  // namespace

std::shared_ptr<Material> LocationLooks::Sky(const Location& l) {
  // The catalog accepts 0.25 at night and 0.8 elsewhere, so 0.5 separates the two.
  const bool night = l.lightIntensity < 0.5;
  // No sun disc behind rain clouds; a small moon at night.
  const float sunSize = l.rain ? 0.0f : night ? 0.02f : 0.035f;
  const float clouds = l.rain ? 0.9f : night ? 0.25f : 0.4f;
  auto sky = SkyPresets::Create(Opaque(l.skyTop), Opaque(l.skyHorizon), Opaque(l.fogColour * 0.8f), sunSize, clouds);
  sky->SetName("Sky_" + l.id);
  sky->SetColor("_SunColor", Opaque(l.sunColour));
  return sky;
}

LocationLook LocationLooks::Make(const Location& l, const std::string& roadSurface) {
  LocationLook look;
  look.sky = Sky(l);
  // Rain leaves everything a little shiny.
  const float wet = l.rain ? 0.35f : 0.0f;
  // In rain the ground gets a gloss of 0.35 * 0.4 = 0.14, well below the road's 0.35.
  look.ground = Surface("Ground_" + l.id, l.ground, wet * 0.4f);
  SurfaceLook road = l.road;
  // Replaces colour and pattern together, in a copy, so the location's own road look is lost for
  // this level only.
  if (roadSurface == "road") road = {glm::vec3(0.3f, 0.3f, 0.31f), "asphalt"};
  const float icy = roadSurface == "ice" ? 0.6f : 0.0f;
  // The larger gloss wins instead of the sum: ice in rain stays at 0.6.
  look.road = Surface("Road_" + l.id, road, std::max(wet, icy));
  look.mountain = Surface("Mountain_" + l.id, l.mountain, 0.0f);
  look.puddle = std::make_shared<Material>("Puddle_" + l.id);
  // Standing water mirrors the grey sky, lighter than the mud around it.
  look.puddle->SetColor(glm::vec4(l.skyHorizon * 0.62f, 0.65f));
  look.puddle->SetFloat("_Glossiness", 0.95f);
  look.puddle->SetBlend(BlendMode::Transparent);
  return look;
}

}  // namespace tf
