// One weapon of the garage as the weapons shop shows and stores it: its
// stored keys, its price and display stats, the first-run ammunition, and
// the widgets of its button in the shop (set by the scene).
// The five records are read from data/weapons.json in weapon-index order
// (0 manual gun, 1 barrel gun, 2 automatic gun, 3 missile launcher,
// 4 guided launcher); the key names live only here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace tf {

class GameObject;
class Image;
class Text;

struct WeaponSpecification {
  bool active = false;      // the chosen weapon, as the panel shows it
  bool Weaponlock = false;  // not owned yet; never set for the manual gun
  int Price = 0;            // below 0: not for sale (a broken catalog)
  int bullets = 0;          // held ammunition as last loaded; the first-run grant until then
  std::string Name;
  std::vector<std::string> Name_localization;  // per language index
  int packSize = 0;                            // rounds or missiles one ammunition pack adds
  Ref<GameObject> _lock;
  Ref<GameObject> selectedTick;
  Ref<Image> selectedicon;  // frame of the weapon in view: green owned, red locked
  Ref<Text> Info;
  int Damage = 0;
  float FireRate = 0;
  float Firelength = 0;
  int AmmoLimit = 0;
};

inline constexpr int kWeaponCount = 5;
// The chosen-weapon flag key and the ammunition key of each weapon index.
inline constexpr const char* kWeaponFlagKeys[kWeaponCount] = {"manualgun", "barrelgun", "autogun", "launcher",
                                                              "Guidedlauncher"};
inline constexpr const char* kWeaponAmmoKeys[kWeaponCount] = {"manualgunBullets", "barrelGunBullets", "autogunBullets",
                                                              "missiles", "Guidedmissiles"};

struct WeaponSpecsResult {
  std::vector<WeaponSpecification> weapons;  // always kWeaponCount records
  std::vector<std::string> errors;           // "file: field: message" lines
};

// Reads the weapon catalog; problems are reported with file and field, and
// a broken catalog hands out no ammunition and sells no weapon.
WeaponSpecsResult LoadWeaponSpecifications(const std::filesystem::path& weaponsFile);

}  // namespace tf
