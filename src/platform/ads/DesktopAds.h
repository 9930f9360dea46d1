// Installs the desktop advertising SDK into the engine, with the presenter
// that suits the run: overlay panels when there is an overlay to draw into,
// nothing drawn otherwise (headless).
#pragma once

#include <functional>

#include "platform/ads/DesktopAdsSdk.h"
#include "platform/render/Overlay.h"

namespace tf {

class Engine;

// `overlay` gives the overlay list of the frame being drawn; null for headless.
DesktopAdsSdk& InstallDesktopAds(Engine& engine, DesktopAdsOptions options = {},
                                 std::function<OverlayList*()> overlay = nullptr);

}  // namespace tf
