/*
 * Records what the calling code asks for and lets a test decide the outcome. Created ads stay in
 * public lists, sharing the objects handed to the caller, so a test can inspect and drive them.
 * Rewarded and app-open loads are each logged in a growing list while their callbacks wait in a
 * queue, and completing or failing takes the oldest. Handlers run directly inside the scripting
 * call, and autoComplete runs the same completion code inside the request itself.
 */
#include "platform/ads/FakeAdsSdk.h"

#include <stdexcept>
#include <utility>

namespace tf {
namespace {

// Unset handlers are skipped, so a test need only set those it cares about.
template <class Handler, class... Args>
void Raise(const Handler& handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

void FakeAdsSdk::Banner::Load(const AdRequest& request) {
  ++loads;
  lastRequest = request;
  // The count and request are stored first, so a loaded handler run from here already sees them.
  // The sdk pointer must be set, as CreateBanner does.
  if (sdk->autoComplete) CompleteLoad();
}

void FakeAdsSdk::Banner::CompleteLoad() {
  if (!destroyed) Raise(handlers.loaded);
}

void FakeAdsSdk::Banner::FailLoad(const std::string& message) {
  if (!destroyed) Raise(handlers.failedToLoad, AdError{message});
}

void FakeAdsSdk::Interstitial::Load(const AdRequest& request) {
  ++loads;
  lastRequest = request;
  if (sdk->autoComplete) CompleteLoad();
}

void FakeAdsSdk::Interstitial::Show() {
  // As on desktop, showing an ad that is not loaded does nothing and is not counted.
  if (!IsLoaded()) return;
  ++shows;
  // Cleared before the handler runs: if opening calls Load with autoComplete on, the new load must
  // not be wiped out afterwards.
  loaded = false;
  Raise(handlers.opening);
}

void FakeAdsSdk::Interstitial::CompleteLoad() {
  if (destroyed) return;
  // Set before the handler, so a loaded handler may call Show at once.
  loaded = true;
  Raise(handlers.loaded);
}

void FakeAdsSdk::Interstitial::FailLoad(const std::string& message) {
  if (!destroyed) Raise(handlers.failedToLoad, AdError{message});
}

void FakeAdsSdk::Interstitial::Close() {
  // Needs no earlier Show; a test may raise closed at any moment before Destroy.
  if (!destroyed) Raise(handlers.closed);
}

void FakeAdsSdk::FullScreen::Show(std::function<void(const AdReward&)> reward) {
  onReward = std::move(reward);
  Show();
}

// Repeat shows are counted and raise presented again. The impression is not raised here; a test
// asks for it with RecordImpression.
void FakeAdsSdk::FullScreen::Show() {
  if (destroyed) return;
  ++shows;
  Raise(handlers.presented);
}

void FakeAdsSdk::FullScreen::EarnReward(AdReward reward) {
  // Can be called repeatedly, and pays nothing if the ad was shown without a reward callback.
  if (!destroyed) Raise(onReward, reward);
}

void FakeAdsSdk::FullScreen::Dismiss() {
  if (!destroyed) Raise(handlers.dismissed);
}

void FakeAdsSdk::FullScreen::FailToPresent(const std::string& message) {
  if (!destroyed) Raise(handlers.failedToPresent, AdError{message});
}

void FakeAdsSdk::FullScreen::RecordImpression() {
  if (!destroyed) Raise(handlers.impression);
}

void FakeAdsSdk::Initialize(std::function<void()> onComplete) {
  ++initializeCalls;
  // A second Initialize before completion replaces the first callback.
  initCallback_ = std::move(onComplete);
  if (autoComplete) CompleteInitialize();
}

std::shared_ptr<BannerView> FakeAdsSdk::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  // Thrown before anything is recorded, so the banner list stays as it was.
  if (throwOnCreateBanner) throw std::runtime_error("banner view could not be created");
  auto banner = std::make_shared<Banner>();
  banner->unitId = unitId;
  banner->size = size;
  banner->position = position;
  banner->sdk = this;
  banners.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> FakeAdsSdk::CreateInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<Interstitial>();
  ad->unitId = unitId;
  ad->sdk = this;
  interstitials.push_back(ad);
  return ad;
}

void FakeAdsSdk::LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                          LoadCallback<RewardedInterstitialAd> callback) {
  // Logged before completion, which reads the unit id back from this list. LandscapeLeft merely
  // fills the field, as this call takes no orientation.
  rewardedLoads.push_back({unitId, request, AdOrientation::LandscapeLeft});
  pendingRewarded_.push_back(std::move(callback));
  if (autoComplete) CompleteRewardedLoad();
}

void FakeAdsSdk::LoadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request,
                               LoadCallback<AppOpenAd> callback) {
  appOpenLoads.push_back({unitId, request, orientation});
  pendingAppOpen_.push_back(std::move(callback));
  if (autoComplete) CompleteAppOpenLoad();
}

