/*
 * Tests what the ad manager does from frame to frame: serving request flags from the prefs,
 * replacing a used interstitial, hiding loaded banners and getting through a failing start. The
 * tests play the SDK's part through the fake, and run a frame wherever the manager has to react.
 */
#include "AdsFixture.h"

namespace tf {
namespace {

using AdsFrameRule = AdsFixture;

// The order is the serving priority; the first test relies on it when it compares an index with
// the frame number.
constexpr const char* kInterstitialFlags[] = {"LoadAdCallDB", "PauseAdCallDB", "LvlCompleteAdCallDB",
                                              "LvlFailedAdCallDB"};

// All five flags are raised together, so only the manager's own rule decides which is cleared
// when.
TEST_F(AdsFrameRule, ServesOneInterstitialFlagPerFrameInPriorityOrderAndTheRewardFlagBesideIt) {
  FakeAdsSdk& fake = InstallFake();
  StartAds("DeathRace_Final");
  fake.LastInterstitial()->CompleteLoad();
  fake.CompleteRewardedLoad();
  // Hands the two finished loads to the manager before the flags are raised.
  Frame();
  for (const char* key : kInterstitialFlags) PlayerPrefs::SetInt(key, 1);
  PlayerPrefs::SetInt("RewardAdCallDB", 1);

  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    // After frame 1 flags 0 and 1 must read 0 and flags 2 and 3 still 1.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(PlayerPrefs::GetInt(kInterstitialFlags[i]), i <= frame ? 0 : 1)
          << kInterstitialFlags[i] << " after frame " << frame;
    EXPECT_EQ(PlayerPrefs::GetInt("RewardAdCallDB"), 0);
  }
  EXPECT_EQ(fake.rewardedAds.at(0)->shows, 1);
  // The first flag showed the loaded interstitial; each later one found none
  // loaded and started a fresh load instead.
  EXPECT_EQ(fake.interstitials.at(0)->shows, 1);
  // One load from the start plus one for each of the three flags that found nothing to show.
  EXPECT_EQ(fake.interstitials.size(), 4u);
}

TEST_F(AdsFrameRule, LevelCompleteAndRewardRequestsAreBothServedInOneFrame) {
  FakeAdsSdk& fake = InstallFake();
  // Set before StartAds so that the loads begun during initialization complete by themselves.
  fake.autoComplete = true;
  AdsCallerManager& ads = StartAds("DeathRace_Final");
  Frame();
  PlayerPrefs::SetInt("LvlCompleteAdCallDB", 1);
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame();
  EXPECT_EQ(PlayerPrefs::GetInt("LvlCompleteAdCallDB"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("RewardAdCallDB"), 0);
  EXPECT_EQ(fake.interstitials.at(0)->shows, 1);
  EXPECT_EQ(fake.rewardedAds.at(0)->shows, 1);
  EXPECT_TRUE(ads.otherAdsShowing());
}

// Covers both ways an interstitial is replaced: at once when a call finds it not loaded, and a
// frame later when it was shown and closed.
TEST_F(AdsFrameRule, AClosedInterstitialIsReplacedOnTheNextFrame) {
  FakeAdsSdk& fake = InstallFake();
  AdsCallerManager& ads = StartAds("DeathRace_Final");
  auto first = fake.LastInterstitial();
  ads.PauseAdCall();  // not loaded yet: the occasion is lost, a new load starts
  EXPECT_FALSE(ads.otherAdsShowing());
  ASSERT_EQ(fake.interstitials.size(), 2u);
  EXPECT_TRUE(first->destroyed);

  fake.LastInterstitial()->CompleteLoad();
  ads.LevelFailedAdCall();
  EXPECT_EQ(fake.LastInterstitial()->shows, 1);
  fake.LastInterstitial()->Close();
  // Closing alone creates nothing; the third ad appears only after the frame below.
  EXPECT_EQ(fake.interstitials.size(), 2u);
  Frame();
  EXPECT_EQ(fake.interstitials.size(), 3u);
  EXPECT_EQ(fake.LastInterstitial()->loads, 1);
  EXPECT_EQ(fake.LastInterstitial()->lastRequest.keywords.size(), 1u);
}

// The counter tells the stages apart: 0 with nothing loaded, 1 once loaded, 2 after the frame that
// hid the banner.
TEST_F(AdsFrameRule, LoadedBannersAreHiddenOnTheNextFrameUntilAScenesShowsThem) {
  FakeAdsSdk& fake = InstallFake();
  AdsCallerManager& ads = StartAds("MainMenu");
  auto top = fake.LastBanner(ads.activeIds().adaptiveBanner2);
  auto failed = fake.LastBanner(ads.activeIds().adaptiveBanner3);
  top->CompleteLoad();
  failed->FailLoad("no fill");
  EXPECT_EQ(AdsCallerManager::BannerAdCounter_2, 1);
  EXPECT_EQ(AdsCallerManager::BannerAdCounter_3, 0);
  EXPECT_TRUE(Logged("HandleAdLoaded event received"));
  EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: no fill"));

  Frame();
  EXPECT_FALSE(top->visible);
  EXPECT_EQ(AdsCallerManager::BannerAdCounter_2, 2);
  ads.RequestAdaptiveBanner2();
  // This frame shows that the hiding happens once: a banner requested at counter 2 stays up.
  Frame();
  EXPECT_TRUE(top->visible);
  ads.HideAdpativeBanner2();
  EXPECT_FALSE(top->visible);
}

// Every banner creation throws, giving three logged errors, yet the rewarded, interstitial and app
// open loads must each start once.
TEST_F(AdsFrameRule, AThrowingInitStepIsLoggedAndTheLaterStepsStillRun) {
  FakeAdsSdk& fake = InstallFake();
  fake.throwOnCreateBanner = true;
  StartAds("MainMenu");
  EXPECT_EQ(std::count(logLines_.begin(), logLines_.end(), "banner3 error"), 2);
  EXPECT_TRUE(Logged("banner error"));
  EXPECT_EQ(fake.rewardedLoads.size(), 1u);
  EXPECT_EQ(fake.interstitials.size(), 1u);
  EXPECT_EQ(fake.appOpenLoads.size(), 1u);
}

}  // namespace
}  // namespace tf
