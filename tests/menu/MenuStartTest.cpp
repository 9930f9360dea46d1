// What every visit of the menu does to the stored settings and the locks.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "MenuFixture.h"
#include "content/ContentCheck.h"
#include "menu/MenuCanvas.h"
#include "menu/WeaponShop.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

using MenuStart = MenuFixture;

// `field` is the common prefix of the object names and `length` the number of buttons in the list.
struct LevelList {
  const char* field;
  int length;
};
constexpr LevelList kLists[] = {{"raceModeFinishPoint", kSprintLevelButtons},
                                {"racemodeLaps", kLapLevelButtons},
                                {"raceModeCheckpoints", kCheckpointLevelButtons},
                                {"combatmodes", kCombatLevelButtons},
                                {"stuntmodes", kStuntLevelButtons}};

std::string Item(const char* field, int i) { return field + std::to_string(i); }
// LockOf("stuntmodes", 5) gives "stuntmodesLocks5", the lock over button "stuntmodes5".
std::string LockOf(const char* field, int i) { return std::string(field) + "Locks" + std::to_string(i); }

TEST_F(MenuStart, FirstRunGrantsTheStartingState) {
  PlayerPrefs::SetInt("cash", 40);  // cash a level paid before the menu ever ran
  Start();
  // The grant of 1000 is added to the 40 already stored instead of replacing it.
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1040);
  EXPECT_EQ(PlayerPrefs::GetString("firsttimegamePlay"), "poi");
  EXPECT_EQ(PlayerPrefs::GetString("location0"), "true");
  EXPECT_EQ(PlayerPrefs::GetString("car0"), "unlock");
  EXPECT_EQ(PlayerPrefs::GetString("combatcar0"), "unlock");
  for (const char* counter : {"RaceStartFinsih", "RaceLapsmode", "RaceCheckPointsmode", "Combatlevels", "stuntlevel"})
    EXPECT_EQ(PlayerPrefs::GetInt(counter), 1) << counter;
  EXPECT_EQ(PlayerPrefs::GetInt("controller"), 2);
  // The default of -1 tells a stored zero from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("GiveUnlockCarReward", -1), 0);
  EXPECT_EQ(Object("storeCash").GetComponent<Text>()->text(), "1040");
}

TEST_F(MenuStart, FirstRunChoosesTheManualGunWithEveryWeaponsAmmunition) {
  Start();
  // The expected amounts come from the same data file, so changing the ammunition there needs no
  // edit here.
  WeaponSpecsResult catalog = LoadWeaponSpecifications(DefaultDataDir() / "weapons.json");
  ASSERT_TRUE(catalog.errors.empty()) << catalog.errors[0];
  EXPECT_EQ(PlayerPrefs::GetInt("manualgun"), 1);
  for (const char* other : {"barrelgun", "autogun", "launcher", "Guidedlauncher"})
    EXPECT_FALSE(PlayerPrefs::HasKey(other));
  for (int w = 0; w < kWeaponCount; ++w) {
    // Ruling out zero keeps the comparison below from passing on an empty catalogue entry.
    EXPECT_GT(catalog.weapons[w].bullets, 0) << kWeaponAmmoKeys[w];
    EXPECT_EQ(PlayerPrefs::GetInt(kWeaponAmmoKeys[w]), catalog.weapons[w].bullets) << kWeaponAmmoKeys[w];
  }
  EXPECT_TRUE(menu().weapons->ManualGun);
  EXPECT_EQ(MainMenuManager::weaponCounter, 0);
}

TEST_F(MenuStart, FirstRunLeavesOnlyTheFirstLevelOfEachListAndNoLockedMode) {
  Start();
  for (const LevelList& list : kLists) {
    EXPECT_TRUE(Playable(Item(list.field, 0))) << list.field;
    EXPECT_FALSE(Visible(LockOf(list.field, 0))) << list.field;
    for (int i = 1; i < list.length; ++i) {
      EXPECT_FALSE(Playable(Item(list.field, i))) << list.field << i;
      // The race level screen is closed after Start(), so a lock's own active flag is read here,
      // not whether it can be seen.
      EXPECT_TRUE(Object(LockOf(list.field, i)).activeSelf()) << list.field << i;
    }
  }
  EXPECT_FALSE(Playable("combatlvlBtn"));
  EXPECT_FALSE(Playable("stuntlvlBtn"));
  EXPECT_TRUE(Visible("combatlvlcheckBtn"));
  EXPECT_TRUE(Visible("stuntlvlcheckBtn"));
}

TEST_F(MenuStart, LaterVisitsGrantNothingAgainAndDropTheSurvivalTimer) {
  Start();
  // These values differ from what the first visit stores, so a second grant would show: cash would
  // become 1300 and the ammunition would return to the catalogue's amount.
  PlayerPrefs::SetInt("cash", 300);
  PlayerPrefs::SetInt("manualgunBullets", 7);
  PlayerPrefs::SetInt("survialTime", 90);
  PlayerPrefs::SetInt("GiveUnlockCarReward", 1);
  Start();
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 300);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("survialTime"));
  EXPECT_EQ(PlayerPrefs::GetInt("GiveUnlockCarReward"), 0);
}

