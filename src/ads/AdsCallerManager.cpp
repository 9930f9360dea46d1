/*
 * Requests, keeps and shows the game's ads from one object that survives scene changes. Awake
 * claims the instance and takes the SDK, Start schedules the SDK's initialization, and its
 * completion leads to the first requests. From then on Update polls PlayerPrefs flags, through
 * which other code asks for an ad, and hides newly loaded banners. SDK callbacks that need this
 * object post their work to the main loop with a Ref, while banner callbacks only set atomic
 * counters. Device memory, the store flag and the network are tested anew at the time of use.
 */
#include "ads/AdsCallerManager.h"

#include "platform/ads/AdsSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

// Static, so the values outlast an instance; Start sets them back to 0 for the next one.
std::atomic<int> AdsCallerManager::BannerAdCounter{0};
std::atomic<int> AdsCallerManager::BannerAdCounter_2{0};
std::atomic<int> AdsCallerManager::BannerAdCounter_3{0};
Ref<AdsCallerManager> AdsCallerManager::_instance;

namespace {

constexpr auto kAppOpenLifetime = std::chrono::hours(4);

// One initialization step: a failure is logged and the next step still runs.
void Guarded(const char* errorLine, const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    // A null line drops the failure silently, as the interstitial and app-open steps do.
    if (errorLine) Log(errorLine);
  }
}

}  // namespace

AdsCallerManager::AdsCallerManager(AdSettings settings)
    : settings_(std::move(settings)), clock_([] { return std::chrono::system_clock::now(); }) {}

void AdsCallerManager::Awake() {
  active_ = settings_.For(Device::platformKind());
  // Stands before the duplicate test, so the arrival of a second manager clears it as well.
  PlayerPrefs::SetInt("RewardWacthed", 0);
  if (!_instance) {
    _instance = this;
    DontDestroyOnLoad(&gameObject());
  } else if (_instance.get() != this) {
    // A duplicate returns before it takes the SDK, so it cannot replace the surviving manager's
    // app-state listener.
    Destroy(&gameObject());
    return;
  }
  sdk_ = AdsSystem::Sdk();
  if (!sdk_) {
    Log("Ads: no advertising SDK installed; ads are off");
    return;
  }
  sdk_->SetAppStateListener([self = Ref<AdsCallerManager>(this)](AppState state) {
    if (self) self->OnAppStateChanged(state);
  });
}

void AdsCallerManager::Start() {
  // A duplicate must stop here, or it would reset the counters the surviving manager is using and
  // initialize the SDK again.
  if (_instance.get() != this) return;
  BannerAdCounter = 0;
  BannerAdCounter_2 = 0;
  BannerAdCounter_3 = 0;
  Invoke(&AdsCallerManager::DelaySetAdsInit, 0.2f);
}

void AdsCallerManager::OnDestroy() {
  // Only a duplicate leaves early, since the ads and the listener belong to the other, live
  // manager. When _instance already reads as empty the cleanup still runs.
  if (_instance.get() != this && _instance) return;
  DestroyAllAds();
  if (sdk_) sdk_->SetAppStateListener(nullptr);
}

// Searches the scene when no manager has claimed the instance yet, so it can be called ahead of
// Awake. Returns null if there is none.
AdsCallerManager* AdsCallerManager::Instance() {
  if (!_instance) {
    if (AdsCallerManager* found = FindObjectOfType<AdsCallerManager>()) {
      _instance = found;
      DontDestroyOnLoad(&found->gameObject());
    }
  }
  return _instance.get();
}

// ---- gates ----

bool AdsCallerManager::MemoryGateOpen() const { return sdk_ && Device::memoryMB() > 1024; }

bool AdsCallerManager::StoreGateOpen() const { return PlayerPrefs::GetInt("PServicesDB") == 0; }

bool AdsCallerManager::RequestGatesOpen() const { return sdk_ && StoreGateOpen() && Device::networkReachable(); }

// ---- main-loop hand-off ----

