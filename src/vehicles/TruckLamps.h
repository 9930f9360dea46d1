// A truck's lamps after dark: shows the "LampGlow" child (the headlamps'
// beams and the pool they throw on the road ahead, the tail lamps' red
// glow) while the scene's sun is dimmer than `darkBelow`, as at night, and
// hides it by day. Put it on the truck's root.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;

class TruckLamps final : public Component {
 public:
  float darkBelow = 0.5f;  // sun intensity
  Ref<GameObject> glow;

  void LateUpdate() override;
};

}  // namespace tf
