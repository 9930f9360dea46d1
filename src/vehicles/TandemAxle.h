// The second rear axle of a six-wheeler, for looks: its two wheels follow the
// spin and suspension travel of the rear wheel on their side after each
// frame. The truck drives on its four physics wheels, so a six-wheeler's
// pull, grip and brakes stay those of its data.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class VehicleWheels;

class TandemAxle final : public Component {
 public:
  struct Wheel {
    Ref<GameObject> visual;
    bool left = false;
  };
  std::vector<Wheel> wheels;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<VehicleWheels> rear_;
};

}  // namespace tf
