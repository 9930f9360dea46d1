// A picture for Image: a region of a shared OverlayImage, with an optional
// nine-slice border so panels and buttons stretch without blurring corners.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Overlay.h"

namespace tf {

struct Sprite {
  std::shared_ptr<const OverlayImage> image;
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  glm::vec4 border{0.0f};      // image pixels kept unstretched: left, top, right, bottom
  float pixelsPerUnit = 1.0f;  // image pixels per reference unit (2: drawn for double density)

  glm::vec2 pixelSize() const {
    return image ? (uvMax - uvMin) * glm::vec2(image->width, image->height) : glm::vec2(0.0f);
  }
};

}  // namespace tf
