// Plants the location's vegetation and rocks beside the road of a built level:
// each kind at its density from data/locations.json (plants per 100 m²; half
// of it at the lowest graphics quality) in a band alongside the road, never
// on the road or its verges. Every
// plant is its own object whose renderer shares the kind's mesh and
// materials, so the renderer draws each kind in one instanced call, with a
// cheap far model. The band is what the camera can see from the road; ground
// farther off stays bare and the mountain backdrop closes the view.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "content/LocationCatalog.h"
#include "content/TerrainShaper.h"

namespace tf {

class Transform;

struct PlantingArea {
  const TerrainGrid* ground = nullptr;
  std::vector<glm::vec3> roadPath;  // world points along the road's centre line
  float roadEdge = 8;               // m from the centre line to the verge's outer edge
  unsigned seed = 1;
};

class VegetationPlanter {
 public:
  // Trees, cacti and dead trees stand up to this far beyond the verge.
  static constexpr float kTreeBand = 35.0f;  // m
  // Rocks when the location names none.
  static constexpr double kDefaultRockDensity = 0.15;

  // Plants under a "Vegetation" object below `parent`; returns how many.
  static int Plant(const Location& location, const PlantingArea& area, Transform& parent);
};

}  // namespace tf
