/*
 * Shows the garage's vehicles, sells them and grants them for ads. The menu manager's raceCar and
 * combatCar say which vehicle is in view; the step methods move them, and the detail methods
 * redraw stats, price and buttons from them and the stored ownership. A purchase that fails sets a
 * flag for its line-up and opens the cash alert. UnlockCarWithAd then stores an ad request, and
 * Update hands a stored reward to UnlockWithAdGiveReward, which grants according to that flag.
 */
#include "menu/VehicleShop.h"

#include <string>

#include "gameplay/CustomAnalytics.h"
#include "menu/GaragePurchase.h"
#include "menu/MainMenuManager.h"
#include "menu/TyreShop.h"
#include "menu/WeaponShop.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Only the exact string "unlock" means owned. The keys for a whole line-up hold "unlocked"
// instead, so the two words must not be mixed up.
bool Owned(const char* prefix, int index) { return PlayerPrefs::GetString(PrefKey(prefix, index)) == "unlock"; }

}  // namespace

void VehicleShop::Update() {
  if (PlayerPrefs::GetInt("GiveUnlockCarReward") != 1) return;
  {
    // The reward flags are cleared together before the grant, so one reward isn't handed out again
    // on the next frame.
    PrefsTransaction handOver;
    PlayerPrefs::SetInt("GiveUnlockCarReward", 0);
    PlayerPrefs::SetInt("AdCarUnlockReward", 0);
  }
  UnlockWithAdGiveReward();
}

void VehicleShop::StepRaceCar(int step) {
  const int next = menu->raceCar + step;
  // The line-up doesn't wrap round: with five vehicles, a step forward from index 4 gives 5 and
  // changes nothing.
  if (next < 0 || next >= static_cast<int>(playerDetails.size())) return;
  Show(playerDetails[static_cast<size_t>(menu->raceCar)].playerObject, false);
  // Must be set before the tyre check, which builds its panel from this index and would otherwise
  // refresh the previous vehicle.
  menu->raceCar = next;
  if (tyres) tyres->lockerStatusCheck();
  Show(playerDetails[static_cast<size_t>(next)].playerObject, true);
  // Once the whole line-up is unlocked, each vehicle gets its own key as it comes into view. This
  // has to precede RaceCarDetails, which looks at that key alone.
  if (PlayerPrefs::GetString("AllRaceCars") == "unlocked") PlayerPrefs::SetString(PrefKey("car", next), "unlock");
  RaceCarDetails();
}

void VehicleShop::StepCombatCar(int step) {
  const int next = menu->combatCar + step;
  if (next < 0 || next >= static_cast<int>(combatPlayerPro.size())) return;
  Show(combatPlayerPro[static_cast<size_t>(menu->combatCar)].playerObject, false);
  // As with race cars, the index moves first because the tyre panel, the details and the weapon
  // display follow it.
  menu->combatCar = next;
  if (tyres) tyres->locker_CombatTyrCheck();
  Show(combatPlayerPro[static_cast<size_t>(next)].playerObject, true);
  if (PlayerPrefs::GetString("Allcombatcars") == "unlocked")
    PlayerPrefs::SetString(PrefKey("combatcar", next), "unlock");
  CombatCarDetails();
  // The chosen weapon's model moves onto the new vehicle.
  if (weapons) weapons->ShowChosenWeapons();
}

void VehicleShop::SelectNextCar() { StepRaceCar(1); }
void VehicleShop::SelectBackCar() { StepRaceCar(-1); }
void VehicleShop::NextCombatCar() { StepCombatCar(1); }
void VehicleShop::BackComabatCar() { StepCombatCar(-1); }

void VehicleShop::ShowBars(const std::vector<float>& values) {
  // The bar order matches PlayerValue: top speed, acceleration, handling, braking. A vehicle with
  // fewer values gets empty bars for the rest instead of the previous vehicle's.
  Image* bars[] = {topSpeed.get(), Acc.get(), Handle.get(), Braking.get()};
  for (size_t i = 0; i < 4; ++i)
    if (bars[i]) bars[i]->fillAmount = i < values.size() ? values[i] : 0.0f;
}

void VehicleShop::RaceCarDetails() {
  if (menu->raceCar >= static_cast<int>(playerDetails.size())) return;
  ShowBars(playerDetails[static_cast<size_t>(menu->raceCar)].PlayerValue);
  SetLabel(carName, playerDetails[static_cast<size_t>(menu->raceCar)].Name);
  checkRaceCarLock();
  const bool owned = Owned("car", menu->raceCar);
  // checkRaceCarLock can only hide this button, so showing it for an owned vehicle is done here.
  Show(TyreUpgrade_Btn, owned);
  if (!owned) Show(carRepair, false);
}

void VehicleShop::checkRaceCarLock() {
  if (menu->raceCar >= static_cast<int>(playerDetails.size())) return;
  const bool owned = Owned("car", menu->raceCar);
  Show(raceplayBtn, owned);
  Show(raceBuyBtn, !owned);
  Show(raceCarPriceimg, !owned);
  SetLabel(pricetxt, owned ? "" : std::to_string(playerDetails[static_cast<size_t>(menu->raceCar)].price));
  if (!owned) Show(TyreUpgrade_Btn, false);
}

