// The garage's tyre shop: every vehicle of both line-ups owns its own set of
// tyre designs (the first one free), previewed on the vehicle's tyre
// material, bought with cash (one store transaction) and chosen per vehicle.
// The material is shared with the level's truck, so whatever it wears when
// the level loads rides into the level: leaving the shop puts the chosen
// design back (Set_Selected_RaceTyre_tex), so a previewed, unbought design
// never does. Race vehicles serve race and stunt levels, combat vehicles
// combat levels; "Race" says which line-up the buy button acts on.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class MainMenuManager;
class Material;
class Text;
class Texture;
class VehicleShop;

class TyreShop final : public Component {
 public:
  // Start-up, once per install: design 0 of every vehicle owned and chosen.
  void firstTyreUnLock();
  void firstTyreUnLockCombatCars();
  // Panel refresh for the vehicle in view, its chosen design put on it.
  void lockerStatusCheck();
  void locker_CombatTyrCheck();
  // Tyre buttons: preview design `mat`; an owned one becomes the chosen one.
  void ChangeTyreMat(int mat);
  void Change_Combat_TyreMat(int mat);
  void UnLockRaceTyre();
  void Set_Selected_RaceTyre_tex();
  // Start-up: every vehicle's material wears its chosen design, the
  // showcase's and those not in view too.
  void PutOnChosenTyres();

  Ref<MainMenuManager> menu;
  Ref<VehicleShop> vehicles;
  int Raceselected_lockTyre = 0;
  std::vector<std::shared_ptr<Texture>> RaceModeTyreTex;
  std::vector<int> TyrePrice;
  std::vector<Ref<GameObject>> TyreLock, TyreSelectedTic;
  Ref<Text> price;
  Ref<GameObject> TyreUnlockBtn;
  std::vector<Ref<GameObject>> combat_TyreLock, combat_TyreSelectedTic;
  Ref<GameObject> combat_TyreUnlockBtn;
  Ref<Text> tyreprice;

 private:
  // One of the two panels: the race one or the combat one.
  struct Panel {
    const char* ownedPrefix;   // "Player" / "Playercombat" + vehicle + tyre
    const char* chosenPrefix;  // "PlayerLastSelectedTyre" / "LastSelectedcombatTyre" + vehicle
    int vehicle;
    Material* material;
    std::vector<Ref<GameObject>>& locks;
    std::vector<Ref<GameObject>>& ticks;
    Ref<GameObject>& buyButton;
    Ref<Text>& priceLabel;
  };
  Panel RacePanel();
  Panel CombatPanel();
  bool RaceLineUp() const;
  void GrantFirstTyres(const char* marker, const Panel& panel, size_t vehicleCount);
  void Refresh(const Panel& panel);
  void Preview(const Panel& panel, int tyre);
  void Buy(const Panel& panel);
  void ShowTick(const Panel& panel, int tyre);
  void PutOn(Material* material, int tyre);
  void PlayTyreSound();
};

}  // namespace tf