AdsCallerManager::Poster AdsCallerManager::MainLoopPoster() {
  // Captures the SDK and a Ref instead of this, because an ad callback can arrive after the
  // manager is destroyed. The Ref is tested inside the main loop, right before the work runs, and
  // the work is dropped if it is empty.
  return [sdk = sdk_, self = Ref<AdsCallerManager>(this)](MainLoopWork work) {
    sdk->RunOnMainLoop([self, work = std::move(work)] {
      if (self) work(*self);
    });
  };
}

// Wraps a method without parameters as main-loop work. The object is supplied when the work runs,
// so nothing here keeps hold of a manager.
AdsCallerManager::MainLoopWork AdsCallerManager::Call(void (AdsCallerManager::*method)()) {
  return [method](AdsCallerManager& self) { (self.*method)(); };
}

// ---- initialization ----

void AdsCallerManager::DelaySetAdsInit() {
  if (!sdk_) return;
  // The first requests wait until the SDK reports that it has initialized, and then run on the
  // main loop.
  sdk_->Initialize([post = MainLoopPoster()] { post(Call(&AdsCallerManager::RunInitSteps)); });
}

void AdsCallerManager::RunInitSteps() {
  // A device reporting exactly 1024 MB stops here and loads nothing at startup; 1025 MB goes on.
  if (!MemoryGateOpen()) return;
  Guarded("reward ad error", [this] { RequestAndLoadRewardedInterstitialAd(); });
  Guarded(nullptr, [this] { RequestInterstitial(); });
  Guarded("banner3 error", [this] { InitBanner3(); });
  Guarded("banner3 error", [this] { InitBanner4(); });
  Guarded("banner error", [this] { InitBanner(); });
  Guarded(nullptr, [this] { RequestAndLoadAppOpenAd(); });
}

AdRequest AdsCallerManager::CreateAdRequest() const { return AdRequest{{settings_.keyword}}; }

// ---- frame rule ----

void AdsCallerManager::Update() {
  if (_instance.get() != this || !MemoryGateOpen()) return;
  // Each loaded banner is hidden once. Its handler sets the counter to 1, this pass hides the view
  // and sets 2, and so a later Show is not undone on the next frame.
  for (BannerSlot* slot : {&AdaptiveBannerView, &AdaptiveBannerView2, &AdaptiveBannerView3}) {
    if (*slot->counter != 1) continue;
    if (slot->view) slot->view->Hide();
    *slot->counter = 2;
  }
  ServeInterstitialFlag();
  // Independent of the interstitial flags, so both kinds can be served in one frame. The flag is
  // cleared even if no ad was ready and only a load was started.
  if (PlayerPrefs::GetInt("RewardAdCallDB") == 1) {
    RewardedAdShowMultiple();
    PlayerPrefs::SetInt("RewardAdCallDB", 0);
  }
}

// Serves at most one flag per frame. With PauseAdCallDB and LvlFailedAdCallDB both 1, the pause
// call runs now and the other stays set for the next frame.
void AdsCallerManager::ServeInterstitialFlag() {
  struct Flag {
    const char* key;
    void (AdsCallerManager::*serve)();
  };
  // The row order is the priority.
  static constexpr Flag kByPriority[] = {
      {"LoadAdCallDB", &AdsCallerManager::LoadAdCall},
      {"PauseAdCallDB", &AdsCallerManager::PauseAdCall},
      {"LvlCompleteAdCallDB", &AdsCallerManager::LevelCompleteAdCall},
      {"LvlFailedAdCallDB", &AdsCallerManager::LevelFailedAdCall},
  };
  for (const Flag& flag : kByPriority) {
    if (PlayerPrefs::GetInt(flag.key) != 1) continue;
    (this->*flag.serve)();
    PlayerPrefs::SetInt(flag.key, 0);
    return;
  }
}

// ---- banners ----

