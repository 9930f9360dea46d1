// A push button. onClick fires when a pointer that pressed it is released
// over it; onDown and onUp bracket the time it is held by any pointer, for
// driving buttons (gas, brake, nitro) that act while held.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf {

class Button final : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onDown;
  UiEvent<> onUp;

  bool isHeld() const { return isPressed(); }

 protected:
  void OnPress(glm::vec2 position, bool first) override;
  void OnRelease(glm::vec2 position, bool inside, bool last) override;
};

}  // namespace tf
