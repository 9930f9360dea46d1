/*
 * Keeps the list of enabled canvases, fits root canvases to the window and finds the rectangle
 * that a UI object occupies.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/LiveList.h"

namespace tf {

float Canvas::ScaleFor(glm::vec2 window, glm::vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || window.x <= 0 || window.y <= 0) return 1.0f;
  float t = std::clamp(match, 0.0f, 1.0f);
  float logW = std::log2(window.x / reference.x), logH = std::log2(window.y / reference.y);
  // A window twice the reference width but of equal height has logs 1 and 0; a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * t);
}

// Removing here as well keeps a destroyed canvas from leaving a dangling pointer in the list.
Canvas::~Canvas() { LiveList<Canvas>::Remove(this); }
void Canvas::OnEnable() { LiveList<Canvas>::Add(this); }
void Canvas::OnDisable() { LiveList<Canvas>::Remove(this); }
const std::vector<Canvas*>& Canvas::all() { return LiveList<Canvas>::items(); }

void Canvas::Layout(glm::vec2 window) {
  scale_ = ScaleFor(window, referenceResolution, matchWidthOrHeight);
  rect_ = {{0, 0}, window};
}

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent so that the canvas cannot find itself.
  return !(parent && parent->gameObject().GetComponentInParent<Canvas>());
}

UiRect UiRectOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    // A root canvas's own RectTransform is not laid out: the canvas is the window.
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->rect();
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt->rect();
  }
  return {};
}

}  // namespace tf
