// Base of the UI components that draw into the object's rectangle (Image,
// Text). Prepare runs for every graphic of a frame before any Draw, so text
// layout can grow the glyph atlas before quads are emitted. A raycast target
// catches pointers: taps on it go to the widget on it or its ancestors, and
// never reach what lies beneath.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Overlay.h"
#include "platform/ui/RectTransform.h"

namespace tf {

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  // Multiplies color; widgets use it to show pressed and disabled states.
  void SetStateTint(glm::vec4 tint) { stateTint_ = tint; }
  glm::vec4 drawColor() const { return color * stateTint_; }

  virtual void Prepare(const UiRect& /*rect*/, float /*scale*/) {}
  virtual void Draw(const UiRect& rect, float scale, OverlayList& out) = 0;

 private:
  glm::vec4 stateTint_{1.0f};
};

}  // namespace tf
