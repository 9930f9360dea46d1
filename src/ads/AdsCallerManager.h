// The game's single ad manager. It lives on an object that survives every
// scene load, initializes the advertising SDK, keeps one ad of each kind
// loaded and shows them when scenes ask: directly (banners, some
// interstitials) or through stored request flags that it polls every frame
// and resets to 0. A watched rewarded ad becomes the game's reward through
// stored settings that the menu and the unlock buttons read.
//
// SDK events arrive on the SDK's thread; the handlers there only log, set
// the atomic counters and flags, or hand the rest to the main loop, which
// runs it at the start of the next frame.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class AdsCallerManager final : public Component {
 public:
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;

  explicit AdsCallerManager(AdSettings settings);

  void Awake() override;
  void Start() override;
  // The frame rule: hides freshly loaded banners and serves the request flags.
  void Update() override;
  void OnDestroy() override;

  // The registered manager; if none, finds one in the scene and keeps it.
  static AdsCallerManager* Instance();

  // Banners: 1 (top, level scenes), 2 (top, menu), 3 (bottom, menu).
  void RequestBanner();
  void HideBanner();
  void RequestAdaptiveBanner2();
  void HideAdpativeBanner2();
  void RequestAdaptiveBanner3();
  void HideAdpativeBanner3();
  void InitBanner();
  void InitBanner3();
  void InitBanner4();

  // Show the interstitial if it is loaded, otherwise load one for next time.
  void LoadAdCall();
  void PauseAdCall();
  void LevelCompleteAdCall();
  void LevelFailedAdCall();
  void IntestritialAdCall();
  void ShowInterstitial();
  void RequestInterstitial();

  void RewardedAdShowMultiple();
  void RequestAndLoadRewardedInterstitialAd();

  void RequestAndLoadAppOpenAd();
  // An app-open ad is held and was loaded less than 4 hours ago.
  bool IsAdAvailable() const;
  void ShowAppOpenAd();

  AdRequest CreateAdRequest() const;
  void DelaySetAdsInit();

  // The app went to the background or came back (main loop).
  void OnAppStateChanged(AppState state);

  // Replaces the UTC clock of the 4-hour rule (tests).
  void SetUtcClock(UtcClock clock) { clock_ = std::move(clock); }

  const AdUnitIds& activeIds() const { return active_; }
  bool otherAdsShowing() const { return otherAdsShowingBool; }
  bool isShowingAppOpen() const { return isShowingAppOpenAd; }
  bool holdsRewardedAd() const { return rewardedInterstitialAd != nullptr; }
  bool holdsAppOpenAd() const { return appOpenAd != nullptr; }

  // Set by the menu, the race manager and the stunt manager when they start.
  Ref<Component> mainmenu;
  Ref<Component> GmCaller;
  Ref<Component> StuntGmCaller;
  // Coins that the scene's RewardCoins hands over; paid into "cash" when the
  // next coin reward is earned.
  int rewardcount = 0;

  // Per banner: 0 not loaded or failed, 1 just loaded (set on the SDK thread),
  // 2 loaded and hidden once.
  static std::atomic<int> BannerAdCounter;
  static std::atomic<int> BannerAdCounter_2;
  static std::atomic<int> BannerAdCounter_3;

 private:
  struct BannerSlot {
    std::shared_ptr<BannerView> view;
    std::atomic<int>* counter;
  };

  bool MemoryGateOpen() const;
  bool RequestGatesOpen() const;
  bool StoreGateOpen() const;
  void RunInitSteps();
  void CreateBanner(BannerSlot& slot, const std::string& unitId, AdPosition position);
  void ShowBanner(BannerSlot& slot);
  void HideBannerIfStoreAllows(BannerSlot& slot);
  // Shows the interstitial if one is loaded; the showing flag follows.
  bool ShowLoadedInterstitial();
  void ShowOrRequestInterstitial();
  void ServeInterstitialFlag();
  void KeepRewardedAd(std::shared_ptr<RewardedInterstitialAd> ad);
  void ForgetRewardedAd(const std::shared_ptr<RewardedInterstitialAd>& ad, bool loadNext);
  void GrantReward();
  void CreditCoinReward();
  void KeepAppOpenAd(std::shared_ptr<AppOpenAd> ad);
  void ForgetAppOpenAd();
  void DestroyAllAds();
  using MainLoopWork = std::function<void(AdsCallerManager&)>;
  using Poster = std::function<void(MainLoopWork)>;
  // Made on the main loop, callable from any thread: hands work to the next
  // frame, where it is dropped if this manager is gone by then.
  Poster MainLoopPoster();
  static MainLoopWork Call(void (AdsCallerManager::*method)());

  AdSettings settings_;
  AdUnitIds active_;
  AdsSdk* sdk_ = nullptr;
  UtcClock clock_;

  BannerSlot AdaptiveBannerView{nullptr, &BannerAdCounter};
  BannerSlot AdaptiveBannerView2{nullptr, &BannerAdCounter_2};
  BannerSlot AdaptiveBannerView3{nullptr, &BannerAdCounter_3};
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<AppOpenAd> appOpenAd;
  std::atomic<bool> isShowingAppOpenAd{false};
  bool otherAdsShowingBool = false;
  std::chrono::system_clock::time_point loadTime;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAd;

  static Ref<AdsCallerManager> _instance;
};

}  // namespace tf
