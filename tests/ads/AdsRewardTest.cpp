/*
 * Tests what a rewarded ad pays and when the next one is loaded. ShowRewarded brings an ad on
 * screen; each test then lets the fake SDK report a reward, a dismissal or a failure and runs a
 * frame, because the manager acts on these events only on the main loop.
 */
#include "AdsFixture.h"

namespace tf {
namespace {

// Checked as a set, so that a reward paid into the wrong key is noticed as well.
constexpr const char* kRewardOutputs[] = {"ScoreDB", "UnlockModeReward", "GiveUnlockCarReward", "RewardWacthed"};

class AdsRewards : public AdsFixture {
 protected:
  // Completes the oldest rewarded load and shows it through the request flag.
  std::shared_ptr<FakeAdsSdk::FullScreen> ShowRewarded() {
    // Two frames are needed: the first hands the loaded ad to the manager, the second serves the
    // flag. A rewarded load must be pending when this is called.
    auto ad = fake_->CompleteRewardedLoad();
    Frame();
    PlayerPrefs::SetInt("RewardAdCallDB", 1);
    Frame();
    return ad;
  }
};

TEST_F(AdsRewards, TheRewardDependsOnTheSceneAndThePendingUnlock) {
  struct Case {
    const char* scene;
    int modeUnlock;
    int carUnlock;
    const char* output;
    int value;
  };
  // A pending mode unlock comes before a car unlock, as the row with both set shows, and either
  // comes before the scene's own reward. With neither, the main menu pays 1000 into ScoreDB and
  // the other two scenes set RewardWacthed.
  const Case cases[] = {
      {"MainMenu", 0, 0, "ScoreDB", 1000},       {"DeathRace_Final", 0, 0, "RewardWacthed", 1},
      {"Stunt", 0, 0, "RewardWacthed", 1},       {"DeathRace_Final", 1, 0, "UnlockModeReward", 1},
      {"MainMenu", 1, 1, "UnlockModeReward", 1}, {"MainMenu", 0, 1, "GiveUnlockCarReward", 1},
      {"Stunt", 0, 1, "GiveUnlockCarReward", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " mode " + std::to_string(c.modeUnlock) + " car " +
                 std::to_string(c.carUnlock));
    TearDown();
    SetUp();
    StartAds(c.scene);
    PlayerPrefs::SetInt("AdUnlockReward", c.modeUnlock);
    PlayerPrefs::SetInt("AdCarUnlockReward", c.carUnlock);
    auto ad = ShowRewarded();
    ASSERT_EQ(ad->shows, 1);
    ad->EarnReward();
    Frame();
    for (const char* key : kRewardOutputs)
      EXPECT_EQ(PlayerPrefs::GetInt(key), std::string(key) == c.output ? c.value : 0) << key;
    EXPECT_EQ(fake_->rewardedLoads.size(), 2u) << "a paid reward starts the next load at once";
  }
}

TEST_F(AdsRewards, AWatchedCoinAdPaysTheHandedAmountIntoCashOnce) {
  struct Case {
    const char* scene;
    int modeUnlock;
    int cashAfter;
  };
  // 1000 + 250 gives 1250 in both scenes; with a mode unlock pending the ad pays for that and cash
  // stays at 1000.
  for (Case c : {Case{"DeathRace_Final", 0, 1250}, Case{"MainMenu", 0, 1250}, Case{"DeathRace_Final", 1, 1000}}) {
    SCOPED_TRACE(c.scene + std::string(" mode ") + std::to_string(c.modeUnlock));
    TearDown();
    SetUp();
    PlayerPrefs::SetInt("cash", 1000);
    AdsCallerManager& ads = StartAds(c.scene);
    PlayerPrefs::SetInt("AdUnlockReward", c.modeUnlock);
    ads.rewardcount = 250;
    auto ad = ShowRewarded();
    ad->EarnReward();
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.cashAfter);

    // The next ad pays only what is handed over again.
    ad->Dismiss();
    Frame();
    // Shows the ad whose load the first reward started. No new amount is set, so cash must not
    // reach 1500.
    ShowRewarded()->EarnReward();
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.cashAfter);
  }
}

TEST_F(AdsRewards, ClosingWithoutTheRewardGrantsNothingAndLoadsTheNextAd) {
  AdsCallerManager& ads = StartAds("DeathRace_Final");
  ads.rewardcount = 100;
  auto ad = ShowRewarded();
  ad->Dismiss();
  // No frame has run since the dismissal, so the manager must still hold the ad here.
  EXPECT_TRUE(ads.holdsRewardedAd()) << "forgotten on the main loop, not on the SDK thread";
  Frame();
  EXPECT_FALSE(ads.holdsRewardedAd());
  EXPECT_TRUE(ad->destroyed);
  // The first load plus the one that the dismissal started.
  EXPECT_EQ(fake_->rewardedLoads.size(), 2u);
  for (const char* key : kRewardOutputs) EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 0);
}

// The failed load leaves the manager without an ad, so the flag can only start the second load.
TEST_F(AdsRewards, ARequestWithNoAdHeldShowsNothingAndStartsALoad) {
  AdsCallerManager& ads = StartAds("MainMenu");
  fake_->FailRewardedLoad("no fill");
  Frame();
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame();
  EXPECT_FALSE(ads.otherAdsShowing());
  EXPECT_EQ(fake_->rewardedLoads.size(), 2u);
  EXPECT_EQ(PlayerPrefs::GetInt("ScoreDB"), 0);
}

TEST_F(AdsRewards, AFailedPresentationForgetsTheAdWithoutANewLoad) {
  AdsCallerManager& ads = StartAds("MainMenu");
  auto ad = ShowRewarded();
  ad->FailToPresent("activity gone");
  Frame();
  EXPECT_FALSE(ads.holdsRewardedAd());
  // Still the first load alone, whereas a reward or a dismissal brings the count to 2.
  EXPECT_EQ(fake_->rewardedLoads.size(), 1u);
}

}  // namespace
}  // namespace tf
