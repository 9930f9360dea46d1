/*
 * Tests that one ad manager lives through the whole game and that its settings file is checked on
 * loading. The settings tests write small JSON files into the fixture's folder and compare the
 * error text, which starts with the file's path.
 */
#include <fstream>

#include "AdsFixture.h"
#include "ads/RectangleBannerAd_aa.h"

namespace tf {
namespace {

using AdsManagerLifetime = AdsFixture;

TEST_F(AdsManagerLifetime, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  AdsCallerManager& ads = StartAds("Startup");
  PlayerPrefs::SetInt("RewardWacthed", 1);
  GameObject* copy = GameObject::Create("second");
  // The copy's creation resets the pref at once, before the scene loads that must leave only the
  // first manager.
  copy->AddComponent<AdsCallerManager>(AdSettings{});
  EXPECT_EQ(PlayerPrefs::GetInt("RewardWacthed"), 0) << "every creation resets it";
  LoadScene("MainMenu");
  LoadScene("DeathRace_Final");
  EXPECT_EQ(FindObjectsOfType<AdsCallerManager>(), std::vector<AdsCallerManager*>{&ads});
  EXPECT_EQ(AdsCallerManager::Instance(), &ads);
  // Still 1, so the copy never initialized the SDK again.
  EXPECT_EQ(fake_->initializeCalls, 1);
  EXPECT_NE(RectangleBannerAd_aa::rectangularbanner.get(), nullptr);
}

TEST_F(AdsManagerLifetime, ABrokenSettingsFileIsReportedAndTheGameRunsOn) {
  InstallFake();
  const auto file = folder_ / "ads.json";
  std::ofstream(file) << R"({"keyword": "k", "android": {}})";
  EXPECT_NE(CreateAdManager(file), nullptr);
  EXPECT_TRUE(Logged(file.string() + ": android.appId: missing"));
}

TEST_F(AdsManagerLifetime, SettingsErrorsNameTheFileAndField) {
  const auto file = folder_ / "ads.json";
  struct Case {
    const char* text;
    std::string error;
  };
  // The checks run in order: the second text lacks the keyword and also has an empty android
  // object, but only the keyword is reported.
  const Case cases[] = {
      {"[1]", ": not a JSON object"},
      {R"({"android": {}})", ": keyword: missing"},
      {R"({"keyword": 3})", ": keyword: expected a string, got 3"},
      {R"({"keyword": "k", "android": []})", ": android: expected an object"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(file) << c.text;
    EXPECT_EQ(LoadAdSettings(file).error, file.string() + c.error) << c.text;
  }
  EXPECT_EQ(LoadAdSettings(folder_ / "none.json").error, (folder_ / "none.json").string() + ": cannot be read");

  AdSettingsResult shipped = LoadAdSettings(DefaultAdSettingsPath());
  ASSERT_TRUE(shipped.ok()) << shipped.error;
  EXPECT_FALSE(shipped.settings.keyword.empty());
  EXPECT_NE(shipped.settings.For(PlatformKind::Android).appOpen,
            shipped.settings.For(PlatformKind::DesktopLinux).appOpen);
}

}  // namespace
}  // namespace tf
