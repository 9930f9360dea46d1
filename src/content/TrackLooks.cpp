/*
 * Walks the looks of a built track and hangs a mesh renderer on their objects, choosing the mesh
 * by shape. With a location, one set of materials is made first and shared by the ground tiles and
 * the road, and the planting, mountains and puddles follow once the looks are done. Without one,
 * ground and road fall back to plain colours. The road is recognised by its cross-section, and its
 * path then steers both planting and puddles. Dressing a track twice would create the ground tiles
 * and scenery again.
 */
#include "content/TrackLooks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include <stb_perlin.h>

#include "content/LocationLooks.h"
#include "content/MountainBackdrop.h"
#include "content/VegetationPlanter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

using Look = BuiltTrack::Look;

// Makes a new material on each call, so callers that want sharing must keep the pointer.
std::shared_ptr<Material> MaterialFor(const Look& look) {
  auto m = std::make_shared<Material>(look.object->name());
  m->SetColor(look.colour);
  if (look.colour.a < 1) m->SetBlend(BlendMode::Transparent);
  // Fences are single walls, and ramps open underneath: both are seen from both sides.
  const bool wall = look.shape == Look::Shape::Sweep && look.profile.size() == 2;
  if (wall || look.shape == Look::Shape::Triangles) m->SetDoubleSided(true);
  return m;
}

// Four profile points mean road and two mean a fence. A builder change to the road's cross-section
// must be matched here, or the road loses its surface material, planting path and puddles.
bool IsRoad(const Look& look) { return look.shape == Look::Shape::Sweep && look.profile.size() == 4; }

// Large patches and steep slopes vary the ground's colour, so its picture
// does not show as a repeating tile; slopes turn to the mountains' rock.
glm::vec4 GroundTint(const glm::vec3& p, const glm::vec3& n, const glm::vec3& rock, const glm::vec3& ground) {
  // The noise varies over roughly 67 m (1 / 0.015), much wider than a repeat of the ground
  // picture.
  const float patch = stb_perlin_noise3(p.x * 0.015f, 3.1f, p.z * 0.015f, 0, 0, 0);
  glm::vec3 c(0.92f + 0.14f * patch);
  // The edges run downwards: a normal with y of 0.88 (about 28 degrees of slope) gives 0, 0.79
  // gives one half, and 0.7 (about 46 degrees) or less gives 1.
  const float steep = glm::smoothstep(0.88f, 0.7f, n.y);
  // Dividing by the ground colour lets a tint multiplied onto that colour lean towards rock. The
  // 0.05 floor prevents division by zero for black channels.
  c = glm::mix(c, rock / glm::max(ground, glm::vec3(0.05f)), steep * 0.6f);
  return {glm::clamp(c, 0.0f, 1.6f), 1.0f};
}

// The ground in square tiles, so the renderer skips those behind the camera
// or beyond its reach. Each tile's picture repeats a whole number of times,
// so neighbouring tiles meet without a seam.
void AddGroundMesh(const TerrainGrid& grid, const Look& look, const Location* location,
                   std::shared_ptr<Material> material) {
  constexpr int kTileCells = 24;
  if (!material) material = MaterialFor(look);
  const glm::vec2 corner(grid.origin.x, grid.origin.y);
  const float cell = static_cast<float>(grid.cell);
  for (int r0 = 0; r0 < grid.rows - 1; r0 += kTileCells)
    for (int c0 = 0; c0 < grid.columns - 1; c0 += kTileCells) {
      // The last tile in a row or column takes what is left: 60 columns are 59 cells, cut into 24,
      // 24 and 11.
      const glm::ivec2 cells(std::min(kTileCells, grid.columns - 1 - c0), std::min(kTileCells, grid.rows - 1 - r0));
      const glm::vec2 size = glm::vec2(cells) * cell;
      const glm::vec2 centre = corner + glm::vec2(c0, r0) * cell + size / 2.0f;
      auto height = [&grid, centre](float x, float z) { return grid.HeightAt(centre.x + x, centre.y + z); };
      std::function<glm::vec4(const glm::vec3&, const glm::vec3&)> tint;
      if (location)
        tint = [location, centre](const glm::vec3& p, const glm::vec3& n) {
          // Back to world coordinates, so the colour patches run on across tile borders.
          return GroundTint(p + glm::vec3(centre.x, 0, centre.y), n, location->mountain.colour,
                            location->ground.colour);
        };
      // The repeat nearest 8 m that divides a full tile evenly: 2.5 m cells make a 60 m tile,
      // which gets 8 repeats of 7.5 m. Cut-short edge tiles use the same length, so their picture
      // keeps its scale.
      const float uvTile = kTileCells * cell / std::max(1.0f, std::round(kTileCells * cell / 8.0f));
      auto mesh = MeshBuilder::Heightfield(size, cells.x, cells.y, height, uvTile, tint);
      GameObject* tile = GameObject::Create("GroundMesh", &look.object->transform());
      tile->transform().SetPosition({centre.x, 0, centre.y});
      tile->AddComponent<MeshRenderer>(mesh, material)->castShadows = false;
    }
}

void AddSweep(const Look& look, const std::shared_ptr<Material>& surface) {
  auto mesh = MeshBuilder::Extrude(look.profile, look.path, 4.0f);
  if (!surface || !IsRoad(look)) {
    look.object->AddComponent<MeshRenderer>(mesh, MaterialFor(look));
    return;
  }
  // The road picture spans the road once across and repeats along it.
  float across = 0;
  for (size_t i = 0; i + 1 < look.profile.size(); ++i) across += glm::length(look.profile[i + 1] - look.profile[i]);
  // The 4 is the tile length handed to Extrude above, so change both together. The scale is set on
  // the shared material itself, not on a copy.
  surface->SetTextureScale("_MainTex", {1.0f / across, 4.0f / LocationLooks::kRoadRepeat});
  look.object->AddComponent<MeshRenderer>(mesh, surface)->castShadows = false;
}

