/*
 * Reads the ammunition price and the weapons, and checks each weapon against a fixed table by its
 * position. Problems are added to errors while reading goes on, so a returned entry can still
 * break a rule that was reported.
 */
#include "content/WeaponCatalog.h"

#include "content/ObjectReader.h"

namespace tf {
namespace {

struct FixedWeapon {
  const char* id;
  int packSize;  // fixed by the shop code
};

// The position is the weapon index, and data entry i must match row i. Swapping two weapons in the
// data reports both ids.
constexpr FixedWeapon kWeapons[] = {
    {"manualgun", 50}, {"barrelgun", 50}, {"autogun", 50}, {"launcher", 5}, {"Guidedlauncher", 5}};

}  // namespace

WeaponCatalog ReadWeaponCatalog(const nlohmann::json& json, ContentErrors& errors) {
  ObjectReader root(json, "", errors);
  WeaponCatalog c;
  c.ammoPackPrice = root.Int("ammoPackPrice", 1, 1000000);
  std::vector<ObjectReader> items = root.Objects("weapons", 5);
  if (items.size() > 5) errors.Add("weapons", "exactly five weapons, has " + std::to_string(items.size()));
  // Stops at five even if the data holds more, because i also indexes kWeapons.
  for (size_t i = 0; i < items.size() && i < 5; ++i) {
    ObjectReader& r = items[i];
    WeaponEntry w;
    w.id = r.Text("id");
    // An empty id gets no mismatch message.
    if (!w.id.empty() && w.id != kWeapons[i].id)
      errors.Add(r.PathOf("id"),
                 "weapon " + std::to_string(i) + " is \"" + kWeapons[i].id + "\", not \"" + w.id + "\"");
    w.name = r.Text("name");
    w.price = r.Int("price", 0, 10000000);
    if (i == 0 && w.price != 0) errors.Add(r.PathOf("price"), "the manual gun is always owned and costs 0");
    w.ammoLimit = r.Int("ammoLimit", 1, 100000);
    w.firstRunAmmo = r.Int("firstRunAmmo", 0, 100000);
    // Starting with exactly the limit is allowed.
    if (w.firstRunAmmo > w.ammoLimit) errors.Add(r.PathOf("firstRunAmmo"), "is above ammoLimit");
    w.packSize = r.Int("packSize", 1, 1000);
    if (w.packSize != kWeapons[i].packSize)
      errors.Add(r.PathOf("packSize"), "the shop adds " + std::to_string(kWeapons[i].packSize) + " per pack");
    w.damage = r.Int("damage", 0, 100);
    w.fireRate = static_cast<float>(r.Number("fireRate", 0.01, 10));
    w.range = static_cast<float>(r.Number("range", 1, 1000));
    r.RejectUnknown();
    c.weapons.push_back(w);
  }
  root.RejectUnknown();
  return c;
}

}  // namespace tf
