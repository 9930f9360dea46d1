// The garage's settings on the real menu scene: the name limit, the
// inverted sound keys, the camera glide, graphics quality, and the sound
// fallback (one log line) for stored values another program wrote.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/MenuSettings.h"
#include "menu/WeaponShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"

namespace tf::test {
namespace {

// Writes keys to PlayerPrefs, loads the menu with Start and compares the widgets, the components
// and the stored keys afterwards. A key that the menu must find on loading has to be written
// before Start. Table tests start the menu again for each row, so a row sets or clears the keys
// that an earlier one may have left. Captured log lines gather in the fixture, which takes its
// sink down again on destruction.
class GarageSettings : public MenuFixture {
 protected:
  // The sink's lambda holds this. The destructor body runs before log_ is destroyed and before the
  // base fixture is torn down, so lines logged during that teardown cannot reach a dead vector.
  ~GarageSettings() override { SetLogSink(nullptr); }
  MenuSettings& settings() { return *menu().settings; }
  // Lines logged from here on land in log_, which the test reads after Start. Each view is copied
  // into a string, since the text behind it need not outlive the call.
  std::vector<std::string> CaptureLog() {
    SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
    return {};
  }
  std::vector<std::string> log_;
};

TEST_F(GarageSettings, ANameOfEightCharactersIsKeptAndNineShowTheNotice) {
  // The limit matches a count of UTF-16 units, not bytes or visible characters. Eight Arabic
  // letters take 16 bytes in UTF-8 and are kept; four emoji make 4 * 2 = 8 units and are kept, and
  // one more letter makes 9. An empty name counts as a valid choice.
  const struct {
    const char* typed;
    bool kept;
  } cases[] = {{"Driver08", true},   {"Driver009", false}, {"", true},      {"سائقسائق", true},
               {"سائقسائقس", false}, {"😀😀😀😀", true},       {"😀😀😀😀x", false}};
  for (const auto& c : cases) {
    // Without this a name kept by the previous row would make HasKey true for a rejected one.
    PlayerPrefs::DeleteKey("playername");
    Start();
    settings().plyrprofile();
    settings().namePlayer->SetText(c.typed);
    settings().PlayerNameSlt();
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(PlayerPrefs::HasKey("playername"), c.kept);
    EXPECT_EQ(Object("playernameError").activeSelf(), !c.kept);
    if (c.kept) {
      EXPECT_EQ(PlayerPrefs::GetString("playername"), c.typed);
      EXPECT_EQ(Object("playernameui").GetComponent<Text>()->text(), c.typed);
      EXPECT_EQ(PlayerPrefs::GetInt("playersetname"), 1);
      EXPECT_FALSE(Object("playerProfile").activeSelf());
    } else {
      // Skipping after a refusal has to empty the field, so the rejected text does not linger.
      settings().playerNameSkip();
      EXPECT_EQ(settings().namePlayer->text(), "");
    }
  }
}

TEST_F(GarageSettings, OneInTheSoundKeysMeansOffAndAbsentMeansOn) {
  const struct {
    int musicon, soundon;  // -1: absent
    bool musicPlays, soundOn;
  } cases[] = {{-1, -1, true, true}, {1, 1, false, false}, {0, 1, true, false}, {1, 0, false, true}};
  for (const auto& c : cases) {
    // A negative value deletes the key, which keeps absence distinct from a stored 0.
    for (auto [key, value] : {std::pair{"musicon", c.musicon}, std::pair{"soundon", c.soundon}})
      value < 0 ? PlayerPrefs::DeleteKey(key) : PlayerPrefs::SetInt(key, value);
    Start();
    AudioManager& audio = *menu().AManager;
    SCOPED_TRACE(std::to_string(c.musicon) + "/" + std::to_string(c.soundon));
    // The mixed rows show the two keys are independent: 0/1 plays music with the sound off, and
    // 1/0 does the reverse.
    EXPECT_EQ(audio.BG_mainmenu->isPlaying(), c.musicPlays);
    EXPECT_EQ(audio.soundcheck, c.soundOn);
    EXPECT_EQ(audio.soundbtn->isOn(), c.soundOn);
    EXPECT_EQ(audio.musicbtn->isOn(), c.musicPlays);
  }
}

TEST_F(GarageSettings, TheSwitchesStoreTheInvertedKeys) {
  Start();
  AudioManager& audio = *menu().AManager;
  // Changing the toggle is enough to store the key and act on the music; no restart of the menu
  // comes between.
  audio.soundbtn->SetIsOn(false);
  audio.musicbtn->SetIsOn(false);
  EXPECT_EQ(PlayerPrefs::GetInt("soundon"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("musicon"), 1);
  EXPECT_FALSE(audio.BG_mainmenu->isPlaying());
  audio.musicbtn->SetIsOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("musicon"), 0);
  EXPECT_TRUE(audio.BG_mainmenu->isPlaying());
}

TEST_F(GarageSettings, TheCameraGlideSlowsAndLandsOnAFrameOfAFifthOfASecond) {
  Start();
  MenuSettings& s = settings();
  const glm::vec3 target = s.TyrePos->transform().position();
  // A frame covers the share frame * kGlideRate of the remaining distance. Landing at 0.2 but not
  // at 0.199 fits a rate of 5: a frame of 0.1 s leaves half the way. The 0.5 s row would be a
  // share above 1, and must stop at the target instead of overshooting.
  const struct {
    float frame;
    bool lands;
  } cases[] = {{1.0f / 60, false}, {0.1f, false}, {0.199f, false}, {0.2f, true}, {0.5f, true}};
  for (const auto& c : cases) {
    // Each row starts from the main position again, as a row that landed would leave no distance
    // to measure.
    s.Camera_->transform().SetPosition(s.CamMainPos->transform().position());
    s.Animindex(MenuSettings::kTyreView);
    const float before = glm::distance(s.Camera_->transform().position(), target);
    engine.RunFrame(c.frame);
    const float after = glm::distance(s.Camera_->transform().position(), target);
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(after < 1e-5f, c.lands);
    if (!c.lands) {
      EXPECT_NEAR(after, before * (1 - c.frame * MenuSettings::kGlideRate), 1e-3f);
    }
  }
}

TEST_F(GarageSettings, GraphicsButtonsSetTheRenderQualityAndKeepIt) {
  Start();
  Tap("OpenSettings");
  for (int level = 0; level < QualitySettings::levelCount(); ++level) {
    Tap("graphicQualityBtn" + std::to_string(level));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
    // The default of -1 makes a missing key fail even for level 0.
    EXPECT_EQ(PlayerPrefs::GetInt("graphicsQuality", -1), level);
  }
  // Changes the live level without tapping a button, so the stored key still holds the last level
  // tapped. Start must bring that one back.
  QualitySettings::SetQualityLevel(1);
  Start();  // the next visit keeps the player's choice over the device's pick
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::levelCount() - 1);
}

TEST_F(GarageSettings, OddStoredValuesFallBackWithOneLogLineEach) {
  PlayerPrefs::SetInt("controller", 7);
  PlayerPrefs::SetInt("playerimg", 9);
  PlayerPrefs::SetString("playername", "TooLongAName");
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetString("combatcar0", "unlock");
  PlayerPrefs::SetInt("manualgun", 1);
  PlayerPrefs::SetInt("launcher", 2);
  // The sink goes in before Start, because the stored values are checked while the menu loads.
  CaptureLog();
  Start();
  EXPECT_EQ(PlayerPrefs::GetInt("controller"), 2);
  // The first eight characters are shown; only the display is cut.
  EXPECT_EQ(Object("playernameui").GetComponent<Text>()->text(), "TooLongA");
  EXPECT_EQ(PlayerPrefs::GetString("playername"), "TooLongAName") << "the stored name is left as it was";
  // Two weapon flags were set at once. The manual gun keeps its flag and the launcher's is
  // cleared.
  EXPECT_EQ(PlayerPrefs::GetInt("manualgun"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("launcher"), 0);
  EXPECT_TRUE(menu().weapons->ManualGun);
  // Picture index 9 falls back to the first picture.
  EXPECT_EQ(Object("Player_Img").GetComponent<Image>()->sprite.image, settings().PlayerImg[0].image);
  int garageLines = 0;
  // rfind with position 0 tests for a prefix, and the bool adds 0 or 1. Four lines match the four
  // fallbacks checked above: controller, name, weapon flags and picture.
  for (const std::string& line : log_) garageLines += line.rfind("Garage:", 0) == 0;
  EXPECT_EQ(garageLines, 4);
}

}  // namespace
}  // namespace tf::test