void VehicleShop::CombatCarDetails() {
  if (menu->combatCar >= static_cast<int>(combatPlayerPro.size())) return;
  const CombatPlayerPro& car = combatPlayerPro[static_cast<size_t>(menu->combatCar)];
  ShowBars(car.PlayerValue);
  SetLabel(carName, car.Name);
  const bool owned = Owned("combatcar", menu->combatCar);
  Show(combatplayBtn, owned);
  Show(combatcarBuyBtn, !owned);
  // The price tag, price text and name label are the ones the race line-up uses too, so each
  // line-up has to set them again when it is shown.
  Show(raceCarPriceimg, !owned);
  SetLabel(pricetxt, owned ? "" : std::to_string(car.price));
  Show(weapon, owned);
  if (owned) {
    Show(lockimg, false);
    // Closes an alert left from a failed purchase once the vehicle in view is owned.
    Show(menu->cashAlert, false);
  } else {
    Show(carRepair, false);
  }
}

void VehicleShop::MarkLineUpOwned(const char* prefix, size_t count, const char* allKey) {
  // Starts at 1, so vehicle 0 is not asked about: in a line-up of four, owning 1, 2 and 3 is
  // enough to set the key.
  for (size_t i = 1; i < count; ++i)
    if (!Owned(prefix, static_cast<int>(i))) return;
  PlayerPrefs::SetString(allKey, "unlocked");
}

bool VehicleShop::BuyVehicle(const LineUp& lineUp, int car, int price) {
  const bool bought = PayFromCash(price, std::string(lineUp.prefix) + std::to_string(car), [&] {
    PlayerPrefs::SetString(PrefKey(lineUp.prefix, car), "unlock");
    // Runs after the unlock is written because it reads ownership back from the store; the other
    // way round, the last missing vehicle would still count as locked.
    MarkLineUpOwned(lineUp.prefix, lineUp.count, lineUp.allKey);
  });
  if (bought) {
    menu->ShowCash();
    return true;
  }
  // A rewarded ad would now grant a vehicle of this line-up.
  menu->ShowCashAlert(true);
  // Exactly one of the two flags ends up set, so the latest failed purchase decides which line-up
  // the ad reward goes to.
  racemodeReward = lineUp.race;
  combatModeReward = !lineUp.race;
  return false;
}

void VehicleShop::RaceBuybtnClick() {
  if (menu->raceCar >= static_cast<int>(playerDetails.size())) return;
  const LineUp race{"car", playerDetails.size(), "AllRaceCars", true};
  if (BuyVehicle(race, menu->raceCar, playerDetails[static_cast<size_t>(menu->raceCar)].price)) RaceCarDetails();
}

void VehicleShop::CombatBuybtnClick() {
  if (menu->combatCar >= static_cast<int>(combatPlayerPro.size())) return;
  const LineUp combat{"combatcar", combatPlayerPro.size(), "Allcombatcars", false};
  if (BuyVehicle(combat, menu->combatCar, combatPlayerPro[static_cast<size_t>(menu->combatCar)].price))
    CombatCarDetails();
}

void VehicleShop::UnlockCarWithAd() {
  {
    PrefsTransaction request;
    // Two flags go out together: one says the reward is for a vehicle, the other asks for a
    // rewarded ad.
    PlayerPrefs::SetInt("AdCarUnlockReward", 1);
    PlayerPrefs::SetInt("RewardAdCallDB", 1);
  }
  Show(menu->cashAlert, false);
}

void VehicleShop::HideCashalert() { Show(menu->cashAlert, false); }

// The vehicle in view when the reward arrives is the one granted.
void VehicleShop::UnlockWithAdGiveReward() {
  // The flag is used up by the grant; with neither flag set, a reward changes nothing here. Price
  // and balance play no part, since the unlock key is written directly.
  if (racemodeReward) {
    racemodeReward = false;
    menu->ShowCash();
    PlayerPrefs::SetString(PrefKey("car", menu->raceCar), "unlock");
    RaceCarDetails();
  } else if (combatModeReward) {
    combatModeReward = false;
    menu->ShowCash();
    PlayerPrefs::SetString(PrefKey("combatcar", menu->combatCar), "unlock");
    CombatCarDetails();
  }
}

void VehicleShop::CarSelected() {
  PlayerPrefs::SetInt("selectedRaceCar", menu->raceCar);
  CustomAnalytics::eventMessage("Racecar_click");
}

void VehicleShop::CombatCarSelected() {
  CustomAnalytics::eventMessage("combatcar_click");
  PlayerPrefs::SetInt("selectedCombatCar", menu->combatCar);
}

void VehicleShop::SetTruckMat() {
  for (const PlayerPro& car : playerDetails) {
    // Takes the decal off both race materials. They are shared with the level's truck, so it
    // disappears there as well; combat vehicles are left alone.
    if (car.Truck) car.Truck->SetTexture("_DecalTex", nullptr);
    if (car.tyre) car.tyre->SetTexture("_DecalTex", nullptr);
  }
}

void VehicleShop::CarShield() {
  // Only the model of the vehicle in view is shown, while the stored shield key is set even if the
  // index lies past the list.
  if (menu->combatCar < static_cast<int>(combatPlayerPro.size()))
    Show(combatPlayerPro[static_cast<size_t>(menu->combatCar)].shield, true);
  PlayerPrefs::SetInt("shield", 1);
}

}  // namespace tf
