/*
 * Tests that SDK events raised on another thread wait for the main loop. The fake queues them, and
 * the next frame runs the queue.
 */
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"

namespace tf {
namespace {

using AdsThreads = AdsFixture;

TEST_F(AdsThreads, EventsFromAnotherThreadReachGameStateOnlyOnTheNextFrame) {
  AdsCallerManager& ads = StartAds("DeathRace_Final");
  // Joining first makes the check certain: the event is over, and only the missing frame keeps the
  // ad from the manager.
  std::thread([&] { fake_->CompleteRewardedLoad(); }).join();
  EXPECT_FALSE(ads.holdsRewardedAd());
  Frame();
  ASSERT_TRUE(ads.holdsRewardedAd());

  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  Frame();
  std::thread([&] { fake_->rewardedAds.at(0)->EarnReward(); }).join();
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 0);
  Frame();
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 1);
}

TEST_F(AdsThreads, WorkHandedOverDuringAFrameRunsAtTheStartOfTheNext) {
  FakeAdsSdk& fake = InstallFake();
  std::vector<std::string> order;
  fake.RunOnMainLoop([&] {
    order.push_back("first");
    // Posted while the queue is being run, so it must wait one more frame; the first frame yields
    // just the two earlier entries.
    fake.RunOnMainLoop([&] { order.push_back("posted while running"); });
  });
  fake.RunOnMainLoop([&] { order.push_back("second"); });
  EXPECT_TRUE(order.empty());
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  Frame();
  EXPECT_EQ(order.back(), "posted while running");
}

}  // namespace
}  // namespace tf
