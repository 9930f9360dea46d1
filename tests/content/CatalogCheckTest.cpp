/*
 * Checks the content readers against the shipped JSON files and against damaged copies of them.
 * Each test loads a file, runs the matching reader and looks at the list of error messages: it
 * must be empty for the file as shipped, and must name the file, the field and the reason once
 * something is broken. The damage is described in a table of small edits, so a new rule in a
 * reader needs only a new row here.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "ContentFixtures.h"
#include "content/ContentErrors.h"
#include "content/LocationCatalog.h"
#include "content/TyreCatalog.h"
#include "content/VehicleCatalog.h"
#include "content/WeaponCatalog.h"

namespace tf::testing {
namespace {

using nlohmann::json;

// The build supplies the directory. A file that is missing or not valid JSON makes parse throw,
// which fails the test that asked for it.
json LoadShipped(const std::string& name) {
  std::ifstream in(std::string(TRAILFIRE_DATA_DIR) + "/" + name);
  return json::parse(in);
}

// The name picks the reader and also starts every message, as in "data/tyres.json". It must be one
// of these four: no other name reaches a reader, and the list would come back empty.
std::vector<std::string> CheckCatalog(const std::string& name, const json& j) {
  std::vector<std::string> out;
  ContentErrors errors(out, "data/" + name);
  if (name == "vehicles.json") ReadVehicleCatalog(j, errors);
  if (name == "weapons.json") ReadWeaponCatalog(j, errors);
  if (name == "tyres.json") ReadTyreCatalog(j, errors);
  if (name == "locations.json") ReadLocationCatalog(j, errors);
  return out;
}

// One way to damage a catalog and the message it must cause. `breakIt` edits the parsed JSON in
// memory, so the shipped file stays as it is. `field` is the start of the message, from the file
// to the colon after the field, and `fragment` is a piece of the reason.
struct BrokenCatalog {
  const char* file;
  std::function<void(json&)> breakIt;
  const char* field;
  const char* fragment;
};

// The edits go by position, so they depend on the order and number of entries in the shipped
// files. Setting race[2].stats.topSpeed to 1.5, for example, must be reported at exactly that path
// as outside [0, 1]. Rows about too many entries append copies until the list is one over its
// limit, 11 for 10 vehicles and 10 for 9 tyres, however many are shipped. Keys need care:
// operator[] on a mutable json adds a missing key, so a misspelt one would add a field and leave
// the intended one untouched.
const BrokenCatalog kBrokenCatalogs[] = {
    {"vehicles.json",
     [](json& j) {
       while (j["race"].size() < 11) j["race"].push_back(j["race"][1]);
     },
     "data/vehicles.json: race:", "at most 10 vehicles"},
    {"vehicles.json", [](json& j) { j["race"][0]["price"] = 100; },
     "data/vehicles.json: race[0].price:", "vehicle 0 is owned from the first run"},
    {"vehicles.json", [](json& j) { j["race"][2]["stats"]["topSpeed"] = 1.5; },
     "data/vehicles.json: race[2].stats.topSpeed:", "value 1.5 outside [0, 1]"},
    {"vehicles.json", [](json& j) { j["combat"][3]["price"] = -50; },
     "data/vehicles.json: combat[3].price:", "value -50 outside"},
    {"vehicles.json", [](json& j) { j["race"][4]["bars"]["handling"] = -0.1; },
     "data/vehicles.json: race[4].bars.handling:", "outside [0, 1]"},
    {"vehicles.json", [](json& j) { j["race"][1].erase("bars"); }, "data/vehicles.json: race[1].bars:", ""},
    {"weapons.json", [](json& j) { j["weapons"][2]["price"] = -1; },
     "data/weapons.json: weapons[2].price:", "value -1 outside"},
    {"weapons.json", [](json& j) { j["ammoPackPrice"] = -250; },
     "data/weapons.json: ammoPackPrice:", "value -250 outside"},
    {"tyres.json", [](json& j) { j["tyres"][3]["price"] = -800; },
     "data/tyres.json: tyres[3].price:", "value -800 outside"},
    {"locations.json", [](json& j) { j["locations"][2]["price"] = -4000; },
     "data/locations.json: locations[2].price:", "value -4000 outside"},
    {"vehicles.json",
     [](json& j) {
       // The braced numbers become a JSON array of three, one short of the minimum. The message
       // names the array as a whole, not an element.
       j["raceOpponents"][0]["torqueSpeed"] = {1000, 1200, 1400};
     },
     "data/vehicles.json: raceOpponents[0].torqueSpeed:", "needs at least 4 entries, has 3"},
    {"vehicles.json", [](json& j) { j["combatOpponents"][2]["topspeed"] = {120}; },
     "data/vehicles.json: combatOpponents[2].topspeed:", "needs at least 2 entries, has 1"},
    {"vehicles.json",
     [](json& j) {
       // The second speed is lower than the first, and the path points at index 1, the entry that
       // falls.
       j["raceOpponents"][1]["topspeed"] = {120, 100};
     },
     "data/vehicles.json: raceOpponents[1].topspeed[1]:", "tiers must not fall"},
    {"vehicles.json", [](json& j) { j["combatOpponents"][1]["Carnumber"] = j["combatOpponents"][0]["Carnumber"]; },
     "data/vehicles.json: combatOpponents[1].Carnumber:", "must differ"},
    {"vehicles.json", [](json& j) { j["combat"][1]["model"]["wheels"] = 5; },
     "data/vehicles.json: combat[1].model.wheels:", "4 or 6 wheels"},
    {"weapons.json", [](json& j) { std::swap(j["weapons"][1], j["weapons"][2]); },
     "data/weapons.json: weapons[1].id:", "weapon 1 is \"barrelgun\""},
    {"weapons.json", [](json& j) { j["weapons"][3]["packSize"] = 10; },
     "data/weapons.json: weapons[3].packSize:", "the shop adds 5 per pack"},
    {"weapons.json", [](json& j) { j["weapons"][0]["price"] = 10; },
     "data/weapons.json: weapons[0].price:", "always owned"},
    {"weapons.json", [](json& j) { j["weapons"][2]["firstRunAmmo"] = 9999; },
     "data/weapons.json: weapons[2].firstRunAmmo:", "above ammoLimit"},
    {"weapons.json", [](json& j) { j["weapons"].erase(4); },
     "data/weapons.json: weapons:", "needs at least 5 entries, has 4"},
    {"tyres.json",
     [](json& j) {
       while (j["tyres"].size() < 10) j["tyres"].push_back(j["tyres"][1]);
     },
     "data/tyres.json: tyres:", "at most 9 designs"},
    {"tyres.json", [](json& j) { j["tyres"][0]["price"] = 5; },
     "data/tyres.json: tyres[0].price:", "the first tyre is free"},
    {"locations.json", [](json& j) { j["locations"][4]["sun"]["intensity"] = 0.8; },
     "data/locations.json: locations[4].sun.intensity:", "0.25 at night"},
    {"locations.json", [](json& j) { j["locations"][2]["rain"]["enabled"] = true; },
     "data/locations.json: locations[2].rain.enabled:", "rain falls at the rain location"},
    {"locations.json", [](json& j) { std::swap(j["locations"][0], j["locations"][1]); },
     "data/locations.json: locations[0].id:", "location 0 is \"forest\""},
    {"locations.json", [](json& j) { j["locations"][1]["fog"]["end"] = 10; },
     "data/locations.json: locations[1].fog.end:", "beyond where it starts"},
};

TEST(CatalogCheck, ShippedCatalogsAreValid) {
  for (const char* name : {"vehicles.json", "weapons.json", "tyres.json", "locations.json"}) {
    // The broken rows rely on this result: they start from the same files, so an error found there
    // can be put down to the edit.
    const std::vector<std::string> errors = CheckCatalog(name, LoadShipped(name));
    EXPECT_TRUE(errors.empty()) << name << ":\n" << Joined(errors);
  }
}

TEST(CatalogCheck, EachBrokenCatalogNamesFileAndField) {
  for (const BrokenCatalog& c : kBrokenCatalogs) {
    // Loaded afresh for each row, so that no edit carries over into the next one.
    json j = LoadShipped(c.file);
    c.breakIt(j);
    const std::vector<std::string> errors = CheckCatalog(c.file, j);
    // Not fatal, so one run reports every row that fails, each with the full list of messages it
    // got.
    EXPECT_TRUE(HasError(errors, c.field, c.fragment))
        << "expected \"" << c.field << " ..." << c.fragment << "\", got:\n"
        << Joined(errors);
  }
}

}  // namespace
}  // namespace tf::testing
