// Sets up the race-and-combat scene's environment in one call: the sun, the
// rain object with its rain effect, the played level's location lighting, and
// a RandomSkyScript whose level groups and skies come from the level files, so
// the sky and sun follow whichever level object is active.
#pragma once

#include <vector>

#include "content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RainEffect.h"
#include "presentation/RandomSkyScript.h"

namespace tf {

struct LocationEnvironment {
  Light* sun = nullptr;        // "directionalLight"
  GameObject* rain = nullptr;  // "Rainobj", inactive until a rain level is active
  RainEffect* rainEffect = nullptr;
  RandomSkyScript* sky = nullptr;

  // levels[n] is level object n; played is the level being built (its
  // location's fog and ambient light are applied now).
  static LocationEnvironment Build(GameObject& root, const std::vector<Ref<GameObject>>& levels,
                                   const ContentLibrary& content, int played);
};

}  // namespace tf
