/*
 * Fills in the layout values for common placements and turns them into a window rectangle from the
 * parent's, so a parent must be laid out before its children.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace tf {

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(glm::vec4 margins) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With the pivot in the middle the offset is half the difference of the margins.
  anchoredPosition = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
  // In a 200 wide parent, margins of 10 left and 30 right give a width of 160 and a centre at 100
  // - 10 = 90, so the rectangle runs from 10 to 170.
  sizeDelta = {-(margins.x + margins.z), -(margins.y + margins.w)};
}

void RectTransform::Layout(const UiRect& parent, float scale) {
  glm::vec2 psize = parent.size();
  glm::vec2 lo = parent.min + anchorMin * psize;
  glm::vec2 hi = parent.min + anchorMax * psize;
  glm::vec3 s = transform().localScale();
  glm::vec2 size = ((hi - lo) + sizeDelta * scale) * glm::vec2(s.x, s.y);
  glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition * scale;
  rect_.min = pivotAt - size * pivot;
  rect_.max = rect_.min + size;
}

}  // namespace tf
