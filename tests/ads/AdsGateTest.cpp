/*
 * Tests the conditions that keep ads from loading or showing: device memory, the PServicesDB flag
 * and the network. Each case sets its condition before the manager starts, then counts what the
 * fake SDK was asked for. The last test changes the conditions on a running manager instead.
 */
#include "AdsFixture.h"

namespace tf {
namespace {

using AdsGates = AdsFixture;

TEST_F(AdsGates, MemoryAt1024MbInitializesTheSdkButLoadsAndServesNothing) {
  struct Case {
    int memoryMB;
    bool adsRun;
  };
  // The two sides of the limit: 1024 MB is still too little, 1025 MB is enough.
  for (Case c : {Case{1024, false}, Case{1025, true}}) {
    SCOPED_TRACE(c.memoryMB);
    // Gives each case its own engine and prefs. The overrides must follow SetUp, which resets the
    // device to 2048 MB with network.
    TearDown();
    SetUp();
    Device::SetMemoryOverrideMB(c.memoryMB);
    FakeAdsSdk& fake = InstallFake();
    StartAds("DeathRace_Final");
    EXPECT_EQ(fake.initializeCalls, 1);
    EXPECT_EQ(fake.banners.size(), c.adsRun ? 3u : 0u);
    EXPECT_EQ(fake.interstitials.size(), c.adsRun ? 1u : 0u);
    EXPECT_EQ(fake.rewardedLoads.size(), c.adsRun ? 1u : 0u);
    EXPECT_EQ(fake.appOpenLoads.size(), c.adsRun ? 1u : 0u);

    PlayerPrefs::SetInt("LvlCompleteAdCallDB", 1);
    PlayerPrefs::SetInt("RewardAdCallDB", 1);
    Frame(3);
    // Below the limit the flags are not even consumed: after three frames they still read 1.
    EXPECT_EQ(PlayerPrefs::GetInt("LvlCompleteAdCallDB"), c.adsRun ? 0 : 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RewardAdCallDB"), c.adsRun ? 0 : 1);
  }
}

// Either condition alone must block banners, interstitials and rewarded ads, so each case breaks
// just one.
TEST_F(AdsGates, WithoutAppStoreOrNetworkOnlyTheAppOpenAdLoadsAndShows) {
  struct Case {
    const char* name;
    int servicesMissing;
    bool online;
  };
  for (Case c : {Case{"PServicesDB = 1", 1, true}, Case{"offline", 0, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PlayerPrefs::SetInt("PServicesDB", c.servicesMissing);
    Device::SetNetworkReachable(c.online);
    FakeAdsSdk& fake = InstallFake();
    AdsCallerManager& ads = StartAds("DeathRace_Final");
    EXPECT_TRUE(fake.banners.empty());
    EXPECT_TRUE(fake.interstitials.empty());
    EXPECT_TRUE(fake.rewardedLoads.empty());

    ads.LevelCompleteAdCall();
    PlayerPrefs::SetInt("RewardAdCallDB", 1);
    Frame();
    EXPECT_TRUE(fake.interstitials.empty());
    EXPECT_TRUE(fake.rewardedLoads.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("RewardAdCallDB"), 0);  // served, to no effect

    ASSERT_EQ(fake.appOpenLoads.size(), 1u);
    // The loaded ad needs a frame to reach the manager before the return to the foreground can
    // show it.
    auto appOpen = fake.CompleteAppOpenLoad();
    Frame();
    fake.SetAppState(AppState::Foreground);
    EXPECT_EQ(appOpen->shows, 1);
  }
}

TEST_F(AdsGates, BannersShowOnlyThroughTheRequestGatesButHideWhileOffline) {
  FakeAdsSdk& fake = InstallFake();
  AdsCallerManager& ads = StartAds("DeathRace_Final");
  auto banner = fake.LastBanner(ads.activeIds().adaptiveBanner1);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->position, AdPosition::Top);
  EXPECT_EQ(fake.LastBanner(ads.activeIds().adaptiveBanner3)->position, AdPosition::Bottom);

  Device::SetNetworkReachable(false);
  // Visibility is set by hand before each call, so that the check sees the effect of that call
  // alone.
  banner->visible = false;
  ads.RequestBanner();
  EXPECT_FALSE(banner->visible);
  banner->visible = true;
  ads.HideBanner();
  EXPECT_FALSE(banner->visible);

  Device::SetNetworkReachable(true);
  // Unlike a lost network, this flag blocks hiding too, so the banner stays as it was.
  PlayerPrefs::SetInt("PServicesDB", 1);
  banner->visible = true;
  ads.HideBanner();
  EXPECT_TRUE(banner->visible);
}

}  // namespace
}  // namespace tf