void AddMountains(const BuiltTrack& track, const Location& location, const std::shared_ptr<Material>& material,
                  unsigned seed) {
  GameObject* mountain = GameObject::Create("Mountain", &track.root->transform());
  auto* renderer = mountain->AddComponent<MeshRenderer>(MountainBackdrop::BuildRing(location, seed), material);
  renderer->castShadows = false;
  auto* backdrop = mountain->AddComponent<MountainBackdrop>();
  // Where the fog has taken about half the view: far enough to look distant, near enough to show.
  backdrop->radius = static_cast<float>(location.fogStart + 0.45 * (location.fogEnd - location.fogStart));
  // Starting from zero means ground lying wholly above zero still gives 0, while a dip to -3 gives
  // -3.
  float low = 0;
  for (float h : track.ground.heights) low = std::min(low, h);
  backdrop->groundHeight = track.ground.heights.empty() ? 0 : low;
}

// Adds 3 m at both ends of a crossing: water at 100 m with a length of 10 m blocks distances
// between 97 and 113.
bool InWater(const Track& layout, double distance) {
  for (const WaterPatch& w : layout.water)
    if (distance > w.distance - 3 && distance < w.distance + w.length + 3) return true;
  return false;
}

// Puddles in the road, clear of the water crossings. The road's path has a
// point every 2 m from the start.
void AddPuddles(const Look& road, const Track& layout, const std::shared_ptr<Material>& material, unsigned seed) {
  GameObject* group = GameObject::Create("Puddles", &road.object->transform());
  auto disc = MeshBuilder::Cylinder(1.0f, 1.0f, 0.02f, 14);
  // A fixed seed repeats the same puddles for the same layout. Adding or reordering a draw below
  // shifts the ones that follow.
  std::minstd_rand rng(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float half = static_cast<float>(layout.width / 2) - 1.5f;
  // Steps 5 to 12 points, about 10 to 24 m. Adding 4 to the index, rather than subtracting it from
  // the unsigned size, keeps very short paths from wrapping round, and also keeps the next point
  // in range.
  for (size_t i = 4; i + 4 < road.path.size(); i += 5 + static_cast<size_t>(unit(rng) * 8)) {
    if (InWater(layout, 2.0 * static_cast<double>(i))) continue;
    const glm::vec3 p = road.path[i], ahead = road.path[i + 1] - p;
    // The tiny offset keeps normalize from dividing by zero when two points share the same ground
    // position.
    const glm::vec3 right = glm::normalize(glm::vec3(ahead.z, 0, -ahead.x) + glm::vec3(1e-6f, 0, 0));
    GameObject* puddle = GameObject::Create("Puddle", &group->transform());
    puddle->transform().SetPosition(p + right * ((unit(rng) * 2 - 1) * half) + glm::vec3(0, 0.03f, 0));
    puddle->transform().SetEulerAngles({0, unit(rng) * 360.0f, 0});
    const float r = 0.8f + unit(rng) * 1.8f;
    puddle->transform().SetLocalScale({r * (1.2f + unit(rng)), 1, r});
    puddle->AddComponent<MeshRenderer>(disc, material)->castShadows = false;
  }
}

std::vector<glm::vec3> RoadPath(const BuiltTrack& track) {
  for (const Look& look : track.looks)
    if (IsRoad(look)) return look.path;
  return {};
}

void DressScenery(const BuiltTrack& track, const Location& location, const Track& layout, const LocationLook& look) {
  // Depends on the grid size and the number of control points alone, so rebuilding a level gives
  // the same seed, and so does moving a point if the grid keeps its size.
  const unsigned seed = static_cast<unsigned>(track.ground.columns * 7919 + track.ground.rows * 104729 +
                                              layout.points.size());
  PlantingArea area;
  area.ground = &track.ground;
  area.roadPath = RoadPath(track);
  area.roadEdge = static_cast<float>(layout.width / 2 + layout.shoulder);
  area.seed = seed;
  VegetationPlanter::Plant(location, area, track.root->transform());
  AddMountains(track, location, look.mountain, seed);
  if (!location.rain) return;
  for (const Look& l : track.looks)
    if (IsRoad(l)) AddPuddles(l, layout, look.puddle, seed);
}

}  // namespace

void TrackLooks::Dress(const BuiltTrack& track, const Location* location, const Track& layout) {
  LocationLook look;
  if (location) look = LocationLooks::Make(*location, layout.surface);
  for (const Look& l : track.looks) {
    switch (l.shape) {
      case Look::Shape::Box: l.object->AddComponent<MeshRenderer>(MeshBuilder::Box(l.size), MaterialFor(l)); break;
      case Look::Shape::Sweep: AddSweep(l, look.road); break;
      case Look::Shape::Triangles: {
        auto mesh = std::make_shared<Mesh>(l.object->name());
        for (const glm::vec3& p : l.vertices) mesh->vertices().push_back({p});
        // Indices left over after the last full triple are ignored. Triangles must be in place
        // before the normals are computed, since the vertices carry positions alone.
        for (size_t i = 0; i + 2 < l.indices.size(); i += 3)
          mesh->AddTriangle(l.indices[i], l.indices[i + 1], l.indices[i + 2]);
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        l.object->AddComponent<MeshRenderer>(mesh, MaterialFor(l));
        break;
      }
      case Look::Shape::Ground: AddGroundMesh(track.ground, l, location, look.ground); break;
    }
  }
  if (location) DressScenery(track, *location, layout, look);
}

}  // namespace tf