void FakeAdsSdk::CompleteInitialize() {
  // Emptied before the call, so completing twice runs the callback once and the callback may
  // initialize again.
  if (auto callback = std::exchange(initCallback_, nullptr)) callback();
}

std::shared_ptr<FakeAdsSdk::FullScreen> FakeAdsSdk::CompleteRewardedLoad() {
  if (pendingRewarded_.empty()) return nullptr;
  auto callback = std::move(pendingRewarded_.front());
  // Removed before the callback runs, so the callback can request another load without disturbing
  // this one.
  pendingRewarded_.pop_front();
  auto ad = std::make_shared<FullScreen>();
  // Finds the log entry of the load just taken. With three loads logged and the first finished,
  // taking the second leaves one pending: 3 - 1 - 1 = 1, the second entry. This relies on log
  // entries never being removed.
  ad->unitId = rewardedLoads[rewardedLoads.size() - pendingRewarded_.size() - 1].unitId;
  rewardedAds.push_back(ad);
  callback(ad, std::nullopt);
  return ad;
}

void FakeAdsSdk::FailRewardedLoad(const std::string& message) {
  if (pendingRewarded_.empty()) return;
  auto callback = std::move(pendingRewarded_.front());
  // A failure leaves the queue too, which keeps the index sum in CompleteRewardedLoad right.
  pendingRewarded_.pop_front();
  callback(nullptr, AdError{message});
}

std::shared_ptr<FakeAdsSdk::FullScreen> FakeAdsSdk::CompleteAppOpenLoad() {
  if (pendingAppOpen_.empty()) return nullptr;
  auto callback = std::move(pendingAppOpen_.front());
  pendingAppOpen_.pop_front();
  auto ad = std::make_shared<FullScreen>();
  ad->unitId = appOpenLoads[appOpenLoads.size() - pendingAppOpen_.size() - 1].unitId;
  // Listed before the callback, so code run by it can already find the ad.
  appOpenAds.push_back(ad);
  callback(ad, std::nullopt);
  return ad;
}

void FakeAdsSdk::FailAppOpenLoad(const std::string& message) {
  if (pendingAppOpen_.empty()) return;
  auto callback = std::move(pendingAppOpen_.front());
  pendingAppOpen_.pop_front();
  callback(nullptr, AdError{message});
}

std::shared_ptr<FakeAdsSdk::Banner> FakeAdsSdk::LastBanner(const std::string& unitId) const {
  // Searches from the newest back, as a unit may have several banners; destroyed ones count too.
  for (auto it = banners.rbegin(); it != banners.rend(); ++it)
    if ((*it)->unitId == unitId) return *it;
  return nullptr;
}

std::shared_ptr<FakeAdsSdk::Interstitial> FakeAdsSdk::LastInterstitial() const {
  return interstitials.empty() ? nullptr : interstitials.back();
}

}  // namespace tf
