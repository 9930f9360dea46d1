// The advertising SDK on desktop: local and offline. Loads succeed after a
// short delay, banners are strips at the top or bottom of the screen, an
// interstitial or app-open ad is a full-screen panel with a close button, and
// a rewarded ad is a panel with a countdown that pays out when it ends
// (closing early pays nothing). Every event is raised on the SDK's own
// thread, as a mobile SDK does. Window focus changes are reported as the app
// going to the background and back.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/AdEventThread.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdsSdk.h"

namespace tf {

class DesktopBanner;

struct DesktopAdsOptions {
  float loadSeconds = 0.5f;    // real time from a load call to its event
  float rewardSeconds = 5.0f;  // countdown of a rewarded ad, unscaled time
  AdReward reward{"coins", 10};
};

class DesktopAdsSdk final : public AdsSdk {
 public:
  // `presenter` may be null (headless): ads then work but draw nothing.
  DesktopAdsSdk(DesktopAdsOptions options, std::unique_ptr<AdPresenter> presenter);
  ~DesktopAdsSdk() override;

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadCallback<RewardedInterstitialAd> callback) override;
  void LoadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback) override;
  void Render() override;

  // The same as the player pressing the panel's close button (next frame).
  void PressClose() { closePressed_ = true; }
  bool panelOpen() const { return panel_.has_value(); }
  // What the ad layer shows now.
  AdScreen DescribeScreen() const;

  // Used by the ad objects (main loop unless noted).
  struct PanelRequest {
    std::string title;
    float countdownSeconds = 0;      // > 0: rewarded
    std::function<void()> onPayout;  // main loop; posts the reward event
    std::function<void()> onClosed;  // main loop; posts the close event
  };
  // False when another full-screen ad is already on screen.
  bool OpenPanel(PanelRequest request);
  AdEventThread& events() { return events_; }
  const DesktopAdsOptions& options() const { return options_; }

 protected:
  void Update(float unscaledDeltaTime) override;

 private:
  struct Panel {
    PanelRequest request;
    float remaining = 0;
    bool paid = false;
  };
  void AdvancePanel(float unscaledDeltaTime);
  void ClosePanel();

  DesktopAdsOptions options_;
  std::unique_ptr<AdPresenter> presenter_;
  std::vector<std::weak_ptr<DesktopBanner>> banners_;
  std::optional<Panel> panel_;
  bool closePressed_ = false;
  // Declared last: it stops first, so no event runs against a half-destroyed SDK.
  AdEventThread events_;
};

}  // namespace tf
