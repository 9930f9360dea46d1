/*
 * Turns pointer callbacks into events; on the last release onUp fires before onClick.
 */
#include "platform/ui/Button.h"

namespace tf {

void Button::OnPress(glm::vec2 /*position*/, bool first) {
  if (first) onDown.Invoke();
}

void Button::OnRelease(glm::vec2 /*position*/, bool inside, bool last) {
  if (!last) return;
  onUp.Invoke();
  if (inside) onClick.Invoke();
}

}  // namespace tf
