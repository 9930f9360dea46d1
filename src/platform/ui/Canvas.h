// The root of a UI tree: its object's descendants with a RectTransform are
// laid out in a reference frame (1280x720 unless changed) scaled to the
// window. matchWidthOrHeight blends between fitting the width (0) and the
// height (1), in log space like game engines' canvas scalers. Canvases draw
// by sortingOrder, then creation order; inside one, later objects in the
// hierarchy draw on top.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace tf {

class Canvas final : public Component {
 public:
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Window pixels per reference unit for a window of that size.
  static float ScaleFor(glm::vec2 window, glm::vec2 reference, float match);
  float scaleFactor() const { return scale_; }
  // Not inside another canvas: covers the window. A canvas inside another is
  // laid out by its RectTransform as part of the outer one.
  bool isRootCanvas() const;
  // Every enabled canvas on an active object.
  static const std::vector<Canvas*>& all();
  // The whole window, laid out by the UiSystem.
  const UiRect& rect() const { return rect_; }
  void Layout(glm::vec2 window);

  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1.0f;
  UiRect rect_;
};

// The laid-out rectangle of a UI object: its RectTransform's, or, without
// one, that of the nearest ancestor that has one (or of its canvas).
UiRect UiRectOf(const GameObject& object);

}  // namespace tf
