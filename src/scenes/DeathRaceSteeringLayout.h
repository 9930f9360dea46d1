// Shows the driving controls of the steering scheme the vehicle settings
// hold: the left and right buttons for the button scheme, the wheel for the
// wheel scheme, neither for tilt (the pedals stay in every scheme). It
// follows the settings whenever they change, also mid-race.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace tf {

class DeathRaceSteeringLayout final : public Component {
 public:
  Ref<GameObject> leftButton, rightButton, wheel;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace tf
