/*
 * Turns the vehicle JSON into player line-ups and computer opponents, range-checking values on the
 * way. All readers report into one ContentErrors list and reading goes on after a failed check, so
 * one run can show several problems. A vehicle is kept even when a check here rejects it, so the
 * caller has to look at the errors before using the catalogue.
 */
#include "content/VehicleCatalog.h"

#include <set>

#include "content/ObjectReader.h"

namespace tf {
namespace {

// Ownership keys join the vehicle and tyre indices without a separator.
constexpr size_t kMaxLineUp = 10;

// Reads two objects inside the vehicle's own reader and leaves that reader's RejectUnknown to the
// caller, which may still have keys to read.
VehicleLooks ReadLooks(ObjectReader& r) {
  VehicleLooks looks;
  ObjectReader c = r.Object("colours");
  looks.body = c.Colour("body");
  looks.trim = c.Colour("trim");
  // Comes after the last read, here and below, because a key counts as known once it has been
  // asked for.
  c.RejectUnknown();
  ObjectReader m = r.Object("model");
  looks.model = m.Choice("body", {"pickup", "hauler", "monster", "buggy", "van"});
  looks.wheels = m.Int("wheels", 4, 6);
  // The range 4 to 6 lets 5 through, so it is refused separately.
  if (looks.wheels == 5) m.errors().Add(m.PathOf("wheels"), "a truck has 4 or 6 wheels");
  m.RejectUnknown();
  return looks;
}

std::vector<PlayerVehicle> ReadLineUp(ObjectReader& root, const char* key) {
  std::vector<PlayerVehicle> out;
  std::vector<ObjectReader> items = root.Objects(key, 1);
  // With two-digit vehicle indices, vehicle 1 with tyre 11 and vehicle 11 with tyre 1 would both
  // give "111". Ten vehicles keep the index to one digit, 0 to 9.
  if (items.size() > kMaxLineUp)
    root.errors().Add(root.PathOf(key),
                      "at most " + std::to_string(kMaxLineUp) +
                          " vehicles (stored keys join vehicle and tyre indices without a separator)");
  for (ObjectReader& r : items) {
    PlayerVehicle v;
    v.name = r.Text("name");
    v.price = r.Int("price", 0, 10000000);
    ObjectReader t = r.Object("tuning");
    v.mass = static_cast<float>(t.Number("mass", 800, 8000));
    v.engineTorque = static_cast<float>(t.Number("engineTorque", 200, 10000));
    v.maxspeed = static_cast<float>(t.Number("maxspeed", 40, 250));
    v.tyreGrip = static_cast<float>(t.Number("tyreGrip", 0.5, 1.6));
    v.cameraDistance = static_cast<float>(t.Number("cameraDistance", 3, 20));
    t.RejectUnknown();
    ObjectReader s = r.Object("stats");
    v.topSpeed = static_cast<float>(s.Number("topSpeed", 0, 1));
    v.acceleration = static_cast<float>(s.Number("acceleration", 0, 1));
    v.handling = static_cast<float>(s.Number("handling", 0, 1));
    v.braking = static_cast<float>(s.Number("braking", 0, 1));
    s.RejectUnknown();
    ObjectReader b = r.Object("bars");
    // The order of this list fixes the meaning of each index in bars: bars[2] is handling.
    for (const char* bar : {"topSpeed", "acceleration", "handling", "braking"})
      v.bars.push_back(static_cast<float>(b.Number(bar, 0, 1)));
    b.RejectUnknown();
    v.looks = ReadLooks(r);
    r.RejectUnknown();
    out.push_back(v);
  }
  // Only vehicle 0 must be free; a price of 0 further down the list is accepted.
  if (!out.empty() && out[0].price != 0)
    root.errors().Add(root.PathOf(key) + "[0].price", "vehicle 0 is owned from the first run and costs 0");
  return out;
}

// Compares each tier with the one before it. Equal tiers pass; 300, 500, 400 is reported at index
// 2.
void CheckRising(ObjectReader& r, const char* key, const std::vector<float>& tiers) {
  for (size_t i = 1; i < tiers.size(); ++i)
    if (tiers[i] < tiers[i - 1])
      r.errors().Add(r.PathOf(key) + "[" + std::to_string(i) + "]", "tiers must not fall as levels get harder");
}

std::vector<OpponentVehicle> ReadOpponents(ObjectReader& root, const char* key, bool combat) {
  std::vector<OpponentVehicle> out;
  std::set<int> numbers;
  for (ObjectReader& r : root.Objects(key, 1)) {
    OpponentVehicle v;
    v.name = r.Text("name");
    if (combat) {
      v.carNumber = r.Int("Carnumber", 0, 1000);
      // insert tells whether the number was new, so of two equal numbers the later opponent gets
      // the error.
      if (!numbers.insert(v.carNumber).second)
        r.errors().Add(r.PathOf("Carnumber"), "must differ from every other opponent's");
    }
    for (double t : r.Numbers("torqueSpeed", 4, 200, 10000)) v.torqueSpeed.push_back(static_cast<float>(t));
    for (double s : r.Numbers("topspeed", 2, 40, 250)) v.topspeed.push_back(static_cast<float>(s));
    CheckRising(r, "torqueSpeed", v.torqueSpeed);
    CheckRising(r, "topspeed", v.topspeed);
    v.looks = ReadLooks(r);
    // For race opponents Carnumber was never read, so one in the data is reported here as unknown.
    r.RejectUnknown();
    out.push_back(v);
  }
  return out;
}

}  // namespace

VehicleCatalog ReadVehicleCatalog(const nlohmann::json& json, ContentErrors& errors) {
  ObjectReader root(json, "", errors);
  VehicleCatalog c;
  c.race = ReadLineUp(root, "race");
  c.combat = ReadLineUp(root, "combat");
  c.raceOpponents = ReadOpponents(root, "raceOpponents", false);
  c.combatOpponents = ReadOpponents(root, "combatOpponents", true);
  root.RejectUnknown();
  return c;
}

}  // namespace tf
