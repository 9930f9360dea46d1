// The garage's two vehicle line-ups on the display ramp: stepping through a
// line-up one vehicle at a time (no wrap), the stat bars, price and the buy
// or play button of the vehicle in view, buying it with cash (one store
// transaction), the not-enough-cash notice with its rewarded-ad grant of the
// vehicle in view, and storing the chosen vehicle for the level scene.
// Ownership lives only in the stored "car" + i / "combatcar" + i keys.
#pragma once

#include <vector>

#include "menu/PlayerPro.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class Image;
class MainMenuManager;
class Text;
class TyreShop;
class WeaponShop;

class VehicleShop final : public Component {
 public:
  // The frame step's part: grants a vehicle the ad manager has paid out.
  void Update() override;

  void SelectNextCar();
  void SelectBackCar();
  void NextCombatCar();
  void BackComabatCar();
  void RaceCarDetails();
  void CombatCarDetails();
  // The race ownership view without the bars.
  void checkRaceCarLock();
  void RaceBuybtnClick();
  void CombatBuybtnClick();
  void UnlockCarWithAd();
  void HideCashalert();
  void UnlockWithAdGiveReward();
  void CarSelected();
  void CombatCarSelected();
  // Clears the level's mud from every race vehicle's shared materials.
  void SetTruckMat();
  void CarShield();

  Ref<MainMenuManager> menu;
  Ref<TyreShop> tyres;
  Ref<WeaponShop> weapons;
  std::vector<PlayerPro> playerDetails;
  std::vector<CombatPlayerPro> combatPlayerPro;
  Ref<Text> pricetxt;
  Ref<Text> carName;  // the name of the vehicle in view
  Ref<GameObject> raceplayBtn, raceBuyBtn, raceCarPriceimg;
  Ref<GameObject> combatplayBtn, combatcarBuyBtn, lockimg;
  Ref<GameObject> carRepair, TyreUpgrade_Btn, weapon;
  Ref<Image> topSpeed, Acc, Handle, Braking;
  // Which line-up a rewarded ad pays out to; set by the last failed purchase.
  bool racemodeReward = false;
  bool combatModeReward = false;

 private:
  void ShowBars(const std::vector<float>& values);
  void StepRaceCar(int step);
  void StepCombatCar(int step);
  void MarkLineUpOwned(const char* prefix, size_t count, const char* allKey);
  struct LineUp {
    const char* prefix;  // "car" / "combatcar" + index: owned
    size_t count;
    const char* allKey;  // "AllRaceCars" / "Allcombatcars"
    bool race;
  };
  // Pays for vehicle `car`; when cash is short, shows the notice and arms
  // the rewarded grant for this line-up.
  bool BuyVehicle(const LineUp& lineUp, int car, int price);
};

}  // namespace tf
