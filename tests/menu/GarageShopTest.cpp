// The garage's shops on the real menu scene: buying vehicles, weapons,
// ammunition, tyres and locations with the cash they cost, the rewarded
// vehicle grant, and what the flow carries into the level.
#include <string>

#include "MenuFixture.h"
#include "WriteBlocker.h"
#include "menu/MenuScreens.h"
#include "menu/TyreShop.h"
#include "menu/VehicleShop.h"
#include "menu/WeaponShop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

using GarageShop = MenuFixture;

// Plays the shops as a player would: prepares cash and ownership in PlayerPrefs, loads the menu
// with Start, then taps buttons or calls the shop objects directly. The outcome is read from the
// stored keys, the visible widgets and, where the flow leaves the menu, the active scene.
// Purchases draw on one cash key, while ownership is kept under a key per item. Tests that need an
// exact balance from before Start also mark the first run as done, so that its grant is not added.
TEST_F(GarageShop, BuyingAVehicleTakesItsPriceOrNothing) {
  // The rows sit on the edge of the 3000 price: exactly enough leaves 0, one short changes
  // nothing, and a surplus keeps the difference.
  const struct {
    int cash;
    bool bought;
    int cashAfter;
  } cases[] = {{3000, true, 0}, {2999, false, 2999}, {10000, true, 7000}};
  for (const auto& c : cases) {
    PlayerPrefs::SetString("firsttimegamePlay", "poi");  // no first-run grant on top
    PlayerPrefs::SetInt("cash", c.cash);
    // The first row buys this vehicle, so its key must go before the next row can try again.
    PlayerPrefs::DeleteKey("car1");
    Start();
    VehicleShop& shop = *menu().vehicles;
    shop.SelectNextCar();  // Badger, 3000
    shop.RaceBuybtnClick();
    SCOPED_TRACE(c.cash);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.cashAfter);
    EXPECT_EQ(PlayerPrefs::GetString("car1") == "unlock", c.bought);
    EXPECT_EQ(Object("cashAlert").activeSelf(), !c.bought);
    // A refusal for lack of cash also sets the flag for the rewarded offer.
    EXPECT_EQ(shop.racemodeReward, !c.bought);
    EXPECT_EQ(Object("raceplayBtn").activeSelf(), c.bought);
  }
}

TEST_F(GarageShop, NothingIsBoughtWhileProgressCannotBeSaved) {
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetInt("cash", 10000);
  Start();
  // Blocked only after Start, so the menu itself loads with a store that can still be written.
  WriteBlocker blocker(prefsFile());
  PlayerPrefs::SetInt("cashProbe", 1);  // the failed write that tells the store
  ASSERT_NE(PlayerPrefs::SaveProblem(), "");
  VehicleShop& shop = *menu().vehicles;
  shop.SelectNextCar();
  shop.RaceBuybtnClick();
  // 10000 would cover the price of 3000, so the refusal can only come from the save problem.
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 10000);
  EXPECT_NE(PlayerPrefs::GetString("car1"), "unlock");
  EXPECT_FALSE(Object("raceplayBtn").activeSelf());
}

TEST_F(GarageShop, BuyingTheLastLockedVehicleMarksTheLineUpOwned) {
  PlayerPrefs::SetInt("cash", 1000000);
  Start();
  VehicleShop& shop = *menu().vehicles;
  const int count = static_cast<int>(shop.playerDetails.size());
  // Vehicle 0 needs no purchase, so the loop starts at 1 and each step brings the next locked one
  // into view.
  for (int i = 1; i < count; ++i) {
    shop.SelectNextCar();
    // Checked before each purchase, the last included, so the mark must come from the final one
    // and not sooner.
    EXPECT_NE(PlayerPrefs::GetString("AllRaceCars"), "unlocked") << "before vehicle " << i;
    shop.RaceBuybtnClick();
  }
  EXPECT_EQ(PlayerPrefs::GetString("AllRaceCars"), "unlocked");
}

TEST_F(GarageShop, AOneVehicleLineUpIgnoresBothArrows) {
  Start();
  VehicleShop& shop = *menu().vehicles;
  // Shrinks the loaded line-up in place. With one entry, next and back both lead to the vehicle
  // already shown, which must stay selected and visible.
  shop.playerDetails.resize(1);
  shop.SelectNextCar();
  shop.SelectBackCar();
  EXPECT_EQ(menu().raceCar, 0);
  EXPECT_TRUE(shop.playerDetails[0].playerObject->activeSelf());
}

