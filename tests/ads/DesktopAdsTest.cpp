/*
 * Runs the desktop ad SDK and the ad manager together through engine frames, from loading an ad to
 * closing its panel. The SDK raises events on its own thread, so the tests alternate short sleeps
 * with frames until a condition holds. Preferences link the game and the ads: RewardAdCallDB asks
 * for a rewarded ad and RewardWacthed shows that it paid. The panel is closed in turn by a direct
 * call, a scripted tap, the Escape key and a pointer tap.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "AdsFixture.h"
#include "platform/ads/DesktopAds.h"
#include "platform/ads/OverlayAdPresenter.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace tf {
namespace {

class DesktopAds : public AdsFixture {
 protected:
  void TearDown() override {
    AdsFixture::TearDown();
    // Input is shared by the whole process, so an injected key, pointer or loss of focus would
    // otherwise carry over into the next test.
    Input::Reset();
  }

  // Runs frames, giving the SDK thread real time, until `done` or 2 s passed.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The condition is tested before the deadline, so one that already holds passes at once and
    // runs no frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
    }
    return true;
  }

  // Installs the SDK before the scene and the manager exist, then waits for a held rewarded ad, so
  // that a test can ask for one at once. The default countdown of 0.1 s fits well within the 2 s
  // of RunUntil. Tests that close the ad early pass 30 s, which cannot run out in that time.
  AdsCallerManager& StartDesktop(const char* scene, float rewardSeconds = 0.1f) {
    sdk_ = &InstallDesktopAds(*engine_, DesktopAdsOptions{.loadSeconds = 0.01f, .rewardSeconds = rewardSeconds});
    engine_->LoadSceneNow(SceneManager::IndexOf(scene));
    manager_ = CreateAdManager();
    // An ASSERT macro returns void on failure and so cannot be used in a function that returns a
    // reference.
    EXPECT_TRUE(RunUntil([&] { return manager_->holdsRewardedAd(); }));
    return *manager_;
  }

  DesktopAdsSdk* sdk_ = nullptr;
};

TEST_F(DesktopAds, RaisesEventsOnItsOwnThread) {
  DesktopAdsSdk& sdk = InstallDesktopAds(*engine_, DesktopAdsOptions{.loadSeconds = 0.01f});
  std::atomic<bool> loaded{false};
  std::thread::id raisedOn;
  auto banner = sdk.CreateBanner("unit", AdSize::AnchoredAdaptive(1280), AdPosition::Bottom);
  BannerHandlers handlers;
  handlers.loaded = [&] {
    // raisedOn is a plain variable written before the atomic flag. The test reads it only after
    // seeing loaded as true, so the order of these two lines is what makes that read free of a
    // data race.
    raisedOn = std::this_thread::get_id();
    loaded = true;
  };
  banner->SetHandlers(std::move(handlers));
  banner->Load({});
  ASSERT_TRUE(RunUntil([&] { return loaded.load(); }));
  EXPECT_NE(raisedOn, std::this_thread::get_id());
  Frame();
  ASSERT_EQ(sdk.DescribeScreen().banners.size(), 1u);
  EXPECT_EQ(sdk.DescribeScreen().banners[0].position, AdPosition::Bottom);
  EXPECT_EQ(sdk.DescribeScreen().banners[0].size.width, 1280);
}

TEST_F(DesktopAds, ARewardedAdPaysAtTheEndOfItsCountdownAndNotWhenClosedEarly) {
  StartDesktop("DeathRace_Final");
  // The preference is the request: one frame after it is set to 1, the panel is expected to be
  // open.
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame();
  ASSERT_TRUE(sdk_->panelOpen());
  sdk_->PressClose();
  // Waiting first for the old ad to go keeps the next wait from succeeding on the ad that was just
  // closed.
  ASSERT_TRUE(RunUntil([&] { return !manager_->holdsRewardedAd(); }));
  ASSERT_TRUE(RunUntil([&] { return manager_->holdsRewardedAd(); })) << "dismissal loads the next ad";
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 0);

  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame();
  ASSERT_TRUE(sdk_->panelOpen());
  EXPECT_TRUE(sdk_->DescribeScreen().panel->rewarded);
  // The reward arrives when the 0.1 s countdown ends, while the panel is still open. Closing it
  // afterwards is not what pays.
  EXPECT_TRUE(RunUntil([&] { return PlayerPrefs::GetInt("RewardWacthed") == 1; }));
  EXPECT_TRUE(sdk_->panelOpen()) << "the panel waits for its close button";
  sdk_->PressClose();
  EXPECT_TRUE(RunUntil([&] { return !sdk_->panelOpen(); }));
}

TEST_F(DesktopAds, AnInterstitialPanelClosesAndTheNextOneLoads) {
  AdsCallerManager& ads = StartDesktop("DeathRace_Final");
  ads.ShowInterstitial();
  // StartDesktop waits only for the rewarded ad, so the interstitial may still be loading. The
  // request is therefore repeated each round until the panel opens.
  ASSERT_TRUE(RunUntil([&] {
    ads.ShowInterstitial();
    return sdk_->panelOpen();
  }));
  EXPECT_FALSE(sdk_->DescribeScreen().panel->rewarded);
  sdk_->PressClose();
  Frame();
  EXPECT_FALSE(sdk_->panelOpen());
  EXPECT_TRUE(RunUntil([&] {
    ads.ShowInterstitial();
    return sdk_->panelOpen();
  }));
}

TEST_F(DesktopAds, TheTapCommandReachesThePanelsCloseButton) {
  // With a UiSystem in the engine the panel consists of game objects, so its close button can be
  // found and tapped by name.
  engine_->AddSystem(std::make_unique<UiSystem>());
  StartDesktop("DeathRace_Final", 30.0f);
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame(2);
  ASSERT_TRUE(sdk_->panelOpen());
  GameObject* close = engine_->Find("AdCloseButton");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(UiSystem::IsVisible(*close));
  EXPECT_NE(engine_->Find("AdCountdownBar"), nullptr);

  const ScriptCommand* tap = ScriptRegistry::Find("tap");
  ASSERT_NE(tap, nullptr);
  const std::vector<std::string> args{"AdCloseButton"};
  std::ostringstream out;
  // The command is driven by hand here, without a script runner. Call 0 presses and answers
  // Running, call 1 releases and answers Done. The engine frame between them lets the UI see the
  // button held down.
  ScriptCall press{args, 0, 0.0f, out, ""};
  ASSERT_EQ(tap->run(press), ScriptStatus::Running) << press.error;
  Frame();
  ScriptCall release{args, 1, 0.02f, out, ""};
  EXPECT_EQ(tap->run(release), ScriptStatus::Done);
  EXPECT_TRUE(RunUntil([&] { return !sdk_->panelOpen(); }));
  Frame();
  EXPECT_EQ(engine_->Find("AdPanel"), nullptr) << "hidden once closed";
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 0);
}

// Android's back key (Escape) is the way out of a full-screen ad too.
TEST_F(DesktopAds, TheBackKeyClosesThePanel) {
  engine_->AddSystem(std::make_unique<InputSystem>());
  engine_->AddSystem(std::make_unique<UiSystem>());
  StartDesktop("DeathRace_Final", 30.0f);
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame(2);
  ASSERT_TRUE(sdk_->panelOpen());
  Input::InjectKey(Key::Escape, true);
  Frame();
  // The key is released only after a frame has run, so that the press is there for a frame to see.
  Input::InjectKey(Key::Escape, false);
  EXPECT_TRUE(RunUntil([&] { return !sdk_->panelOpen(); }));
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 0) << "closed early: no reward";
}

TEST_F(DesktopAds, RegainingWindowFocusShowsTheHeldAppOpenAd) {
  engine_->AddSystem(std::make_unique<InputSystem>());
  AdsCallerManager& ads = StartDesktop("MainMenu");
  ASSERT_TRUE(RunUntil([&] { return ads.holdsAppOpenAd(); }));
  Input::InjectFocus(false);
  // A frame has to run while focus is lost, so that the later gain is seen as a change. The held
  // ad must stay hidden until then.
  Frame();
  EXPECT_FALSE(sdk_->panelOpen());
  Input::InjectFocus(true);
  Frame();
  EXPECT_TRUE(sdk_->panelOpen());
  // The manager's flag is waited for and not read at once, since it may change later than the
  // panel.
  EXPECT_TRUE(RunUntil([&] { return ads.isShowingAppOpen(); }));
  sdk_->PressClose();
  EXPECT_TRUE(RunUntil([&] { return !ads.isShowingAppOpen() && !sdk_->panelOpen(); }));
}

TEST_F(DesktopAds, WithoutAUiThePanelIsDrawnAsOverlayQuadsAndClosesOnAPointerTap) {
  OverlayList overlay;
  engine_->AddSystem(std::make_unique<InputSystem>());
  DesktopAdsSdk& sdk = InstallDesktopAds(*engine_, DesktopAdsOptions{.loadSeconds = 0.01f},
                                         [&overlay] { return &overlay; });
  // The loaded callback can arrive on the SDK's thread, so Show is handed over to the main loop.
  // The inner lambda copies the shared pointer and so keeps the ad alive until it runs.
  sdk.LoadAppOpenAd("unit", AdOrientation::LandscapeLeft, {},
                    [&sdk](std::shared_ptr<AppOpenAd> ad, auto) { sdk.RunOnMainLoop([ad] { ad->Show(); }); });
  ASSERT_TRUE(RunUntil([&] { return sdk.panelOpen(); }));
  // Emptying the list first means that batches found afterwards were drawn by the next frame.
  overlay.Clear();
  Frame();
  EXPECT_FALSE(overlay.batches().empty());

  const glm::vec4 close = OverlayAdPresenter::CloseButtonRect();
  // The rectangle holds two opposite corners, x and y for one, z and w for the other. A rectangle
  // of 10, 20, 50, 40 would give the centre 30, 30.
  const glm::vec2 centre{(close.x + close.z) / 2, (close.y + close.w) / 2};
  Input::InjectPointer(1, centre, true);
  Frame();
  Input::InjectPointer(1, centre, false);
  EXPECT_TRUE(RunUntil([&] { return !sdk.panelOpen(); }));
}

}  // namespace
}  // namespace tf
