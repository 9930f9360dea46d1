/*
 * Tests the level groups each frame in a fixed order: snow, desert, forest rain, forest, forest
 * night. The groups do not exclude each other: when two have an active level, both switch their
 * scenery on and the sky of the later one stays.
 */
#include "presentation/RandomSkyScript.h"

#include "platform/render/RenderSettings.h"

namespace tf {
namespace {

bool AnyActive(const std::vector<Ref<GameObject>>& levels) {
  // Null entries are passed over, and an empty group counts as inactive.
  for (const Ref<GameObject>& level : levels)
    if (level && level->activeInHierarchy()) return true;
  return false;
}

void SwitchOn(const Ref<GameObject>& object) {
  if (object) object->SetActive(true);
}

void UseSky(const std::shared_ptr<Material>& sky) {
  if (sky) RenderSettings::skybox = sky;
}

}  // namespace

void RandomSkyScript::Update() {
  if (directionalLight)
    directionalLight->intensity = AnyActive(ForestNightLevels) ? activeIntensity : inactiveIntensity;
  if (AnyActive(SnowLevels)) {
    SwitchOn(SnowEnvironment);
    UseSky(skybox1);
  }
  if (AnyActive(DesertLevels)) {
    SwitchOn(DesertEnvironment);
    UseSky(skybox2);
  }
  if (AnyActive(ForestRainLevels)) {
    SwitchOn(ForestEnvironment);
    SwitchOn(Rain);
    UseSky(skybox5);
  }
  if (AnyActive(ForestLevels)) {
    SwitchOn(ForestEnvironment);
    UseSky(skybox4);
  }
  if (AnyActive(ForestNightLevels)) {
    SwitchOn(ForestEnvironment);
    UseSky(skybox3);
  }
}

}  // namespace tf
