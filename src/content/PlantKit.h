// The low-poly models of the scenery beside the road: pines (with snow on
// them in snow), broadleaf trees, bushes, cacti, dead trees, grass tufts and
// rocks, each with a cheap far model, and materials in the location's colours
// (dark ones at night). Meshes are made once and shared by every level;
// materials once per kit, so every plant of a kind in a level is drawn in one
// instanced call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/LocationCatalog.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace tf {

struct PlantModel {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Mesh> far;  // drawn beyond farDistance; an empty mesh hides the plant there
  float farDistance = 0;
  std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
  float minScale = 0.8f, maxScale = 1.3f;
  int plantsPerModel = 1;  // a clump of grass tufts or bushes counts as several plants
};

class PlantKit {
 public:
  explicit PlantKit(const Location& location);
  // "pine", "broadleaf", "bush", "cactus", "deadtree", "grass" or "rock";
  // null for a kind it does not know.
  const PlantModel* Model(const std::string& kind) const;

 private:
  std::vector<std::pair<std::string, PlantModel>> models_;
};

}  // namespace tf
