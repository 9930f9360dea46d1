// Choosing a mode, a race sub-mode and a level, and loading the level scene.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "presentation/AudioManager.h"

namespace tf::test {
namespace {

using LevelChoice = MenuFixture;

// Walks from the mode screen to a loaded level and checks what each step stores. The mode goes
// into the Race key and the level number into currentlevel; LoadScene later picks the scene by the
// stored mode. Some tests tap through the screens, while others set the keys themselves and call
// LoadScene directly. What the menu should find on loading, such as the progress counters, is
// written before Start.
TEST_F(LevelChoice, ASprintLevelGoesThroughVehicleTyresAndLocationToTheRaceScene) {
  Start();
  Tap("RaceModeSelection");
  EXPECT_EQ(PlayerPrefs::GetString("Race"), "racelevel");
  Tap("raceModeFinishPoint0");
  EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), 1);
  EXPECT_TRUE(Visible("vehiclesScreen"));
  Tap("raceplayBtn");
  // The default of -1 keeps a missing key from passing as vehicle 0.
  EXPECT_EQ(PlayerPrefs::GetInt("selectedRaceCar", -1), 0);
  EXPECT_TRUE(Visible("tyresScreen"));
  Tap("TyresDone");
  EXPECT_TRUE(Visible("locationsScreen"));
  Tap("Unlock_Location0");
  EXPECT_EQ(SceneManager::activeSceneName(), "DeathRace_Final");
}

TEST_F(LevelChoice, TheStoredModePicksTheScene) {
  // Only the exact text stuntlevel leads to the Stunt scene. An absent key, the other modes and
  // the same word with a capital S all end in DeathRace_Final.
  const struct {
    const char* race;
    const char* scene;
  } cases[] = {{nullptr, "DeathRace_Final"},
               {"racelevel", "DeathRace_Final"},
               {"combatlevel", "DeathRace_Final"},
               {"stuntlevel", "Stunt"},
               {"Stuntlevel", "DeathRace_Final"}};
  for (const auto& c : cases) {
    Start();
    if (c.race)
      PlayerPrefs::SetString("Race", c.race);
    else
      PlayerPrefs::DeleteKey("Race");
    menu().LoadScene();
    // The loading picture must be up before another frame runs; the scene itself is checked only
    // after some frames.
    EXPECT_TRUE(menu().Loadimg->gameObject().activeInHierarchy());
    Frames();
    EXPECT_EQ(SceneManager::activeSceneName(), c.scene) << (c.race ? c.race : "absent");
  }
}

TEST_F(LevelChoice, LapAndCheckpointTabsSwitchThePanels) {
  Start();
  Tap("RaceModeSelection");
  EXPECT_TRUE(Visible("racemodes0"));
  Tap("racemodeBtn1");
  EXPECT_TRUE(Visible("racemodes1"));
  EXPECT_FALSE(Visible("racemodes0"));
  EXPECT_TRUE(Visible("locationtext1"));
  // A tab that is not chosen fades to an alpha of 0.3, and the chosen one is fully opaque.
  EXPECT_FLOAT_EQ(Object("racemodeBtn0").GetComponent<Image>()->color.a, 0.3f);
  Tap("racemodeBtn2");
  EXPECT_TRUE(Visible("racemodes2"));
  EXPECT_FALSE(Visible("racemodes1"));
  EXPECT_TRUE(Visible("locationtext1"));  // checkpoint races keep the lap caption
  EXPECT_FLOAT_EQ(Object("racemodeBtn2").GetComponent<Image>()->color.a, 1.0f);
  Tap("racemodeBtn0");
  EXPECT_TRUE(Visible("racemodes0"));
  EXPECT_TRUE(Visible("locationtext0"));
}

TEST_F(LevelChoice, LevelButtonsStoreTheCatalogueNumbers) {
  // The stored level is a number across the catalogue, not the button's own index: laps button 2
  // stores 21, checkpoint button 6 stores 35, combat button 15 stores 51 and stunt button 19
  // stores 20.
  const struct {
    const char* counter;
    const char* mode;
    std::string button;
    int level;
  } cases[] = {{"RaceLapsmode", "RaceModeSelection", "racemodeLaps2", 21},
               {"RaceCheckPointsmode", "RaceModeSelection", "raceModeCheckpoints6", 35},
               {"Combatlevels", "combatlvlBtn", "combatmodes15", 51},
               {"stuntlevel", "stuntlvlBtn", "stuntmodes19", 20}};
  for (const auto& c : cases) {
    PlayerPrefs::SetString("firsttimegamePlay", "poi");
    // Raises all five progress counters, so the high-numbered buttons can be tapped whichever mode
    // the row uses.
    for (const char* key : {"RaceStartFinsih", "RaceLapsmode", "RaceCheckPointsmode", "Combatlevels", "stuntlevel"})
      PlayerPrefs::SetInt(key, 20);
    Start();
    Tap(c.mode);
    // The race screen opens on the sprint panel, so lap and checkpoint buttons need their tab
    // first.
    if (std::string(c.counter) == "RaceLapsmode") Tap("racemodeBtn1");
    if (std::string(c.counter) == "RaceCheckPointsmode") Tap("racemodeBtn2");
    Tap(c.button);
    EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), c.level) << c.button;
  }
}

TEST_F(LevelChoice, ModeButtonsClickOnlyWithSoundOnButTheSprintTabAlwaysClicks) {
  using Clips = std::vector<std::string>;
  // The key is inverted: 1 turns the sound off and 0 turns it on.
  PlayerPrefs::SetInt("soundon", 1);
  Start();
  // Taking the clips empties the list, so the comparisons below see only what the taps played.
  TakePlayedClips();  // the menu music
  Tap("RaceModeSelection");
  EXPECT_EQ(TakePlayedClips(), Clips{});
  // Clicks although the sound is off, unlike the mode button just before.
  Tap("racemodeBtn0");
  EXPECT_EQ(TakePlayedClips(), Clips{"click"});

  PlayerPrefs::SetInt("soundon", 0);
  Start();
  TakePlayedClips();
  Tap("RaceModeSelection");
  EXPECT_EQ(TakePlayedClips(), Clips{"click"});
}

TEST_F(LevelChoice, LoadingALevelStopsTheMenuMusic) {
  Start();
  // Must hold first, or the silence checked below would prove nothing about LoadScene.
  ASSERT_TRUE(menu().AManager->BG_mainmenu->isPlaying());
  menu().LoadScene();
  EXPECT_FALSE(menu().AManager->BG_mainmenu->isPlaying());
}

TEST_F(LevelChoice, BackReturnsToTheModesAndDropsAnOpenOffer) {
  Start();
  Tap("RaceModeSelection");
  // Opens the offer on a locked level; Back must close it together with the screen.
  Tap("raceModeFinishPointLocks3");
  Tap("Back");
  EXPECT_TRUE(Visible("RaceModeSelection"));
  EXPECT_FALSE(Visible("showAdButtonLevels"));
}

}  // namespace
}  // namespace tf::test
