// Keeps a HUD widget over a point of the 3D world: after each frame it puts
// its rectangle where the main camera sees `target` raised by `lift`, in the
// canvas's reference units. Behind the camera or farther than `reach` the
// widget is moved off screen. The health bars over the computer trucks use it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class ScreenAnchor final : public Component {
 public:
  Ref<GameObject> target;
  float lift = 3.2f;  // m above the target's origin
  float reach = 150;  // m from the camera

  void LateUpdate() override;
};

}  // namespace tf
