/*
 * Builds the desktop SDK with a way to draw its ads and hands it to the engine. UI widgets win
 * over the overlay, so a UiSystem must be added before this call to be used; with neither, the
 * presenter is null.
 */
#include "platform/ads/DesktopAds.h"

#include "platform/ads/AdsSystem.h"
#include "platform/ads/OverlayAdPresenter.h"
#include "platform/ads/UiAdPresenter.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace tf {

DesktopAdsSdk& InstallDesktopAds(Engine& engine, DesktopAdsOptions options, std::function<OverlayList*()> overlay) {
  std::unique_ptr<AdPresenter> presenter;
  if (engine.GetSystem<UiSystem>())
    presenter = std::make_unique<UiAdPresenter>();
  else if (overlay)
    presenter = std::make_unique<OverlayAdPresenter>(std::move(overlay));
  auto sdk = std::make_unique<DesktopAdsSdk>(std::move(options), std::move(presenter));
  // Taken before the move, which empties sdk; the object itself lives on inside the AdsSystem.
  DesktopAdsSdk& installed = *sdk;
  engine.AddSystem(std::make_unique<AdsSystem>(std::move(sdk)));
  return installed;
}

}  // namespace tf
