// data/locations.json: the five locations in location-index order (forest,
// snow, desert, rain, night) with everything the scenery needs: sky, sun,
// ambient light, fog, the looks of ground, road and mountains, vegetation and
// rain, and the garage price of the location.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

struct SurfaceLook {
  glm::vec3 colour{0.5f};
  std::string pattern;  // texture generator pattern: "noise", "gravel", "ripples", "speckle", "tracks"
};

struct Vegetation {
  std::string kind;    // "pine", "broadleaf", "bush", "cactus", "deadtree", "grass"
  double density = 0;  // plants per 100 m²
};

struct Location {
  std::string id;
  std::string name;
  int price = 0;
  glm::vec3 skyTop{0.3f}, skyHorizon{0.7f};
  glm::vec3 sunColour{1.0f};
  double sunElevation = 45, sunAzimuth = 0;  // degrees
  double lightIntensity = 0.8;               // sun light: 0.25 at night, 0.8 elsewhere
  glm::vec3 ambient{0.4f};
  glm::vec3 fogColour{0.7f};
  double fogStart = 80, fogEnd = 400;  // m
  SurfaceLook ground, road, mountain;
  double mountainHeight = 120;  // m
  std::vector<Vegetation> vegetation;
  bool rain = false;
  double rainIntensity = 0;  // 0..1, before the device-class scaling
};

struct LocationCatalog {
  std::vector<Location> locations;
};

LocationCatalog ReadLocationCatalog(const nlohmann::json& json, ContentErrors& errors);

}  // namespace tf
