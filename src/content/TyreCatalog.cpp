/*
 * Reads the tyre designs from JSON into a catalogue, collecting problems in the error list instead
 * of stopping, so callers must check that list before relying on the result.
 */
#include "content/TyreCatalog.h"

#include "content/ObjectReader.h"

namespace tf {

TyreCatalog ReadTyreCatalog(const nlohmann::json& json, ContentErrors& errors) {
  ObjectReader root(json, "", errors);
  TyreCatalog c;
  // With two-digit indices, vehicle 1 with tyre 12 and vehicle 11 with tyre 2 would both join to
  // 112.
  std::vector<ObjectReader> items = root.Objects("tyres", 1);
  // Ownership keys join vehicle and tyre indices without a separator.
  if (items.size() > 9)
    errors.Add("tyres", "at most 9 designs (indices below 10), has " + std::to_string(items.size()));
  for (ObjectReader& r : items) {
    TyreDesign t;
    t.name = r.Text("name");
    t.price = r.Int("price", 0, 10000000);
    t.tread = r.Choice("tread", {"block", "rib", "chevron", "lug", "spike"});
    t.rubber = r.Colour("rubber");
    t.accent = r.Colour("accent");
    r.RejectUnknown();
    c.tyres.push_back(t);
  }
  if (!c.tyres.empty() && c.tyres[0].price != 0)
    errors.Add("tyres[0].price", "the first tyre is free for every vehicle");
  root.RejectUnknown();
  return c;
}

}  // namespace tf
