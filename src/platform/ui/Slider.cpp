/*
 * A press and a drag both turn the pointer's x into a value and hand it to SetValue. Assign
 * clamps, rounds and stores it and moves the visuals, and listeners are called only if the stored
 * value changed.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace tf {

// Fields (fill, handle, range) are set after the component is added.
void Slider::Start() { Assign(value_); }

bool Slider::Assign(float value) {
  // std::clamp needs ordered bounds, and minValue may be the larger one for a slider that runs
  // backwards.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  return changed;
}

void Slider::SetValue(float value) {
  if (Assign(value)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A reversed range of 10 to 0 works: value 4 gives (4 - 10) /
  // (0 - 10) = 0.6.
  return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(glm::vec2 position) {
  UiRect r = UiRectOf(gameObject());
  if (r.size().x <= 0) return;
  float t = std::clamp((position.x - r.min.x) / r.size().x, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPress(glm::vec2 position, bool /*first*/) { SetFromPointer(position); }
void Slider::OnDrag(glm::vec2 position) { SetFromPointer(position); }

}  // namespace tf
