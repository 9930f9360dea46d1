/*
 * Drives the consent screen through whole launches and checks what is stored, which panel shows
 * and when scene 1 loads. Each launch builds the two panels, hides them and runs one frame, after
 * which the screen has chosen between asking and loading. An answer, given by calling the click
 * handlers directly, is kept in the prefs file, so a later launch in the same test sees it unless
 * the key is deleted. Times are checked from both sides, with one look shortly before the expected
 * change and one shortly after.
 */
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/BusyIndicator.h"
#include "startup/GDPRScript.h"
#include "startup/SplashScene.h"

namespace tf::test {
namespace {

class ConsentTest : public StartupFixture {
 protected:
  // The consent screen as scenes build it: panels set in the build; the
  // start-up scene puts the splash on the loading panel.
  void LaunchConsent(bool splashOnLoadingPanel = false) {
    // The pointers are filled in while the scene is built, so tests may use them only after
    // Launch, and each new launch replaces them.
    Launch([this, splashOnLoadingPanel] {
      consent = GameObject::Create("GDPR")->AddComponent<GDPRScript>();
      consent->GDPR_Popup = GameObject::Create("GDPR_Popup");
      consent->Loading = GameObject::Create("Loading");
      if (splashOnLoadingPanel)
        GameObject::Create("SplashScene", &consent->Loading->transform())->AddComponent<SplashScene>();
      // Hiding comes last, so the components are added while their panels are still active.
      consent->GDPR_Popup->SetActive(false);
      consent->Loading->SetActive(false);
    });
    RunFor(kFrame);
  }
  bool popupShown() const { return consent->GDPR_Popup->activeSelf(); }
  bool loadingShown() const { return consent->Loading->activeSelf(); }

  GDPRScript* consent = nullptr;
};

TEST_F(ConsentTest, FirstRunAsksWithTheIndicatorStopped) {
  LaunchConsent();
  EXPECT_TRUE(popupShown());
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(BusyIndicator::isRunning());
  RunFor(5.0f);
  EXPECT_EQ(scene(), 0) << "the question waits for an answer";
  EXPECT_FALSE(PlayerPrefs::HasKey("SetGDPRonce"));
}

// The loading panel shows for a moment at creation, before the question;
// the splash on it must not take the player on meanwhile.
TEST_F(ConsentTest, TheQuestionWaitsForAnAnswerHoweverLongThePlayerReads) {
  LaunchConsent(true);
  RunFor(10.0f);
  EXPECT_EQ(scene(), 0);
  EXPECT_TRUE(popupShown());
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(PlayerPrefs::HasKey("SetGDPRonce"));
  consent->OnUserClickAccept();
  EXPECT_EQ(PlayerPrefs::GetInt("SetGDPRonce"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("npa", -1), 0);
  // The splash takes half a second, or 30 frames: 24 frames after the answer the scene is still 0,
  // and 9 more make 33, past the limit.
  RunFor(0.4f);
  EXPECT_EQ(scene(), 0);
  RunFor(0.15f);
  EXPECT_EQ(scene(), 1) << "the splash counts from the answer";
}

TEST_F(ConsentTest, AnAnswerIsStoredAndTheMenuLoadsThreeSecondsLater) {
  struct Case {
    bool accept;
    int npa;
  };
  for (Case c : {Case{true, 0}, Case{false, 1}}) {
    // The prefs outlive the launch, so without this the second case would find the first answer
    // and skip the question.
    PlayerPrefs::DeleteKey("SetGDPRonce");
    LaunchConsent();
    RunFor(1.0f);
    if (c.accept)
      consent->OnUserClickAccept();
    else
      consent->OnUserClickCancel();
    EXPECT_EQ(PlayerPrefs::GetInt("npa", -1), c.npa);
    EXPECT_EQ(PlayerPrefs::GetInt("SetGDPRonce"), 1);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(BusyIndicator::isRunning());
    EXPECT_EQ(BusyIndicator::style(), BusyStyle::Small);
    // Three seconds are 180 frames. This stops at 174, and the 12 frames that follow reach 186.
    RunFor(2.9f);
    EXPECT_EQ(scene(), 0);
    RunFor(0.2f);
    EXPECT_EQ(scene(), 1) << "npa " << c.npa;
    EXPECT_TRUE(BusyIndicator::isRunning()) << "the menu stops it";
  }
}

TEST_F(ConsentTest, LaterRunsGoStraightOnThreeSecondsAfterStart) {
  PlayerPrefs::SetInt("SetGDPRonce", 1);
  PlayerPrefs::SetInt("npa", 1);
  LaunchConsent();
  EXPECT_FALSE(popupShown());
  EXPECT_TRUE(loadingShown());
  EXPECT_TRUE(BusyIndicator::isRunning());
  RunFor(2.9f);
  EXPECT_EQ(scene(), 0);
  RunFor(0.2f);
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("npa"), 1) << "the earlier answer stays";
}

TEST_F(ConsentTest, PrivacyPolicyOpensThePageAndKeepsAsking) {
  std::vector<std::string> opened;
  // Set before the launch, which renews the engine and the busy indicator but leaves Device as it
  // is.
  Device::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  LaunchConsent();
  consent->OnUserClickPrivacyPolicy();
  EXPECT_EQ(opened, std::vector<std::string>{Device::links().privacyPage});
  RunFor(4.0f);
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(scene(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("SetGDPRonce"));
}

}  // namespace
}  // namespace tf::test
