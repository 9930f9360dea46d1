// Spins the target marker over a computer truck: 5 degrees a frame about
// the marker's own forward axis, so it reads as a turning crosshair.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class EnemyTargetAnim final : public Component {
 public:
  Ref<GameObject> Aim;

  void Update() override;
};

}  // namespace tf
