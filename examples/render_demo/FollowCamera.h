// Keeps the demo camera behind and above a target, looking past it down
// the road, with a little lag so the motion reads as a chase camera.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tf::demo {

class FollowCamera final : public Component {
 public:
  explicit FollowCamera(GameObject* target) : target_(target) {}
  float distance = 11.0f;
  float height = 4.2f;
  void LateUpdate() override;

 private:
  Ref<GameObject> target_;
  bool placed_ = false;
};

}  // namespace tf::demo