void AdsCallerManager::CreateBanner(BannerSlot& slot, const std::string& unitId, AdPosition position) {
  if (!RequestGatesOpen()) return;
  // Reached only when the gates are open, so a refused request leaves the existing banner in
  // place.
  if (slot.view) slot.view->Destroy();
  slot.view = sdk_->CreateBanner(unitId, AdSize::AnchoredAdaptive(Screen::width()), position);
  // The handlers copy this pointer and hold nothing of the manager, so they can write the counter
  // directly without a main-loop post.
  std::atomic<int>* counter = slot.counter;
  BannerHandlers handlers;
  handlers.loaded = [counter] {
    Log("HandleAdLoaded event received");
    *counter = 1;
  };
  handlers.failedToLoad = [counter](const AdError& error) {
    Log("HandleFailedToReceiveAd event received with message: " + error.message);
    *counter = 0;
  };
  handlers.opening = [] { Log("HandleAdOpened event received"); };
  handlers.closed = [] { Log("HandleAdClosed event received"); };
  // Handlers go in before Load so that no load event is missed.
  slot.view->SetHandlers(std::move(handlers));
  slot.view->Load(CreateAdRequest());
}

void AdsCallerManager::ShowBanner(BannerSlot& slot) {
  if (RequestGatesOpen() && slot.view) slot.view->Show();
}

// Does not ask for a network, unlike ShowBanner, so a banner can still be hidden after the
// connection drops.
void AdsCallerManager::HideBannerIfStoreAllows(BannerSlot& slot) {
  if (StoreGateOpen() && slot.view) slot.view->Hide();
}

void AdsCallerManager::InitBanner() { CreateBanner(AdaptiveBannerView, active_.adaptiveBanner1, AdPosition::Top); }
// The method numbers run one ahead of the slots: InitBanner3 fills AdaptiveBannerView2 and
// InitBanner4 fills AdaptiveBannerView3.
void AdsCallerManager::InitBanner3() { CreateBanner(AdaptiveBannerView2, active_.adaptiveBanner2, AdPosition::Top); }
void AdsCallerManager::InitBanner4() { CreateBanner(AdaptiveBannerView3, active_.adaptiveBanner3, AdPosition::Bottom); }
void AdsCallerManager::RequestBanner() { ShowBanner(AdaptiveBannerView); }
void AdsCallerManager::HideBanner() { HideBannerIfStoreAllows(AdaptiveBannerView); }
void AdsCallerManager::RequestAdaptiveBanner2() { ShowBanner(AdaptiveBannerView2); }
void AdsCallerManager::HideAdpativeBanner2() { HideBannerIfStoreAllows(AdaptiveBannerView2); }
void AdsCallerManager::RequestAdaptiveBanner3() { ShowBanner(AdaptiveBannerView3); }
void AdsCallerManager::HideAdpativeBanner3() { HideBannerIfStoreAllows(AdaptiveBannerView3); }

// ---- interstitial ----

void AdsCallerManager::RequestInterstitial() {
  if (!RequestGatesOpen()) return;
  // This also disposes of an interstitial that was just closed, because its closed handler leads
  // back here.
  if (interstitial) interstitial->Destroy();
  interstitial = sdk_->CreateInterstitial(active_.interstitial);
  InterstitialHandlers handlers;
  // A fresh interstitial starts loading as soon as one is closed.
  handlers.closed = [post = MainLoopPoster()] { post(Call(&AdsCallerManager::RequestInterstitial)); };
  interstitial->SetHandlers(std::move(handlers));
  interstitial->Load(CreateAdRequest());
}

bool AdsCallerManager::ShowLoadedInterstitial() {
  const bool loaded = interstitial && interstitial->IsLoaded();
  // Tells OnAppStateChanged that the next return to the foreground comes from this ad. It is set
  // before Show so that it already holds when the app state changes.
  otherAdsShowingBool = loaded;
  if (loaded) interstitial->Show();
  return loaded;
}

// An ad requested here is not shown once it loads; it waits for a later call.
void AdsCallerManager::ShowOrRequestInterstitial() {
  if (!MemoryGateOpen()) return;
  if (!ShowLoadedInterstitial()) RequestInterstitial();
}

