// The render side of a location: its sky material and the materials of its
// ground, road, mountains and rain puddles, made from data/locations.json.
// Each call makes fresh materials (cheap); their textures are shared.
#pragma once

#include <memory>
#include <string>

#include "content/LocationCatalog.h"
#include "platform/render/Material.h"

namespace tf {

struct LocationLook {
  std::shared_ptr<Material> sky, ground, road, mountain, puddle;
};

class LocationLooks {
 public:
  // roadSurface is the level's tyre surface ("road" paves it with asphalt).
  static LocationLook Make(const Location& location, const std::string& roadSurface = "");
  static std::shared_ptr<Material> Sky(const Location& location);
  // How many metres of road one repeat of the road picture covers.
  static constexpr float kRoadRepeat = 8.0f;
};

}  // namespace tf
