// One weapon of the garage as the weapons shop shows and stores it: its
// stored keys, its price and display stats, and the first-run ammunition.
// The five records are read from data/weapons.json in weapon-index order
// (0 manual gun, 1 barrel gun, 2 automatic gun, 3 missile launcher,
// 4 guided launcher); the key names live only here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tf {

struct WeaponSpecification {
  bool active = false;      // the chosen weapon, as the panel shows it
  bool Weaponlock = false;  // not owned yet; never set for the manual gun
  int Price = 0;
  int bullets = 0;  // held ammunition as last loaded; the first-run grant until then
  std::string Name;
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
// the records of a broken catalog stay at zero (no price, no ammunition).
WeaponSpecsResult LoadWeaponSpecifications(const std::filesystem::path& weaponsFile);

}  // namespace tf
