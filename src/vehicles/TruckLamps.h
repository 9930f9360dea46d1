// A truck's lamps after dark and in the rain: shows the "LampGlow" child
// (the headlamps' beams and the pool they throw on the road ahead, the tail
// lamps' red glow) while the scene's sun is dimmer than `darkBelow`, as at
// night, or (fainter) the scene's rain falls, and hides it in fair daylight.
// Put it on the truck's root.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class RainEffect;

class TruckLamps final : public Component {
 public:
  float darkBelow = 0.5f;      // sun intensity
  float rainStrength = 0.35f;  // of the night's glow, in the rain by day
  Ref<GameObject> glow;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<RainEffect> rain_;
};

}  // namespace tf
