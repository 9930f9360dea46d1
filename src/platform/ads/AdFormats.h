// The ad objects that the SDK hands out: a banner view, an interstitial, a
// rewarded interstitial and an app-open ad. Handlers are called on the SDK's
// own thread; whoever attaches them hands real work to the main loop
// (AdsSdk::RunOnMainLoop) and never calls back into the ad raising the
// event. After Destroy an ad raises no further events.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"

namespace tf {

struct BannerHandlers {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  // Replaces the handlers; attach them before Load.
  virtual void SetHandlers(BannerHandlers handlers) = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

struct InterstitialHandlers {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void SetHandlers(InterstitialHandlers handlers) = 0;
  virtual void Load(const AdRequest& request) = 0;
  // True once the load finished and the ad was not shown yet.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

struct FullScreenHandlers {
  std::function<void()> presented;
  std::function<void()> dismissed;
  std::function<void(const AdError&)> failedToPresent;
  std::function<void()> impression;
  std::function<void(const AdValue&)> paid;
};

class RewardedInterstitialAd {
 public:
  virtual ~RewardedInterstitialAd() = default;
  virtual void SetHandlers(FullScreenHandlers handlers) = 0;
  // Shows the ad; `onReward` runs (SDK thread) only when the player earns it.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
  virtual void Destroy() = 0;
};

class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void SetHandlers(FullScreenHandlers handlers) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

}  // namespace tf
