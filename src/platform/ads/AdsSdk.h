// The advertising SDK as game code sees it: initialization, ad objects of each
// format, and the hand-off of work to the main loop. Two implementations: the
// desktop one (local ad panels, events on its own thread) and the test double.
// The AdsSystem owns the SDK and drives its per-frame work.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdFormats.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/MainLoopQueue.h"

namespace tf {

class AdsSdk {
 public:
  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

  virtual ~AdsSdk() = default;

  // Starts the SDK; `onComplete` runs once on the SDK thread when it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;

  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  // The callback (SDK thread) gets the ad, or null and the error.
  virtual void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                        LoadCallback<RewardedInterstitialAd> callback) = 0;
  virtual void LoadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request,
                             LoadCallback<AppOpenAd> callback) = 0;

  // Runs `action` on the main loop at the start of the next frame. Any thread.
  void RunOnMainLoop(std::function<void()> action) { mainLoop_.Post(std::move(action)); }
  // Called on the main loop when the app loses or regains the foreground.
  void SetAppStateListener(std::function<void(AppState)> listener) { appStateListener_ = std::move(listener); }

  // Main loop, start of each frame: runs the handed-over actions, then the
  // implementation's own frame work.
  void BeginFrame(float unscaledDeltaTime);
  // Main loop, drawing phase.
  virtual void Render() {}

 protected:
  // Implementations call this (main loop) when the app's focus changes.
  void ReportAppState(AppState state);
  virtual void Update(float /*unscaledDeltaTime*/) {}

 private:
  MainLoopQueue mainLoop_;
  std::function<void(AppState)> appStateListener_;
};

}  // namespace tf
