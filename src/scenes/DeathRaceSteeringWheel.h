// The on-screen steering wheel of the wheel scheme: a thumb on the rim turns
// it, the turn (from where the thumb first touched) goes to the driving
// controls as the wheel angle, and letting go centres it. A knob on the rim
// shows the turn.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace tf {

class MobileControls;

class DeathRaceSteeringWheel final : public Selectable {
 public:
  Ref<MobileControls> controls;
  Ref<RectTransform> knob;  // moves round the rim with the turn
  float maxAngle = 180;     // degrees of turn for full lock

  float angle() const { return angle_; }

 protected:
  void OnPress(glm::vec2 position, bool first) override;
  void OnDrag(glm::vec2 position) override;
  void OnRelease(glm::vec2 position, bool inside, bool last) override;

 private:
  float PointerAngle(glm::vec2 position) const;
  void Apply(float degrees);

  float angle_ = 0;
  float grabAngle_ = 0;   // pointer angle at the press
  float startAngle_ = 0;  // wheel angle at the press
};

}  // namespace tf
