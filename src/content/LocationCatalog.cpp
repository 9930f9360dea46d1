/*
 * Turns the parsed JSON into Location records, reading each nested object through its own
 * ObjectReader. Problems are added to the shared ContentErrors while reading goes on with fallback
 * values, so the returned catalog is complete only if no error was added. A location's place in
 * the array decides which fixed rules it has to meet.
 */
#include "content/LocationCatalog.h"

#include <cmath>

#include "content/ObjectReader.h"

namespace tf {
namespace {

// The position here is the location index. kNight and kRain point into this list, so they must
// follow any reordering.
constexpr const char* kIds[] = {"forest", "snow", "desert", "rain", "night"};
constexpr int kNight = 4, kRain = 3;

SurfaceLook ReadLook(ObjectReader r) {
  SurfaceLook look;
  look.colour = r.Colour("colour");
  look.pattern = r.Choice("pattern", {"noise", "gravel", "ripples", "speckle", "tracks", "rock"});
  r.RejectUnknown();
  return look;
}

Location ReadLocation(ObjectReader& r, int index) {
  Location l;
  l.id = r.Text("id");
  // An empty id has already been reported by Text, so only a wrong one is reported here.
  if (!l.id.empty() && l.id != kIds[index])
    r.errors().Add(r.PathOf("id"), std::string("location ") + std::to_string(index) + " is \"" + kIds[index] + "\"");
  l.name = r.Text("name");
  l.price = r.Int("price", 0, 10000000);
  if (index == 0 && l.price != 0)
    r.errors().Add(r.PathOf("price"), "the first location is granted on the first run and costs 0");
  ObjectReader sky = r.Object("sky");
  l.skyTop = sky.Colour("top");
  l.skyHorizon = sky.Colour("horizon");
  sky.RejectUnknown();
  ObjectReader sun = r.Object("sun");
  l.sunColour = sun.Colour("colour");
  l.sunElevation = sun.Number("elevation", -10, 90);
  l.sunAzimuth = sun.Number("azimuth", 0, 360);
  l.lightIntensity = sun.Number("intensity", 0, 2);
  // A missing intensity reads as 0, so it is reported here a second time.
  const double expected = index == kNight ? 0.25 : 0.8;
  if (std::abs(l.lightIntensity - expected) > 1e-6)
    sun.errors().Add(sun.PathOf("intensity"),
                     std::string("the sun light is ") +
                         (index == kNight ? "0.25 at night" : "0.8 outside the night location"));
  sun.RejectUnknown();
  l.ambient = r.Colour("ambient");
  ObjectReader fog = r.Object("fog");
  l.fogColour = fog.Colour("colour");
  l.fogStart = fog.Number("start", 0, 5000);
  l.fogEnd = fog.Number("end", 1, 10000);
  // The fallbacks are 0 and 1, so leaving out both adds no error here, but a start of 80 without
  // an end does (1 <= 80).
  if (l.fogEnd <= l.fogStart) fog.errors().Add(fog.PathOf("end"), "fog must end beyond where it starts");
  fog.RejectUnknown();
  l.ground = ReadLook(r.Object("ground"));
  l.road = ReadLook(r.Object("road"));
  l.mountain = ReadLook(r.Object("mountain"));
  l.mountainHeight = r.Number("mountainHeight", 0, 2000);
  for (ObjectReader& v : r.Objects("vegetation", 0)) {
    l.vegetation.push_back(
        {v.Choice("kind", {"pine", "broadleaf", "bush", "cactus", "deadtree", "grass"}), v.Number("density", 0, 50)});
    v.RejectUnknown();
  }
  ObjectReader rain = r.Object("rain");
  l.rain = rain.Flag("enabled");
  l.rainIntensity = rain.Number("intensity", 0, 1);
  if (l.rain != (index == kRain))
    rain.errors().Add(rain.PathOf("enabled"), "rain falls at the rain location and nowhere else");
  rain.RejectUnknown();
  r.RejectUnknown();
  return l;
}

}  // namespace

LocationCatalog ReadLocationCatalog(const nlohmann::json& json, ContentErrors& errors) {
  ObjectReader root(json, "", errors);
  LocationCatalog c;
  std::vector<ObjectReader> items = root.Objects("locations", 5);
  if (items.size() > 5) errors.Add("locations", "exactly five locations, has " + std::to_string(items.size()));
  // Objects reports fewer than five entries and the line above reports more; stopping at five
  // keeps the index inside kIds.
  for (size_t i = 0; i < items.size() && i < 5; ++i) c.locations.push_back(ReadLocation(items[i], static_cast<int>(i)));
  root.RejectUnknown();
  return c;
}

}  // namespace tf
