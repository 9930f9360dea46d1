// The medium-rectangle banner that the level managers and the menu ask for at
// their pause and result screens. It keeps its counter and settings like the
// adaptive banners, but shows nothing: the game runs without the rectangle.
#pragma once

#include <string>

#include "ads/AdSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class RectangleBannerAd_aa final : public Component {
 public:
  explicit RectangleBannerAd_aa(AdSettings settings);

  void Awake() override;
  void Start() override;
  // A counter of 1 (just loaded) becomes 2 after the frame.
  void LateUpdate() override;

  void DelaySetAdsInit();
  // Create, show and hide nothing (see the class comment).
  void InitBanner() {}
  void RequestBanner() {}
  void HideBanner() {}

  const std::string& appId() const { return appId_; }
  const std::string& unitId() const { return unitId_; }

  Ref<Component> mainmenu;
  // The last created instance.
  static Ref<RectangleBannerAd_aa> rectangularbanner;
  static int BannerAdCounter;

 private:
  AdSettings settings_;
  std::string appId_;
  std::string unitId_;
};

}  // namespace tf
