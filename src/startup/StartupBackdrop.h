// The start-up screen's picture, painted by code: a dusk sky over layered
// hills, the sun low on the horizon, and a lifted pickup truck cresting a
// ridge with its headlights on and dust behind it. Painted once per start
// at the window's aspect, so wide phones get more landscape, not a stretch.
#pragma once

#include <memory>

#include "platform/render/Overlay.h"

namespace tf {

class StartupBackdrop {
 public:
  // height in pixels; the width follows the aspect (width / height).
  static std::shared_ptr<const OverlayImage> Paint(int height, float aspect);
};

}  // namespace tf
