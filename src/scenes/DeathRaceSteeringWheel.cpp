#include "scenes/DeathRaceSteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/MobileControls.h"

namespace tf {

float DeathRaceSteeringWheel::PointerAngle(glm::vec2 position) const {
  const glm::vec2 d = position - UiRectOf(gameObject()).center();
  return glm::degrees(std::atan2(d.x, -d.y));  // 0 at the top, clockwise positive (y down)
}

void DeathRaceSteeringWheel::OnPress(glm::vec2 position, bool first) {
  if (!first) return;
  grabAngle_ = PointerAngle(position);
  startAngle_ = angle_;
}

void DeathRaceSteeringWheel::OnDrag(glm::vec2 position) {
  float turn = PointerAngle(position) - grabAngle_;
  // The shortest way round, so crossing the bottom of the wheel does not flip it.
  turn = std::remainder(turn, 360.0f);
  Apply(startAngle_ + turn);
}

void DeathRaceSteeringWheel::OnRelease(glm::vec2 /*position*/, bool /*inside*/, bool last) {
  if (last) Apply(0);
}

void DeathRaceSteeringWheel::Apply(float degrees) {
  angle_ = std::clamp(degrees, -maxAngle, maxAngle);
  if (controls) {
    controls->steeringWheelMaxAngle = maxAngle;
    controls->SetSteeringWheelAngle(angle_);
  }
  if (knob) {
    const float radius = knob->sizeDelta.x * 1.6f;
    const float a = glm::radians(angle_);
    knob->anchoredPosition = {radius * std::sin(a), -radius * std::cos(a)};
  }
}

}  // namespace tf
