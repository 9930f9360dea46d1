/*
 * Checks the levels every frame and stops at the first active one; empty references, missing
 * scenery and a missing sky are skipped.
 */
#include "presentation/EnvironmentActivator.h"

#include "platform/render/RenderSettings.h"

namespace tf {

void EnvironmentActivator::Update() {
  for (const Ref<GameObject>& level : Levels) {
    if (!level || !level->activeInHierarchy()) continue;
    if (Environment) Environment->SetActive(true);
    if (skybox) RenderSettings::skybox = skybox;
    return;
  }
}

}  // namespace tf
