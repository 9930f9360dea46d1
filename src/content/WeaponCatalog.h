// data/weapons.json: the five weapons of the garage in weapon-index order
// (0 manual gun, 1 barrel gun, 2 automatic gun, 3 missile launcher, 4 guided
// launcher) with their prices, first-run ammunition, limits and display stats,
// and the one price of an ammunition pack.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

struct WeaponEntry {
  std::string id;  // the chosen-flag key: manualgun, barrelgun, autogun, launcher, Guidedlauncher
  std::string name;
  int price = 0;         // cash; the manual gun is always owned
  int firstRunAmmo = 0;  // rounds or missiles stored on the first run
  int ammoLimit = 0;     // most it can hold
  int packSize = 0;      // rounds added by one ammunition pack
  int damage = 0;        // display, %
  float fireRate = 0;    // display, s between shots
  float range = 0;       // display, m
};

struct WeaponCatalog {
  int ammoPackPrice = 0;  // cash, the same for every weapon
  std::vector<WeaponEntry> weapons;
};

WeaponCatalog ReadWeaponCatalog(const nlohmann::json& json, ContentErrors& errors);

}  // namespace tf
