/*
 * Simulates ads with timed events and one panel shared by the full-screen kinds. Ad objects post
 * their outcomes to the event thread together with a shared pointer to their handlers, so an event
 * can outlive the ad object and does nothing once the ad is destroyed. Showing a full-screen ad
 * claims the panel; Update then takes close presses and runs the countdown on the main loop, and
 * the panel's callbacks post back to the event thread. Render hands the presenter a fresh snapshot
 * of the same state. Ad objects keep a plain reference to the SDK, so it must outlive calls made
 * on them.
 */
#include "platform/ads/DesktopAdsSdk.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/input/Input.h"

namespace tf {
namespace {

// Handlers shared between the main loop (attach, destroy) and the SDK thread
// (raise). Raising holds the lock, so Destroy waits for a running handler and
// nothing is raised after it.
template <class Handlers>
class GuardedHandlers {
 public:
  // Handlers set after Kill are dropped, so a destroyed ad cannot be brought back to life.
  void Set(Handlers handlers) {
    std::lock_guard lock(mutex_);
    if (!dead_) handlers_ = std::move(handlers);
  }
  // Clearing the handlers also releases whatever their closures captured, even while posted events
  // still hold this object.
  void Kill() {
    std::lock_guard lock(mutex_);
    dead_ = true;
    handlers_ = {};
  }
  template <class Use>
  void Raise(Use use) {
    std::lock_guard lock(mutex_);
    if (!dead_) use(handlers_);
  }
  bool dead() {
    std::lock_guard lock(mutex_);
    return dead_;
  }

 private:
  std::mutex mutex_;
  Handlers handlers_;
  bool dead_ = false;
};

using SharedFullScreenHandlers = std::shared_ptr<GuardedHandlers<FullScreenHandlers>>;

// The event copies the shared pointer, not the ad, so the caller may release the ad before it
// runs. Handlers are looked up when the event runs, so a later SetHandlers still takes effect.
void RaiseLater(DesktopAdsSdk& sdk, const SharedFullScreenHandlers& handlers,
                std::function<void(FullScreenHandlers&)> use) {
  sdk.events().Post(0.0f, [handlers, use = std::move(use)] { handlers->Raise(use); });
}

void RaisePresentFailure(DesktopAdsSdk& sdk, const SharedFullScreenHandlers& handlers, std::string reason) {
  RaiseLater(sdk, handlers, [reason = std::move(reason)](FullScreenHandlers& h) {
    if (h.failedToPresent) h.failedToPresent(AdError{reason});
  });
}

class DesktopInterstitial final : public InterstitialAd {
 public:
  explicit DesktopInterstitial(DesktopAdsSdk& sdk) : sdk_(sdk) {}
  void SetHandlers(InterstitialHandlers handlers) override { handlers_->Set(std::move(handlers)); }
  void Load(const AdRequest&) override {
    // The flag is set inside Raise, so an ad destroyed during the delay never becomes loaded. It
    // is shared and atomic because the event thread writes it while the main loop reads it,
    // possibly after the ad object is gone.
    sdk_.events().Post(sdk_.options().loadSeconds, [handlers = handlers_, loaded = loaded_] {
      handlers->Raise([&](InterstitialHandlers& h) {
        loaded->store(true);
        if (h.loaded) h.loaded();
      });
    });
  }
  bool IsLoaded() const override { return loaded_->load() && !handlers_->dead(); }
  void Show() override {
    if (!IsLoaded()) return;
    auto handlers = handlers_;
    DesktopAdsSdk& sdk = sdk_;
    // Takes a pointer to a handler member, so opening and closed share one posting path.
    auto raise = [&sdk, handlers](auto member) {
      sdk.events().Post(0.0f, [handlers, member] {
        handlers->Raise([&](InterstitialHandlers& h) {
          if (h.*member) (h.*member)();
        });
      });
    };
    // A refused panel returns before the flag is cleared, so the ad stays loaded and can be shown
    // later. A successful show uses the load up, and another Load is needed before the next one.
    if (!sdk_.OpenPanel({"Advertisement", 0.0f, nullptr, [raise] { raise(&InterstitialHandlers::closed); }})) return;
    loaded_->store(false);
    raise(&InterstitialHandlers::opening);
  }
  void Destroy() override { handlers_->Kill(); }

