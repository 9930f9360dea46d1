// The weapons shop of the garage: five weapons previewed on the combat
// vehicle in view (model, muzzle spark, sound), their stats, buying a weapon
// with cash, choosing the one the combat truck carries (exactly one of the
// five stored flags is 1), and ammunition packs up to each weapon's limit.
// Every purchase is one store transaction. The ammunition checks read the
// stored count, never a copy loaded earlier.
#pragma once

#include <string>
#include <vector>

#include "menu/WeaponSpecification.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class GameObject;
class MainMenuManager;
class Text;
class VehicleShop;

class WeaponShop final : public Component {
 public:
  // Shows weapon w (0..4; others do nothing); pressing an owned weapon chooses it.
  void WeaponBtn(int Weapon);
  void WeaponActive();
  void UnLock_Weapon();
  void AmmoAdd();
  // First run only: the manual gun chosen, every weapon's first-run ammunition stored.
  void DefualtWeapon();
  void Checkweapon();
  void reFresh_Localization_weapon();
  Routine HideGunSpark(Ref<GameObject> spark);

  // Start-up: the five flags from the store. Flags that do not name exactly
  // one weapon (another program wrote them) fall back to the manual gun.
  void ReadWeaponFlags();
  // WeaponBtn for each chosen flag, in index order (start-up, vehicle steps).
  void ShowChosenWeapons();
  bool* WeaponFlag(int weapon);
  int StoredAmmo(int weapon) const;

  Ref<MainMenuManager> menu;
  Ref<VehicleShop> vehicles;
  std::vector<WeaponSpecification> weaponspecification;
  bool ManualGun = false;
  bool barrelselect = false;
  bool AutoGun = false;
  bool Launcherbool = false;
  bool GUIDEDLauncher = false;
  int Ammo_Price = 0;
  Ref<Text> weapon_Alert;
  std::vector<std::string> weapon_Alert_Localization_unlock;
  std::vector<std::string> weapon_Alert_Localization_extraAmmo;
  Ref<Text> Ammo_PriceTxt;
  Ref<GameObject> weaponselectbtn, ammoUpgradeBTN, UnLockBtn;
  std::vector<Ref<Text>> weaponprice;
  // [0] ammunition, [1] fire rate, [2] range, [3] damage, [4] name.
  std::vector<Ref<Text>> WeaponStats;

  static constexpr float kSparkSeconds = 0.6f;

 private:
  void ShowStats(int w);
  void ShowAmmo(int w);
  void PreviewOnVehicle(int w);
  void PlayPreviewSound();
  void ShowLocked(int w);
  void ShowChosen(int w);
  void MarkOwned(int w);
  void HideFramesAndTicks();
  void SetHint(const std::vector<std::string>& texts);
  WeaponSpecification* WeaponAt(int w);
};

}  // namespace tf
