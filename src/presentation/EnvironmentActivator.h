// One location's switch: while any of its level objects is active, its
// scenery is switched on and its sky is the scene's sky. It never switches
// anything off.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace tf {

class EnvironmentActivator final : public Component {
 public:
  std::vector<Ref<GameObject>> Levels;
  Ref<GameObject> Environment;
  std::shared_ptr<Material> skybox;

  void Update() override;
};

}  // namespace tf
