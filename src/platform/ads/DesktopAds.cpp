#include "platform/ads/DesktopAds.h"

#include "platform/ads/AdsSystem.h"
#include "platform/ads/OverlayAdPresenter.h"
#include "platform/core/Engine.h"

namespace tf {

DesktopAdsSdk& InstallDesktopAds(Engine& engine, DesktopAdsOptions options, std::function<OverlayList*()> overlay) {
  std::unique_ptr<AdPresenter> presenter;
  if (overlay) presenter = std::make_unique<OverlayAdPresenter>(std::move(overlay));
  auto sdk = std::make_unique<DesktopAdsSdk>(std::move(options), std::move(presenter));
  DesktopAdsSdk& installed = *sdk;
  engine.AddSystem(std::make_unique<AdsSystem>(std::move(sdk)));
  return installed;
}

}  // namespace tf