TEST_F(MenuStart, CountersOpenTheirFirstButtonsAndStopAtTheListEnd) {
  // With this marker stored the visit counts as a later one, so the first-run grant does not touch
  // the counters set below.
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetInt("RaceStartFinsih", 3);
  PlayerPrefs::SetInt("RaceLapsmode", 99);  // more than the list holds
  PlayerPrefs::SetInt("stuntlevel", 20);
  Start();
  for (int i = 0; i < kSprintLevelButtons; ++i) {
    // A counter holds how many buttons are open: 3 opens indexes 0, 1 and 2, and index 3 is the
    // first one locked.
    EXPECT_EQ(Playable(Item("raceModeFinishPoint", i)), i < 3) << i;
    EXPECT_EQ(Object(LockOf("raceModeFinishPoint", i)).activeSelf(), i >= 3) << i;
  }
  for (int i = 0; i < kLapLevelButtons; ++i) EXPECT_TRUE(Playable(Item("racemodeLaps", i))) << i;
  for (int i = 0; i < kStuntLevelButtons; ++i) EXPECT_TRUE(Playable(Item("stuntmodes", i))) << i;
  // No checkpoint counter was stored, so the large lap counter must not have opened anything in
  // this list.
  EXPECT_FALSE(Playable("raceModeCheckpoints1"));
}

TEST_F(MenuStart, GraphicsQualityFollowsMemory) {
  // The step lies just above 3072 MB: 3072 still gives level 0 and 3073 gives level 1. A reading
  // of 0 MB gives level 1 as well, so it is not treated as very little memory.
  const struct {
    int megabytes;
    int quality;
  } cases[] = {{0, 1}, {1, 0}, {2048, 0}, {3072, 0}, {3073, 1}};
  Start();
  for (const auto& c : cases) {
    Device::SetMemoryOverrideMB(c.megabytes);
    // Called directly, so one loaded menu serves all the cases.
    menu().QualityCheckSettings();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.quality) << c.megabytes << " MB";
  }
}

TEST_F(MenuStart, TheQuitButtonAsksBeforeItEndsTheApp) {
  Start();
  Tap("QuitButton");
  EXPECT_TRUE(Visible("QuitConfirm"));
  EXPECT_FALSE(Device::quitRequested());
  // Answering no must leave the question usable, so it is opened a second time before the app is
  // told to quit.
  Tap("QuitNo");
  EXPECT_FALSE(Visible("QuitConfirm"));
  Tap("QuitButton");
  Tap("QuitApp");
  EXPECT_TRUE(Device::quitRequested());
  Device::ClearQuit();
}

// A plain TEST, because loading a catalogue needs neither the engine nor the store.
TEST(WeaponSpecifications, ABrokenCatalogIsReportedByFileAndFieldAndGrantsNothing) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tf_menu_broken_weapons.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded. The fault planted in it is the text "lots" where firstRunAmmo needs
  // a number.
  std::ofstream(file) << R"({"ammoPackPrice": 250, "weapons": [{"id": "manualgun", "name": "Manual Gun", "price": 0,
      "firstRunAmmo": "lots", "ammoLimit": 300, "packSize": 50, "damage": 20, "fireRate": 0.25, "range": 60}]})";
  WeaponSpecsResult broken = LoadWeaponSpecifications(file);
  std::filesystem::remove(file);
  // A useful message starts with the file's path and names the field by its place in the JSON.
  const auto names = [&](const std::string& line, const std::string& field) {
    return line.starts_with(file.string() + ": ") && line.find(field) != std::string::npos;
  };
  // Any one line may match, as the file lists a single weapon and other complaints may stand
  // beside this one.
  EXPECT_TRUE(std::any_of(broken.errors.begin(), broken.errors.end(), [&](const std::string& line) {
    return names(line, "weapons[0].firstRunAmmo");
  })) << ::testing::PrintToString(broken.errors);
  // Even after errors the result holds an entry for every weapon, so code that indexes by weapon
  // stays in range. Those entries carry no ammunition, and the second weapon stays locked.
  ASSERT_EQ(broken.weapons.size(), static_cast<size_t>(kWeaponCount));
  for (const WeaponSpecification& w : broken.weapons) EXPECT_EQ(w.bullets, 0);
  EXPECT_TRUE(broken.weapons[1].Weaponlock);

  WeaponSpecsResult missing = LoadWeaponSpecifications("/nonexistent/weapons.json");
  // ASSERT, because the next line reads errors[0].
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("/nonexistent/weapons.json"), std::string::npos) << missing.errors[0];
}

}  // namespace
}  // namespace tf::test
