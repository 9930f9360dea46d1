/*
 * Tracks which pointers hold a widget and turns their events into press, drag and release hooks.
 * An id joins holders_ on a press and leaves it on release or cancel, so moves and releases from
 * pointers that never pressed here are ignored.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace tf {

bool Selectable::IsHeldBy(int pointerId) const {
  return std::find(holders_.begin(), holders_.end(), pointerId) != holders_.end();
}

void Selectable::PointerDown(int pointerId, glm::vec2 position) {
  if (!interactable || IsHeldBy(pointerId)) return;
  holders_.push_back(pointerId);
  OnPress(position, holders_.size() == 1);
}

void Selectable::PointerMove(int pointerId, glm::vec2 position) {
  if (IsHeldBy(pointerId)) OnDrag(position);
}

void Selectable::PointerUp(int pointerId, glm::vec2 position, bool inside) {
  auto it = std::find(holders_.begin(), holders_.end(), pointerId);
  if (it == holders_.end()) return;
  holders_.erase(it);
  // A widget that stops being interactable while held still gets its release, but as one outside,
  // so it does not count as a click.
  OnRelease(position, inside && interactable, holders_.empty());
}

void Selectable::CancelPointers() {
  while (!holders_.empty()) {
    holders_.pop_back();
    OnRelease({}, false, holders_.empty());
  }
}

void Selectable::RefreshTint() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  if (Graphic* g = targetGraphic.get())
    g->SetStateTint(!interactable ? disabledTint : isPressed() ? pressedTint : glm::vec4(1.0f));
}

}  // namespace tf
