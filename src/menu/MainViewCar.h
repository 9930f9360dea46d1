// The mode screen's showcase: one of four trucks on the display ramp,
// picked at random on each visit, the other three hidden.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;

class MainViewCar final : public Component {
 public:
  void Start() override;

  Ref<GameObject> car1, car2, car3, car4;
  int counter = 0;  // the one shown, 0 to 3
};

}  // namespace tf
