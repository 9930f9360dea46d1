// The game's application icon (a burning tyre on a night-blue tile), drawn
// by our own code from signed distances at any size, so every size of the
// desktop icon theme is sharp rather than scaled.
#pragma once

#include "platform/render/Overlay.h"

namespace tf {

class AppIcon {
 public:
  // A size x size picture, straight alpha, transparent around the tile.
  static OverlayImage Draw(int size);
};

}  // namespace tf