 private:
  DesktopAdsSdk& sdk_;
  std::shared_ptr<GuardedHandlers<InterstitialHandlers>> handlers_ =
      std::make_shared<GuardedHandlers<InterstitialHandlers>>();
  std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};

// A rewarded interstitial or an app-open ad: both are loaded by the SDK and
// handed over already filled.
class DesktopFullScreenAd final : public RewardedInterstitialAd, public AppOpenAd {
 public:
  explicit DesktopFullScreenAd(DesktopAdsSdk& sdk) : sdk_(sdk) {}
  void SetHandlers(FullScreenHandlers handlers) override { handlers_->Set(std::move(handlers)); }
  void Show(std::function<void(const AdReward&)> onReward) override {
    if (RefuseRepeatShow()) return;
    auto handlers = handlers_;
    DesktopAdsSdk& sdk = sdk_;
    auto payout = [&sdk, handlers, onReward = std::move(onReward)] {
      // The reward is copied when the countdown ends. Going through Raise, though no handler is
      // used, makes Destroy cancel a reward that is still queued.
      sdk.events().Post(0.0f, [handlers, onReward, reward = sdk.options().reward] {
        handlers->Raise([&](FullScreenHandlers&) {
          if (onReward) onReward(reward);
        });
      });
    };
    Open("Rewarded advertisement", sdk_.options().rewardSeconds, std::move(payout));
  }
  void Show() override {
    if (RefuseRepeatShow()) return;
    Open("Advertisement", 0.0f, nullptr);
  }
  void Destroy() override { handlers_->Kill(); }

 private:
  void Open(std::string title, float countdown, std::function<void()> payout) {
    auto handlers = handlers_;
    DesktopAdsSdk& sdk = sdk_;
    auto closed = [&sdk, handlers] {
      RaiseLater(sdk, handlers, [](FullScreenHandlers& h) {
        if (h.dismissed) h.dismissed();
      });
    };
    // A show refused because the panel is taken leaves shown_ false, so the same ad may be tried
    // again.
    if (!sdk_.OpenPanel({std::move(title), countdown, std::move(payout), std::move(closed)})) {
      RaisePresentFailure(sdk_, handlers_, "another ad is on screen");
      return;
    }
    shown_ = true;
    RaiseLater(sdk_, handlers_, [](FullScreenHandlers& h) {
      if (h.presented) h.presented();
      if (h.impression) h.impression();
    });
  }

  // A full-screen ad shows once; a second show fails to present.
  bool RefuseRepeatShow() {
    // A destroyed ad refuses silently, since its handlers could no longer hear a failure.
    if (handlers_->dead()) return true;
    if (!shown_) return false;
    RaisePresentFailure(sdk_, handlers_, "the ad was already shown");
    return true;
  }

  DesktopAdsSdk& sdk_;
  SharedFullScreenHandlers handlers_ = std::make_shared<GuardedHandlers<FullScreenHandlers>>();
  bool shown_ = false;
};

// Serves both ad kinds, because DesktopFullScreenAd converts to either interface. The callback
// runs on the event thread and gets a new ad with no error; there are no handlers to guard it yet.
template <class Ad>
void LoadFullScreen(DesktopAdsSdk& sdk, AdsSdk::LoadCallback<Ad> callback) {
  sdk.events().Post(sdk.options().loadSeconds, [&sdk, callback = std::move(callback)] {
    callback(std::make_shared<DesktopFullScreenAd>(sdk), std::nullopt);
  });
}

}  // namespace

// Outside the unnamed namespace because the header forward-declares it for the SDK's banner list.
class DesktopBanner final : public BannerView {
 public:
  DesktopBanner(DesktopAdsSdk& sdk, AdSize size, AdPosition position) : sdk_(sdk), size_(size), position_(position) {}
  void SetHandlers(BannerHandlers handlers) override { handlers_->Set(std::move(handlers)); }
  void Load(const AdRequest&) override {
    sdk_.events().Post(sdk_.options().loadSeconds, [handlers = handlers_, loaded = loaded_] {
      handlers->Raise([&](BannerHandlers& h) {
        loaded->store(true);
        if (h.loaded) h.loaded();
      });
    });
  }
  // A loaded banner is on screen until hidden, as on mobile.
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  void Destroy() override { handlers_->Kill(); }

  // Loading, visibility and destruction are independent: a banner hidden before its load ends
  // stays off screen until Show.
  bool onScreen() const { return visible_ && loaded_->load() && !handlers_->dead(); }
  AdBannerStrip strip() const { return {position_, size_, "Trailfire test ad"}; }

