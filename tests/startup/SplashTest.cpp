/*
 * Checks that the splash stores a memory tier and then opens the menu, and that QualityCheck acts
 * on that stored tier.
 */
#include "StartupFixture.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "startup/QualityCheck.h"
#include "startup/SplashScene.h"

namespace tf::test {
namespace {

using SplashTest = StartupFixture;

TEST_F(SplashTest, StoresTheMemoryTierAndOpensTheMenuHalfASecondLater) {
  struct Case {
    int memoryMB, tier;
  };
  // The pairs sit on both sides of each limit: 2048 MB is still tier 1, 2049 to 3072 is tier 3,
  // and 3073 starts tier 4. No case yields tier 2.
  for (Case c : {Case{512, 1}, Case{2048, 1}, Case{2049, 3}, Case{3072, 3}, Case{3073, 4}, Case{8192, 4}}) {
    Device::SetMemoryOverrideMB(c.memoryMB);
    Launch([] { GameObject::Create("SplashScene")->AddComponent<SplashScene>(); });
    RunFor(kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("LowerDvc"), c.tier) << c.memoryMB << " MB";
    RunFor(0.4f);
    EXPECT_EQ(scene(), 0);
    RunFor(0.15f);
    EXPECT_EQ(scene(), 1) << c.memoryMB << " MB";
  }
}

TEST_F(SplashTest, QualityCheckRemovesItsObjectOnlyOnTheLowestTier) {
  for (int tier : {1, 3, 4}) {
    PlayerPrefs::SetInt("LowerDvc", tier);
    // A Ref reads as null once its object is destroyed, so it can be tested after the removal.
    Ref<GameObject> prop, laterProp;
    Launch([&] {
      prop = GameObject::Create("prop");
      prop->AddComponent<QualityCheck>();
      laterProp = GameObject::Create("laterProp");
      laterProp->AddComponent<QualityCheck>()->SetEnabled(false);
    });
    RunFor(kFrame);
    EXPECT_EQ(prop.get() == nullptr, tier == 1) << "tier " << tier;
    ASSERT_TRUE(laterProp) << "a disabled check does nothing";
    // The check runs when it is first enabled, even if that is after the scene has started.
    laterProp->GetComponent<QualityCheck>()->SetEnabled(true);
    RunFor(kFrame);
    EXPECT_EQ(laterProp.get() == nullptr, tier == 1) << "tier " << tier;
  }
}

}  // namespace
}  // namespace tf::test
