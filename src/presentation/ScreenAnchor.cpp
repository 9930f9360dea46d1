/*
 * Turns a world point into a canvas position in LateUpdate, after the frame's Update calls, so the
 * widget does not trail a target moved there.
 */
#include "presentation/ScreenAnchor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tf {
namespace {

constexpr glm::vec2 kOffScreen{-10000.0f, -10000.0f};

}  // namespace

void ScreenAnchor::LateUpdate() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  rect->pivot = {0.5f, 1.0f};  // the widget stands on the point
  Camera* camera = Camera::main();
  auto* canvas = GetComponentInParent<Canvas>();
  if (!camera || !canvas || !target) {
    rect->anchoredPosition = kOffScreen;
    return;
  }
  const glm::vec3 point = target->transform().position() + glm::vec3(0, lift, 0);
  const glm::vec3 screen = camera->WorldToScreenPoint(point);
  const bool inView = screen.z > 0 && screen.z < reach;  // z: depth in front of the camera
  const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  // Screen y counts up from the bottom but the canvas counts down from the top, hence the flip;
  // dividing by the scale turns pixels into canvas units. Height 1080, y 810 and scale 1.5 give
  // (1080 - 810) / 1.5 = 180.
  rect->anchoredPosition = inView
                               ? glm::vec2(screen.x / scale, (static_cast<float>(Screen::height()) - screen.y) / scale)
                               : kOffScreen;
}

}  // namespace tf