// These five behave alike; the first four are what the flag table in ServeInterstitialFlag calls.
void AdsCallerManager::LoadAdCall() { ShowOrRequestInterstitial(); }
void AdsCallerManager::PauseAdCall() { ShowOrRequestInterstitial(); }
void AdsCallerManager::LevelCompleteAdCall() { ShowOrRequestInterstitial(); }
void AdsCallerManager::LevelFailedAdCall() { ShowOrRequestInterstitial(); }
void AdsCallerManager::IntestritialAdCall() { ShowOrRequestInterstitial(); }

void AdsCallerManager::ShowInterstitial() {
  if (!MemoryGateOpen()) return;
  if (!ShowLoadedInterstitial()) Log("Interstitial is not ready yet");
}

// ---- rewarded interstitial ----

void AdsCallerManager::RequestAndLoadRewardedInterstitialAd() {
  if (!RequestGatesOpen()) return;
  sdk_->LoadRewardedInterstitial(active_.rewardedInterstitial, CreateAdRequest(),
                                 [post = MainLoopPoster()](std::shared_ptr<RewardedInterstitialAd> ad,
                                                           std::optional<AdError>) {
                                   // A failed load is dropped without a retry; the next
                                   // RewardedAdShowMultiple finds no ad and requests one.
                                   if (ad) post([ad](AdsCallerManager& self) { self.KeepRewardedAd(ad); });
                                 });
}

void AdsCallerManager::KeepRewardedAd(std::shared_ptr<RewardedInterstitialAd> ad) {
  // Two loads can overlap, one started by the reward and one by the dismissal; the later arrival
  // replaces the earlier.
  if (rewardedInterstitialAd && rewardedInterstitialAd != ad) rewardedInterstitialAd->Destroy();
  rewardedInterstitialAd = ad;
  // The ad holds these handlers, so capturing a shared pointer in them would make the ad keep
  // itself alive.
  std::weak_ptr<RewardedInterstitialAd> weak = ad;
  FullScreenHandlers handlers;
  Poster post = MainLoopPoster();
  handlers.dismissed = [post, weak] {
    post([weak](AdsCallerManager& self) { self.ForgetRewardedAd(weak.lock(), true); });
  };
  // Unlike a dismissal, a failure to present does not load the next ad.
  handlers.failedToPresent = [post, weak](const AdError&) {
    post([weak](AdsCallerManager& self) { self.ForgetRewardedAd(weak.lock(), false); });
  };
  ad->SetHandlers(std::move(handlers));
}

// A null ad means it was already released: nothing is destroyed, but the next load still starts if
// asked for.
void AdsCallerManager::ForgetRewardedAd(const std::shared_ptr<RewardedInterstitialAd>& ad, bool loadNext) {
  // A reward already started the next load; that newer ad stays.
  if (ad && rewardedInterstitialAd == ad) {
    ad->Destroy();
    rewardedInterstitialAd = nullptr;
  }
  if (loadNext) RequestAndLoadRewardedInterstitialAd();
}

void AdsCallerManager::RewardedAdShowMultiple() {
  if (!MemoryGateOpen()) return;
  if (rewardedInterstitialAd) {
    otherAdsShowingBool = true;
    // The reward is posted because GrantReward changes PlayerPrefs and this object's state.
    rewardedInterstitialAd->Show(
        [post = MainLoopPoster()](const AdReward&) { post(Call(&AdsCallerManager::GrantReward)); });
    return;
  }
  RequestAndLoadRewardedInterstitialAd();
  otherAdsShowingBool = false;
}

// Grants one kind of reward, with the mode unlock ahead of the car unlock: if both are 1, only
// UnlockModeReward is set. With neither, coins are credited, plus 1000 on ScoreDB in scene 1 or
// RewardWacthed elsewhere. The two request flags are read here but not cleared.
void AdsCallerManager::GrantReward() {
  const int modeUnlock = PlayerPrefs::GetInt("AdUnlockReward");
  const int carUnlock = PlayerPrefs::GetInt("AdCarUnlockReward");
  const bool inMenu = SceneManager::activeSceneIndex() == 1;
  if (inMenu && modeUnlock != 1 && carUnlock != 1) {
    PlayerPrefs::AddInt("ScoreDB", 1000);
    CreditCoinReward();
  } else if (modeUnlock == 1) {
    PlayerPrefs::SetInt("UnlockModeReward", 1);
  } else if (carUnlock == 1) {
    PlayerPrefs::SetInt("GiveUnlockCarReward", 1);
  } else {
    PlayerPrefs::SetInt("RewardWacthed", 1);
    CreditCoinReward();
  }
  RequestAndLoadRewardedInterstitialAd();
}