TEST_F(GarageShop, TheRewardedGrantGoesToTheVehicleInViewWhenItArrives) {
  Start();
  VehicleShop& shop = *menu().vehicles;
  shop.SelectNextCar();
  shop.SelectNextCar();
  // Two steps from vehicle 0 lead to vehicle 2. The refusal opens the notice whose ad button is
  // tapped below.
  shop.RaceBuybtnClick();  // too little cash for vehicle 2
  Frames();
  Tap("UnlockCarWithAd");
  EXPECT_FALSE(Object("cashAlert").activeSelf());
  // The player moves on to vehicle 3 while the ad is under way, so car3 is granted and car2 stays
  // without a key.
  shop.SelectNextCar();
  PlayerPrefs::SetInt("GiveUnlockCarReward", 1);  // as the ad manager does when the ad paid out
  Frames();
  EXPECT_EQ(PlayerPrefs::GetString("car3"), "unlock");
  EXPECT_FALSE(PlayerPrefs::HasKey("car2"));
  // The grant clears both flags, so a later frame does not find the same reward waiting again.
  EXPECT_EQ(PlayerPrefs::GetInt("GiveUnlockCarReward"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AdCarUnlockReward"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000) << "a rewarded grant is free";
  EXPECT_NE(PlayerPrefs::GetString("AllRaceCars"), "unlocked");
}

TEST_F(GarageShop, AmmunitionPacksStopAtTheLimitAndReadTheStoredCount) {
  // A pack costs 250 and adds 50 rounds, up to 300. From 290 the sum of 340 is cut to 300 at full
  // price, from 300 nothing is sold, and from 100 the count becomes 150.
  const struct {
    int held;
    int cashAfter;
    int heldAfter;
  } cases[] = {{290, 750, 300}, {300, 1000, 300}, {100, 750, 150}};
  for (const auto& c : cases) {
    Start();
    WeaponShop& shop = *menu().weapons;
    // Stored behind the shop's back, as a level does on each shot.
    PlayerPrefs::SetInt("manualgunBullets", c.held);
    // Written after Start, so each row has exactly 1000 whatever the load or the previous row
    // left.
    PlayerPrefs::SetInt("cash", 1000);
    shop.AmmoAdd();
    SCOPED_TRACE(c.held);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.cashAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), c.heldAfter);
    EXPECT_EQ(shop.weaponspecification[0].bullets,
              c.cashAfter == 1000 ? shop.weaponspecification[0].bullets : c.heldAfter);
  }
}

TEST_F(GarageShop, ABoughtWeaponIsChosenWithExactlyOneFlagAndTheLastOneMarksAllOwned) {
  PlayerPrefs::SetInt("cash", 1000000);
  Start();
  WeaponShop& shop = *menu().weapons;
  // Weapon 0 is owned from the beginning, so buying starts at 1.
  for (int w = 1; w < kWeaponCount; ++w) {
    EXPECT_NE(PlayerPrefs::GetString("weaponcheck"), "allLocked");
    shop.WeaponBtn(w);
    shop.UnLock_Weapon();
    EXPECT_EQ(PlayerPrefs::GetString(PrefKey("weapon", w)), "true");
    // Buying also selects: the new weapon's flag is 1 and the others, the previous choice
    // included, are 0.
    for (int i = 0; i < kWeaponCount; ++i) EXPECT_EQ(PlayerPrefs::GetInt(kWeaponFlagKeys[i]), i == w ? 1 : 0) << w;
  }
  EXPECT_EQ(PlayerPrefs::GetString("weaponcheck"), "allLocked");
  shop.WeaponBtn(2);  // an owned weapon: chosen at once
  EXPECT_EQ(PlayerPrefs::GetInt("autogun"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Guidedlauncher"), 0);
}

TEST_F(GarageShop, AllLockedShowsEveryWeaponOwnedEvenWithoutItsKey) {
  // In this key allLocked means that all weapons are owned, the reverse of how it reads. The
  // individual weapon keys are left unset.
  PlayerPrefs::SetString("weaponcheck", "allLocked");
  Start();
  for (int w = 1; w < kWeaponCount; ++w) EXPECT_FALSE(menu().weapons->weaponspecification[w].Weaponlock) << w;
}

TEST_F(GarageShop, AWeaponWithTooLittleCashChangesNothing) {
  Start();
  menu().weapons->WeaponBtn(4);
  menu().weapons->UnLock_Weapon();
  // 1000 is the balance a fresh store has after Start, here untouched by the refusal.
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000);
  EXPECT_FALSE(PlayerPrefs::HasKey("weapon4"));
  EXPECT_EQ(PlayerPrefs::GetInt("manualgun"), 1);
  EXPECT_TRUE(Object("cashAlert").activeSelf());
}

TEST_F(GarageShop, ATyreIsBoughtForOneVehicleOnlyAndAPreviewNeverRidesIntoTheLevel) {
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  // Exactly the price of tyre 1, so the purchase leaves 0 and the next tyre cannot be paid for.
  PlayerPrefs::SetInt("cash", 800);
  Start();
  Tap("RaceModeSelection");
  Tap("raceModeFinishPoint0");
  Tap("raceplayBtn");
  TyreShop& tyres = *menu().tyres;
  // A reference to the first truck's own tyre material, so each check below reads what the truck
  // wears at that moment.
  Material& material = *menu().vehicles->playerDetails[0].tyre;
  Tap("raceTyresTyre1");
  EXPECT_EQ(material.mainTexture(), tyres.RaceModeTyreTex[1]) << "the preview is on the truck";
  Tap("TyreUnlockBtn");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 0);
  // The key joins the vehicle and tyre numbers: vehicle 0 with tyre 1 gives Player01. Player11
  // would be the same tyre on vehicle 1.
  EXPECT_EQ(PlayerPrefs::GetString("Player01"), "true");
  EXPECT_FALSE(PlayerPrefs::HasKey("Player11"));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerLastSelectedTyre0"), 1);
  Tap("raceTyresTyre2");  // too dear now: a preview only
  EXPECT_EQ(material.mainTexture(), tyres.RaceModeTyreTex[2]);
  Tap("TyreUnlockBtn");
  EXPECT_TRUE(Object("cashAlert").activeSelf());
  EXPECT_FALSE(Visible("UnlockCarWithAd")) << "an ad grants trucks, not tyres";
  Tap("HideCashalert");
  Tap("TyresDone");
  EXPECT_EQ(material.mainTexture(), tyres.RaceModeTyreTex[1]) << "leaving the shop puts the chosen tyre back";
  Tap("Back");
  Tap("raceTyresTyre2");
  // Called directly with the preview still on and without the Done button, so loading the level
  // has to put the chosen tyre back by itself.
  menu().LoadScene();
  EXPECT_EQ(material.mainTexture(), tyres.RaceModeTyreTex[1]) << "nor does a preview left in the shop";
}

