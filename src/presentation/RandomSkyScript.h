// Switches on the scenery, sky and sun strength of whichever level object is
// active in the race-and-combat scene. Each frame the sun is dimmed when a
// night level is active; then every location group that has an active level
// switches its environment on and makes its sky the scene's sky. Nothing is
// ever switched off, and a missing reference is skipped.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace tf {

class RandomSkyScript final : public Component {
 public:
  std::vector<Ref<GameObject>> SnowLevels, DesertLevels, ForestRainLevels, ForestLevels, ForestNightLevels;
  // 1 snow, 2 desert, 3 forest night, 4 forest, 5 forest rain.
  std::shared_ptr<Material> skybox1, skybox2, skybox3, skybox4, skybox5;
  Ref<GameObject> SnowEnvironment, DesertEnvironment, ForestEnvironment;
  Ref<GameObject> Rain;
  Ref<Light> directionalLight;
  float activeIntensity = 0.25f;  // night
  float inactiveIntensity = 0.8f;

  void Update() override;
};

}  // namespace tf
