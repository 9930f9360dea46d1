/*
 * Builds sky materials from three gradient colours, a sun size and a cloud cover. Each preset
 * hands its numbers to Create, which adds a warm sun colour and one cloud speed shared by them
 * all; Overcast and Night then replace the sun colour on the material they get back. Every call
 * makes a new material, so changing one leaves the others alone.
 */
#include "platform/render/SkyPresets.h"

namespace tf {

std::shared_ptr<Material> SkyPresets::Create(const glm::vec4& top, const glm::vec4& horizon, const glm::vec4& ground,
                                             float sunSize, float cloudCover) {
  auto sky = std::make_shared<Material>("Sky", ShaderKind::Sky);
  sky->SetColor("_SkyTop", top);
  sky->SetColor("_SkyHorizon", horizon);
  sky->SetColor("_Ground", ground);
  sky->SetColor("_SunColor", {1.0f, 0.95f, 0.82f, 1.0f});
  sky->SetFloat("_SunSize", sunSize);
  sky->SetFloat("_CloudCover", cloudCover);
  sky->SetFloat("_CloudSpeed", 0.004f);
  return sky;
}

std::shared_ptr<Material> SkyPresets::ClearDay() {
  return Create({0.20f, 0.42f, 0.78f, 1}, {0.72f, 0.82f, 0.92f, 1}, {0.45f, 0.47f, 0.45f, 1}, 0.035f, 0.45f);
}

std::shared_ptr<Material> SkyPresets::Overcast() {
  // With a sun size of 0, SkyRenderer sets disc edges that no cosine can reach, so no disc shows.
  auto sky = Create({0.38f, 0.42f, 0.48f, 1}, {0.62f, 0.65f, 0.68f, 1}, {0.35f, 0.36f, 0.37f, 1}, 0.0f, 0.9f);
  sky->SetColor("_SunColor", {0.7f, 0.7f, 0.7f, 1});
  return sky;
}

std::shared_ptr<Material> SkyPresets::Desert() {
  return Create({0.30f, 0.52f, 0.80f, 1}, {0.93f, 0.84f, 0.68f, 1}, {0.60f, 0.50f, 0.38f, 1}, 0.045f, 0.15f);
}

std::shared_ptr<Material> SkyPresets::Snow() {
  return Create({0.45f, 0.58f, 0.75f, 1}, {0.86f, 0.90f, 0.95f, 1}, {0.75f, 0.78f, 0.82f, 1}, 0.03f, 0.6f);
}

std::shared_ptr<Material> SkyPresets::Night() {
  auto sky = Create({0.01f, 0.02f, 0.06f, 1}, {0.08f, 0.11f, 0.20f, 1}, {0.03f, 0.03f, 0.04f, 1}, 0.02f, 0.3f);
  sky->SetColor("_SunColor", {0.75f, 0.82f, 1.0f, 1});  // the moon
  return sky;
}

}  // namespace tf
