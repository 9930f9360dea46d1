// Cuts the number of overlay batches (draw calls) without changing the
// picture: a triangle may join an earlier batch of the same image when
// nothing drawn in between overlaps it. A menu of buttons, icons and labels
// then draws in a few batches instead of one per widget, which matters on
// software GL and low-end phones.
#pragma once

#include "platform/render/Overlay.h"

namespace tf {

class OverlayBatcher {
 public:
  // How many batches back a triangle may travel.
  static constexpr int kLookBack = 8;
  static OverlayList Rebatch(const OverlayList& in);
};

}  // namespace tf
