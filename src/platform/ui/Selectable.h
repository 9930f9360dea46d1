// Base of the widgets that pointers press (Button, Toggle, Slider,
// InputField). The UiSystem routes each pointer to the top-most widget under
// it; a widget can be held by several pointers at once (two thumbs on gas and
// nitro). A widget that is not interactable ignores pointers and shows
// disabledTint; a held one shows pressedTint on its target graphic.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace tf {

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // a graphic on the same object when unset
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool isPressed() const { return !holders_.empty(); }

  // Pointer events from the UiSystem and from automation.
  void PointerDown(int pointerId, glm::vec2 position);
  void PointerMove(int pointerId, glm::vec2 position);
  // `inside`: released over this widget (a click).
  void PointerUp(int pointerId, glm::vec2 position, bool inside);
  // Lets go of every pointer without a click (widget hidden or disabled).
  void CancelPointers();
  bool IsHeldBy(int pointerId) const;

  void RefreshTint();
  void OnDisable() override { CancelPointers(); }

 protected:
  // `first`: no other pointer held the widget.
  virtual void OnPress(glm::vec2 /*position*/, bool /*first*/) {}
  virtual void OnDrag(glm::vec2 /*position*/) {}
  // `last`: no pointer holds the widget any more.
  virtual void OnRelease(glm::vec2 /*position*/, bool /*inside*/, bool /*last*/) {}

 private:
  std::vector<int> holders_;
};

}  // namespace tf