TEST_F(GarageShop, ALocationPricedAtTheBalanceLeavesZeroAndPlaysASecondLater) {
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetInt("cash", 2500);  // the snow's price
  Start();
  menu().Unlock_Location(1);
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("location1"), "true");
  // The chosen location is stored at once; only the scene change waits.
  EXPECT_EQ(MainMenuManager::env, 1);
  // 0.9 s and then 0.2 s more bracket the one-second delay from both sides.
  Seconds(0.9f);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  Seconds(0.2f);
  EXPECT_EQ(SceneManager::activeSceneName(), "DeathRace_Final");
}

TEST_F(GarageShop, AnOwnedLocationPlaysAtOnceAndADearOneChangesNothing) {
  Start();
  menu().Unlock_Location(4);  // 8000 of 1000
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000);
  EXPECT_FALSE(PlayerPrefs::HasKey("location4"));
  EXPECT_TRUE(Object("cashAlert").activeSelf());
  // Location 0 is already owned, so a few frames are enough and no second has to pass.
  menu().Unlock_Location(0);
  Frames();
  EXPECT_EQ(SceneManager::activeSceneName(), "DeathRace_Final");
  EXPECT_EQ(MainMenuManager::env, 0);
}

TEST_F(GarageShop, TheVehicleScreenShowsTheNameAndPriceOfTheModesLineUp) {
  PlayerPrefs::SetInt("CombatUnlocked", 1);
  Start();
  VehicleShop& shop = *menu().vehicles;
  Tap("combatlvlBtn");
  Tap("combatmodes0");
  Tap("NextCombatCar");
  // The race and combat line-ups share one vehicle screen. The price must come from
  // combatPlayerPro here, and the name from playerDetails once the race mode is entered below.
  EXPECT_EQ(Object("pricetxt").GetComponent<Text>()->text(), std::to_string(shop.combatPlayerPro[1].price));
  // Two steps back: from the vehicles to the combat levels, then to the modes.
  Tap("Back");
  Tap("Back");
  Tap("RaceModeSelection");
  Tap("raceModeFinishPoint0");
  EXPECT_EQ(Object("carName").GetComponent<Text>()->text(), shop.playerDetails[0].Name);
  EXPECT_FALSE(Object("raceCarPriceimg").activeSelf()) << "the owned race truck has no price tag";
  EXPECT_TRUE(Visible("raceplayBtn"));
}

