/*
 * Picks the platform's ids in Awake, then, after a 0.15 delay from Start, calls InitBanner if the
 * stored "PServicesDB" is 0 and the device has more than 512 MB. The counter is static, so Start
 * resets it for all instances.
 */
#include "ads/RectangleBannerAd_aa.h"

#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

Ref<RectangleBannerAd_aa> RectangleBannerAd_aa::rectangularbanner;
int RectangleBannerAd_aa::BannerAdCounter = 0;

RectangleBannerAd_aa::RectangleBannerAd_aa(AdSettings settings) : settings_(std::move(settings)) {}

void RectangleBannerAd_aa::Awake() {
  rectangularbanner = this;
  const AdUnitIds& ids = settings_.For(Device::platformKind());
  appId_ = ids.appId;
  unitId_ = ids.rectangleBanner;
}

void RectangleBannerAd_aa::Start() {
  BannerAdCounter = 0;
  Invoke(&RectangleBannerAd_aa::DelaySetAdsInit, 0.15f);
}

void RectangleBannerAd_aa::LateUpdate() {
  if (BannerAdCounter == 1) BannerAdCounter = 2;
}

void RectangleBannerAd_aa::DelaySetAdsInit() {
  if (PlayerPrefs::GetInt("PServicesDB") == 0 && Device::memoryMB() > 512) InitBanner();
}

}  // namespace tf
