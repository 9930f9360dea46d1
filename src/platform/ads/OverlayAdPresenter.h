// Draws the desktop ad layer as plain overlay quads: banner strips, and a
// full-screen panel with a close button in its top right corner and, for a
// rewarded ad, a bar that shrinks with the countdown. The close button is
// pressed with any pointer (mouse or finger).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/ads/AdPresenter.h"
#include "platform/render/Overlay.h"

namespace tf {

class OverlayAdPresenter final : public AdPresenter {
 public:
  // `target` gives the overlay to draw into this frame, or null (nothing drawn).
  explicit OverlayAdPresenter(std::function<OverlayList*()> target);

  void Present(const AdScreen& screen) override;
  bool TakeClosePress() override;

  // The close button's rectangle (min, max) in window pixels.
  static glm::vec4 CloseButtonRect();

 private:
  void Draw(OverlayList& list, const AdScreen& screen) const;

  std::function<OverlayList*()> target_;
  bool closePressed_ = false;
};

}  // namespace tf