void AdsCallerManager::CreditCoinReward() {
  if (rewardcount <= 0) return;
  PlayerPrefs::AddInt("cash", rewardcount);
  // Zeroing makes the amount pay out once: a rewardcount of 500 adds 500 to cash, and a second
  // call adds nothing.
  rewardcount = 0;
}

// ---- app-open ad ----

bool AdsCallerManager::IsAdAvailable() const { return appOpenAd && clock_() - loadTime < kAppOpenLifetime; }

void AdsCallerManager::RequestAndLoadAppOpenAd() {
  // An ad kept for less than four hours blocks a new request; an older one is replaced when the
  // next arrives.
  if (!MemoryGateOpen() || IsAdAvailable()) return;
  sdk_->LoadAppOpenAd(active_.appOpen, AdOrientation::LandscapeLeft, CreateAdRequest(),
                      [post = MainLoopPoster()](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) {
                        post([ad](AdsCallerManager& self) {
                          if (ad) self.KeepAppOpenAd(ad);
                        });
                      });
}

void AdsCallerManager::KeepAppOpenAd(std::shared_ptr<AppOpenAd> ad) {
  if (appOpenAd && appOpenAd != ad) appOpenAd->Destroy();
  appOpenAd = std::move(ad);
  // The age counts from this moment on the main loop, not from when the request was made.
  loadTime = clock_();
}

void AdsCallerManager::ForgetAppOpenAd() {
  if (appOpenAd) appOpenAd->Destroy();
  // Must be cleared before the request below, or a recent ad would still count as available and
  // block it.
  appOpenAd = nullptr;
  RequestAndLoadAppOpenAd();
}

void AdsCallerManager::ShowAppOpenAd() {
  if (!MemoryGateOpen() || isShowingAppOpenAd || !appOpenAd) return;
  // The ad's handlers die with it (OnDestroy), so `showing` never dangles.
  std::atomic<bool>* showing = &isShowingAppOpenAd;
  Poster post = MainLoopPoster();
  FullScreenHandlers handlers;
  // The showing flag changes at once in the callback, while destroying the ad and loading the next
  // wait for the main loop.
  handlers.dismissed = [showing, post] {
    *showing = false;
    post(Call(&AdsCallerManager::ForgetAppOpenAd));
  };
  handlers.failedToPresent = [showing, post](const AdError&) {
    *showing = false;
    post(Call(&AdsCallerManager::ForgetAppOpenAd));
  };
  handlers.presented = [showing, post] {
    *showing = true;
    post([](AdsCallerManager&) { Log("AppOpenAd presented."); });
  };
  handlers.impression = [post] { post([](AdsCallerManager&) { Log("AppOpenAd recorded an impression."); }); };
  appOpenAd->SetHandlers(std::move(handlers));
  appOpenAd->Show();
}

// Shows an app-open ad on return to the foreground, except for the first return after another
// full-screen ad. That one only clears the flag, so the following return shows the ad again.
void AdsCallerManager::OnAppStateChanged(AppState state) {
  if (state != AppState::Foreground || !MemoryGateOpen()) return;
  if (!otherAdsShowingBool)
    ShowAppOpenAd();
  else
    otherAdsShowingBool = false;
}

// Leaves the pointers set, since it runs only while the manager itself is being destroyed.
void AdsCallerManager::DestroyAllAds() {
  for (BannerSlot* slot : {&AdaptiveBannerView, &AdaptiveBannerView2, &AdaptiveBannerView3})
    if (slot->view) slot->view->Destroy();
  if (interstitial) interstitial->Destroy();
  if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
  if (appOpenAd) appOpenAd->Destroy();
}

}  // namespace tf