TEST_F(GarageShop, StuntLevelsAreDrivenWithTheRaceTrucksAtTheChosenLocation) {
  PlayerPrefs::SetInt("StuntUnlocked", 1);
  // Enough for both the tyre and location 2 bought further down.
  PlayerPrefs::SetInt("cash", 5000);
  Start();
  Tap("stuntlvlBtn");
  Tap("stuntmodes0");
  Tap("raceplayBtn");
  EXPECT_TRUE(Visible("raceTyresTyre1"));
  Tap("raceTyresTyre1");
  Tap("TyreUnlockBtn");
  EXPECT_EQ(PlayerPrefs::GetString("Player01"), "true") << "the stunt mode's tyres belong to the race truck";
  Tap("TyresDone");
  Tap("Unlock_Location2");
  EXPECT_EQ(MainMenuManager::env, 2);
  // A location just bought waits a second before it plays, hence slightly more than that.
  Seconds(1.1f);
  EXPECT_EQ(SceneManager::activeSceneName(), "Stunt");
}

TEST_F(GarageShop, CombatFlowGoesThroughTheWeaponsAndBackOneScreenAtATime) {
  PlayerPrefs::SetInt("CombatUnlocked", 1);
  Start();
  MenuScreens& screens = *FindObjectOfType<MenuScreens>();
  Tap("combatlvlBtn");
  Tap("combatmodes0");
  Tap("combatplayBtn");
  // The default of -1 tells a stored vehicle 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("selectedCombatCar", -1), 0);
  EXPECT_EQ(screens.current(), MenuScreen::Weapons);
  Tap("CarShield");
  EXPECT_EQ(PlayerPrefs::GetInt("shield"), 1);
  EXPECT_TRUE(menu().vehicles->combatPlayerPro[0].shield->activeSelf());
  Tap("WeaponsDone");
  // The tyre screen holds a set of buttons for each line-up, and only the set of the current mode
  // may show.
  EXPECT_TRUE(Visible("combatTyresTyre0"));
  EXPECT_FALSE(Visible("raceTyresTyre0"));
  // The screens in the order Back reaches them, starting from the tyres.
  const MenuScreen way[] = {MenuScreen::Weapons, MenuScreen::Vehicles, MenuScreen::CombatLevels, MenuScreen::Modes};
  for (MenuScreen back : way) {
    EXPECT_TRUE(screens.Back());
    EXPECT_EQ(screens.current(), back);
  }
  EXPECT_FALSE(screens.Back()) << "no way back from the mode screen";
}

TEST_F(GarageShop, EscapeClosesTheCashNoticeThenGoesBackOneScreenAtATime) {
  Start();
  // Press and release each get frames of their own, so the next call counts as a new press and not
  // as a key still held.
  auto escape = [this] {
    Input::InjectKey(Key::Escape, true);
    Frames();
    Input::InjectKey(Key::Escape, false);
    Frames();
  };
  Tap("RaceModeSelection");
  Tap("raceModeFinishPoint0");
  Tap("raceplayBtn");
  Tap("raceTyresTyre5");
  Tap("TyreUnlockBtn");
  // An assertion, because without the open notice the first Escape would already leave the screen.
  ASSERT_TRUE(Visible("cashAlert"));
  escape();
  EXPECT_FALSE(Visible("cashAlert"));
  EXPECT_TRUE(Visible("tyresScreen"));
  // The way out in order: each Escape must move exactly one screen.
  for (const char* screen : {"vehiclesScreen", "raceLevelsScreen", "modesScreen"}) {
    escape();
    EXPECT_TRUE(Visible(screen)) << screen;
  }
  EXPECT_EQ(menu().vehicles->playerDetails[0].tyre->mainTexture(), menu().tyres->RaceModeTyreTex[0])
      << "leaving the tyres by the back key puts the chosen one back too";
}

// On a 1280x720 screen a canvas unit is a pixel; a phone of 19.5:9 only
// makes them larger.
TEST_F(GarageShop, EveryWidgetOfEveryGarageScreenIsAtLeast48PixelsToTap) {
  PlayerPrefs::SetInt("CombatUnlocked", 1);
  Start();
  MenuScreens& screens = *FindObjectOfType<MenuScreens>();
  // Some widgets depend on the mode, so the screens are measured once for a race and once for
  // combat.
  for (const char* mode : {"racelevel", "combatlevel"}) {
    PlayerPrefs::SetString("Race", mode);
    for (int s = 0; s < static_cast<int>(MenuScreen::Count); ++s) {
      // Opens each screen by its number instead of walking the flow, then lets frames run before
      // the sizes are read.
      screens.Open(static_cast<MenuScreen>(s));
      Frames();
      for (Selectable* widget : FindObjectsOfType<Selectable>()) {
        // Widgets hidden on this screen cannot be tapped and are left out.
        if (!widget->gameObject().activeInHierarchy()) continue;
        const glm::vec2 size = UiRectOf(widget->gameObject()).size();
        // The shorter side decides: a button 200 wide and 40 high would fail.
        EXPECT_GE(std::min(size.x, size.y), 48.0f) << mode << " screen " << s << ": " << widget->gameObject().name();
      }
    }
  }
}

}  // namespace
}  // namespace tf::test
