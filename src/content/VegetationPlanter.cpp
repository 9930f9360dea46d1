/*
 * Scatters plant objects over the ground beside a road. Plant checks the area and runs a temporary
 * Planting, which lists the sampling cells near the road once and then takes the kinds in turn. In
 * each cell it draws random spots, drops those outside the kind's distance band and creates one
 * object for each spot that is left. All kinds draw from one generator, so adding, removing or
 * reordering a kind also moves the plants of the kinds after it.
 */
#include "content/VegetationPlanter.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "content/PlantKit.h"
#include "content/RoadProximity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace tf {
namespace {

constexpr float kCell = 8.0f;  // m, sampling cell

// Where a kind may grow, in metres beyond the verge's outer edge.
struct Band {
  float inner, outer;
};

Band BandOf(const std::string& kind) {
  if (kind == "grass") return {0.5f, 12.0f};
  if (kind == "bush") return {1.5f, 35.0f};
  if (kind == "rock") return {2.0f, VegetationPlanter::kTreeBand};
  // Paired trees reach up to 4.5 m from their object's spot.
  if (kind == "pine" || kind == "broadleaf") return {7.0f, VegetationPlanter::kTreeBand};
  // Any kind not named above gets this band, so a new kind in the data needs no change here.
  return {3.5f, VegetationPlanter::kTreeBand};
}

class Planting {
 public:
  // area_ is a reference, so the area must outlive this object. The generator's start depends on
  // area.seed alone: seed 1 starts it at 7936, and the same inputs repeat the same draws.
  Planting(const Location& location, const PlantingArea& area, Transform& parent)
      : kit_(location), area_(area), road_(area.roadPath), rng_(area.seed * 7919u + 17u) {
    group_ = GameObject::Create("Vegetation", &parent);
  }

  int Run(const std::vector<Vegetation>& kinds) {
    const std::vector<glm::ivec2> cells = CellsNearRoad();
    for (const Vegetation& v : kinds)
      if (const PlantModel* model = kit_.Model(v.kind)) PlantKind(*model, v, cells);
    return count_;
  }

 private:
  // Sampling cells within reach of the widest band, each once.
  std::vector<glm::ivec2> CellsNearRoad() const {
    const TerrainGrid& g = *area_.ground;
    const glm::vec2 size(static_cast<float>((g.columns - 1) * g.cell), static_cast<float>((g.rows - 1) * g.cell));
    // The division truncates, so a last partial cell is left out: 100 m of ground gives 12 cells
    // and the final 4 m stay bare.
    const glm::ivec2 count = glm::max(glm::ivec2(size / kCell), glm::ivec2(0));
    std::vector<char> marked(static_cast<size_t>(count.x) * static_cast<size_t>(count.y), 0);
    // With the default roadEdge of 8 the reach is 43 m, which rounds up to 6 cells, plus 1 makes
    // 7. The extra cell gives slack, because cells are marked around path points and not between
    // them.
    const int span = static_cast<int>(std::ceil((area_.roadEdge + VegetationPlanter::kTreeBand) / kCell)) + 1;
    std::vector<glm::ivec2> cells;
    for (const glm::vec3& p : area_.roadPath) {
      const glm::ivec2 c((p.x - static_cast<float>(g.origin.x)) / kCell,
                         (p.z - static_cast<float>(g.origin.y)) / kCell);
      for (int y = std::max(0, c.y - span); y <= std::min(count.y - 1, c.y + span); ++y)
        for (int x = std::max(0, c.x - span); x <= std::min(count.x - 1, c.x + span); ++x) {
          // Neighbouring road points reach the same cells; without this mark a cell would be
          // listed and planted several times.
          char& m = marked[static_cast<size_t>(y) * static_cast<size_t>(count.x) + static_cast<size_t>(x)];
          if (!m) cells.emplace_back(x, y);
          m = 1;
        }
    }
    return cells;
  }

  void PlantKind(const PlantModel& model, const Vegetation& v, const std::vector<glm::ivec2>& cells) {
    const Band band = BandOf(v.kind);
    const float inner = area_.roadEdge + band.inner, outer = area_.roadEdge + band.outer;
    // Turns plants per 100 m² into models per 64 m² cell. Density 5 at full quality gives 3.2, or
    // 1.6 when one model holds two plants.
    const double perCell = v.density * kCell * kCell / 100.0 / model.plantsPerModel *
                           QualitySettings::vegetationDensity();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const glm::vec2 origin(area_.ground->origin.x, area_.ground->origin.y);
    for (const glm::ivec2& c : cells) {
      // Adding a draw from 0 to 1 before truncating keeps the average right: 3.2 becomes 3 in
      // about 80% of cells and 4 in the rest.
      const int n = static_cast<int>(perCell + unit(rng_));
      for (int i = 0; i < n; ++i) {
        const glm::vec2 at = origin + (glm::vec2(c) + glm::vec2(unit(rng_), unit(rng_))) * kCell;
        const float away = road_.Distance(at.x, at.y, outer);
        // A rejected spot is not drawn again, so the density inside the band stays as given
        // instead of crowding into cells that the band only partly covers.
        if (away < inner || away >= outer) continue;
        Place(model, v.kind, at, unit(rng_), unit(rng_));
      }
    }
  }

  // turn and size are draws from 0 to 1: a turn of 0.25 is 90 degrees, and a size of 0.5 is
  // halfway between the model's two scales.
  void Place(const PlantModel& model, const std::string& kind, glm::vec2 at, float turn, float size) {
    GameObject* plant = GameObject::Create(kind, &group_->transform());
    // Sunk a little so slopes never show a gap under the trunk.
    plant->transform().SetPosition({at.x, area_.ground->HeightAt(at.x, at.y) - 0.15f, at.y});
    plant->transform().SetEulerAngles({0, turn * 360.0f, 0});
    plant->transform().SetLocalScale(glm::vec3(model.minScale + (model.maxScale - model.minScale) * size));
    auto* renderer = plant->AddComponent<MeshRenderer>();
    renderer->SetMesh(model.mesh);
    renderer->SetSharedMaterials(model.materials);
    if (model.far) renderer->SetLod(model.far, model.farDistance);
    // Grass and bushes are too low to cast shadows worth their cost.
    renderer->castShadows = kind != "grass" && kind != "bush";
    ++count_;
  }

  PlantKit kit_;
  const PlantingArea& area_;
  RoadProximity road_;
  std::minstd_rand rng_;
  GameObject* group_ = nullptr;
  int count_ = 0;
};

// Works on a copy of the location's list. A location that names rock with density 0 keeps that
// entry and gets none, since the default is added only when the kind is absent.
std::vector<Vegetation> KindsWithRocks(const Location& location) {
  std::vector<Vegetation> kinds = location.vegetation;
  const bool named = std::any_of(kinds.begin(), kinds.end(), [](const Vegetation& v) { return v.kind == "rock"; });
  if (!named) kinds.push_back({"rock", VegetationPlanter::kDefaultRockDensity});
  return kinds;
}

}  // namespace

int VegetationPlanter::Plant(const Location& location, const PlantingArea& area, Transform& parent) {
  // Returns before Planting is built, so a refused area does not even get the empty group object.
  if (!area.ground || area.ground->columns < 2 || area.roadPath.size() < 2) return 0;
  return Planting(location, area, parent).Run(KindsWithRocks(location));
}

}  // namespace tf
