/*
 * Turns the weapon catalog file into the shop's five records. Placeholders are set up first, and
 * only a catalog read without errors is copied over them.
 */
#include "menu/WeaponSpecification.h"

#include "content/ContentErrors.h"
#include "content/ContentFile.h"
#include "content/WeaponCatalog.h"

namespace tf {

WeaponSpecsResult LoadWeaponSpecifications(const std::filesystem::path& weaponsFile) {
  WeaponSpecsResult result;
  result.weapons.resize(kWeaponCount);
  // A failed read returns these defaults: weapons 1 to 4 locked at price -1 and no bullets
  // anywhere. Index 0 stays unlocked, so one weapon can still be carried.
  for (int i = 1; i < kWeaponCount; ++i) {
    result.weapons[static_cast<size_t>(i)].Weaponlock = true;
    result.weapons[static_cast<size_t>(i)].Price = -1;
  }
  ContentErrors errors(result.errors, weaponsFile.string());
  std::optional<nlohmann::json> json = ReadContentFile(weaponsFile, errors);
  if (!json) return result;
  WeaponCatalog catalog = ReadWeaponCatalog(*json, errors);
  // Half-read records would hand out ammunition nobody chose: all or nothing.
  if (errors.count() > 0) return result;
  for (int i = 0; i < kWeaponCount; ++i) {
    const WeaponEntry& entry = catalog.weapons[static_cast<size_t>(i)];
    WeaponSpecification& weapon = result.weapons[static_cast<size_t>(i)];
    // Weaponlock stays set for weapons 1 to 4 until the shop's Checkweapon finds them owned.
    weapon.Price = entry.price;
    weapon.bullets = entry.firstRunAmmo;
    weapon.Name = entry.name;
    weapon.Damage = entry.damage;
    weapon.FireRate = entry.fireRate;
    weapon.Firelength = entry.range;
    weapon.AmmoLimit = entry.ammoLimit;
    weapon.packSize = entry.packSize;
  }
  return result;
}

}  // namespace tf
