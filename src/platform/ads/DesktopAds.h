// Installs the desktop advertising SDK into the engine, with the presenter
// that suits the run: UI widgets when a UiSystem is installed (add it first;
// headless runs too, so scripts can tap "AdCloseButton"), else raw overlay
// quads when there is an overlay to draw into, else nothing drawn.
#pragma once

#include <functional>

#include "platform/ads/DesktopAdsSdk.h"
#include "platform/render/Overlay.h"

namespace tf {

class Engine;

// `overlay` gives the overlay list of the frame being drawn, or null.
DesktopAdsSdk& InstallDesktopAds(Engine& engine, DesktopAdsOptions options = {},
                                 std::function<OverlayList*()> overlay = nullptr);

}  // namespace tf