 private:
  DesktopAdsSdk& sdk_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
  std::shared_ptr<GuardedHandlers<BannerHandlers>> handlers_ = std::make_shared<GuardedHandlers<BannerHandlers>>();
  std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};

DesktopAdsSdk::DesktopAdsSdk(DesktopAdsOptions options, std::unique_ptr<AdPresenter> presenter)
    : options_(std::move(options)), presenter_(std::move(presenter)) {}

DesktopAdsSdk::~DesktopAdsSdk() = default;

void DesktopAdsSdk::Initialize(std::function<void()> onComplete) { events_.Post(0.0f, std::move(onComplete)); }

std::shared_ptr<BannerView> DesktopAdsSdk::CreateBanner(const std::string&, AdSize size, AdPosition position) {
  auto banner = std::make_shared<DesktopBanner>(*this, size, position);
  // The SDK only observes the banner; the caller owns it, and releasing it takes the strip off
  // screen.
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> DesktopAdsSdk::CreateInterstitial(const std::string&) {
  return std::make_shared<DesktopInterstitial>(*this);
}

void DesktopAdsSdk::LoadRewardedInterstitial(const std::string&, const AdRequest&,
                                             LoadCallback<RewardedInterstitialAd> callback) {
  LoadFullScreen(*this, std::move(callback));
}

void DesktopAdsSdk::LoadAppOpenAd(const std::string&, AdOrientation, const AdRequest&,
                                  LoadCallback<AppOpenAd> callback) {
  LoadFullScreen(*this, std::move(callback));
}

bool DesktopAdsSdk::OpenPanel(PanelRequest request) {
  // One panel serves interstitial, rewarded and app-open ads alike, so the first one shown wins
  // until it is closed.
  if (panel_) return false;
  panel_ = Panel{.request = std::move(request)};
  panel_->remaining = panel_->request.countdownSeconds;
  return true;
}

void DesktopAdsSdk::Update(float unscaledDeltaTime) {
  if (Input::focusLost()) ReportAppState(AppState::Background);
  if (Input::focusGained()) ReportAppState(AppState::Foreground);
  // Only ever sets the flag, so a PressClose made earlier in the frame is not lost.
  if (presenter_ && presenter_->TakeClosePress()) closePressed_ = true;
  // Closing comes before the countdown: with 0.01 s left and a 0.016 s frame, a press in that
  // frame closes the ad unpaid. The flag is cleared even when no panel is open, so a stale press
  // cannot close the next ad.
  if (std::exchange(closePressed_, false)) ClosePanel();
  AdvancePanel(unscaledDeltaTime);
  std::erase_if(banners_, [](const std::weak_ptr<DesktopBanner>& b) { return b.expired(); });
}

void DesktopAdsSdk::Render() {
  if (presenter_) presenter_->Present(DescribeScreen());
}

void DesktopAdsSdk::AdvancePanel(float unscaledDeltaTime) {
  // A countdown of zero marks an ad without a reward, and paid stops a second payout while the
  // panel stays open. With 5 s and frames of 2 s, remaining goes 3, 1, -1 and pays on the third
  // frame.
  if (!panel_ || panel_->request.countdownSeconds <= 0 || panel_->paid) return;
  panel_->remaining -= unscaledDeltaTime;
  if (panel_->remaining > 0) return;
  panel_->paid = true;
  if (panel_->request.onPayout) panel_->request.onPayout();
}

void DesktopAdsSdk::ClosePanel() {
  if (!panel_) return;
  // Moved out first because reset destroys the request that holds it. The callback then runs with
  // the panel already free.
  auto closed = std::move(panel_->request.onClosed);
  panel_.reset();
  if (closed) closed();
}

AdScreen DesktopAdsSdk::DescribeScreen() const {
  AdScreen screen;
  // Banners that are released, hidden, destroyed or not yet loaded are left out; the rest keep
  // their creation order.
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->onScreen()) screen.banners.push_back(banner->strip());
  if (!panel_) return screen;
  AdPanel panel{panel_->request.title, "", "Close"};
  if (panel_->request.countdownSeconds > 0) {
    panel.rewarded = true;
    // Remaining can end below zero, hence the clamp. With 2.3 s left of 5 the bar is at 0.46 and
    // the caption rounds up to 3 s, so it does not reach 0 before the payout.
    panel.countdownLeft = std::max(0.0f, panel_->remaining / panel_->request.countdownSeconds);
    panel.caption = panel_->paid ? "Reward earned"
                                 : "Reward in " + std::to_string(static_cast<int>(std::ceil(panel_->remaining))) + " s";
  }
  screen.panel = panel;
  return screen;
}

}  // namespace tf
