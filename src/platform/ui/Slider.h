// A horizontal slider between minValue and maxValue. Pressing or dragging
// sets the value from the pointer's x over the slider's rectangle. Setting
// the value from code raises onValueChanged too (when it changes), like a
// player's drag; SetValueWithoutNotify does not. The fill's right anchor
// and the handle's anchors follow the value.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf {

class Slider final : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0..1 along the range.
  float normalizedValue() const;

  void Start() override;

 protected:
  void OnPress(glm::vec2 position, bool first) override;
  void OnDrag(glm::vec2 position) override;

 private:
  bool Assign(float value);
  void SetFromPointer(glm::vec2 position);
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace tf
