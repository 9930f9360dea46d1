// Where a UI object sits inside its parent's rectangle, in the canvas's
// reference units (the 1280x720 frame), y down: anchors pick points of the
// parent's rectangle (0,0 top left, 1,1 bottom right), the pivot is the
// point of this rectangle that anchoredPosition moves, and sizeDelta adds to
// the size spanned by the anchors. The UiSystem lays it out each frame into
// rect(), in window pixels. The object's local scale (x, y) scales the
// rectangle about its pivot.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

// A rectangle in window pixels.
struct UiRect {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // A fixed-size rectangle anchored at one point of the parent.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint);
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { Place(anchor, position, size, anchor); }
  // Fills the parent, inset by the margins (left, top, right, bottom).
  void Stretch(glm::vec4 margins = glm::vec4(0.0f));

  // The laid-out rectangle in window pixels (valid after the UiSystem's layout).
  const UiRect& rect() const { return rect_; }
  // Lays this rectangle out inside the parent's, `scale` window pixels per unit.
  void Layout(const UiRect& parent, float scale);

 private:
  UiRect rect_;
};

}  // namespace tf
