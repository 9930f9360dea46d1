// The test double of the advertising SDK. Nothing happens by itself: a test
// completes or fails loads, earns rewards and dismisses ads when it chooses,
// and every handler runs on the thread that made that call, so a test can
// raise events from a thread of its own. With `autoComplete` every load and
// the initialization succeed at once instead. Showing an ad raises its
// presented/opening events at once.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace tf {

class FakeAdsSdk final : public AdsSdk {
 public:
  struct Banner final : BannerView {
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    BannerHandlers handlers;
    int loads = 0;
    bool visible = true;  // a banner shows itself once loaded, as on mobile
    bool destroyed = false;
    AdRequest lastRequest;
    FakeAdsSdk* sdk = nullptr;

    void SetHandlers(BannerHandlers h) override { handlers = std::move(h); }
    void Load(const AdRequest& request) override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override { destroyed = true; }
    void CompleteLoad();
    void FailLoad(const std::string& message);
  };

  struct Interstitial final : InterstitialAd {
    std::string unitId;
    InterstitialHandlers handlers;
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    bool destroyed = false;
    AdRequest lastRequest;
    FakeAdsSdk* sdk = nullptr;

    void SetHandlers(InterstitialHandlers h) override { handlers = std::move(h); }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded && !destroyed; }
    void Show() override;
    void Destroy() override { destroyed = true; }
    void CompleteLoad();
    void FailLoad(const std::string& message);
    void Close();
  };

  // A rewarded interstitial or an app-open ad.
  struct FullScreen final : RewardedInterstitialAd, AppOpenAd {
    std::string unitId;
    FullScreenHandlers handlers;
    std::function<void(const AdReward&)> onReward;
    int shows = 0;
    bool destroyed = false;

    void SetHandlers(FullScreenHandlers h) override { handlers = std::move(h); }
    void Show(std::function<void(const AdReward&)> reward) override;
    void Show() override;
    void Destroy() override { destroyed = true; }
    void EarnReward(AdReward reward = {"coins", 10});
    void Dismiss();
    void FailToPresent(const std::string& message);
    void RecordImpression();
  };

  struct PendingLoad {
    std::string unitId;
    AdRequest request;
    AdOrientation orientation = AdOrientation::LandscapeLeft;
  };

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                LoadCallback<RewardedInterstitialAd> callback) override;
  void LoadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback) override;

  // Scripting.
  void CompleteInitialize();
  // The oldest pending load succeeds (returns the new ad) or fails.
  std::shared_ptr<FullScreen> CompleteRewardedLoad();
  void FailRewardedLoad(const std::string& message);
  std::shared_ptr<FullScreen> CompleteAppOpenLoad();
  void FailAppOpenLoad(const std::string& message);
  // As the platform would report it from window focus.
  void SetAppState(AppState state) { ReportAppState(state); }

  // The most recent banner of that unit, interstitial, or null.
  std::shared_ptr<Banner> LastBanner(const std::string& unitId) const;
  std::shared_ptr<Interstitial> LastInterstitial() const;

  bool autoComplete = false;
  bool throwOnCreateBanner = false;  // CreateBanner throws, as a broken SDK might
  int initializeCalls = 0;
  std::vector<std::shared_ptr<Banner>> banners;
  std::vector<std::shared_ptr<Interstitial>> interstitials;
  std::vector<std::shared_ptr<FullScreen>> rewardedAds;
  std::vector<std::shared_ptr<FullScreen>> appOpenAds;
  std::vector<PendingLoad> rewardedLoads;  // every load asked for, in order
  std::vector<PendingLoad> appOpenLoads;

 private:
  std::function<void()> initCallback_;
  std::deque<LoadCallback<RewardedInterstitialAd>> pendingRewarded_;
  std::deque<LoadCallback<AppOpenAd>> pendingAppOpen_;
};

}  // namespace tf
