#include "content/TrackLooks.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

std::shared_ptr<Material> MaterialFor(const BuiltTrack::Look& look) {
  auto m = std::make_shared<Material>(look.object->name());
  m->SetColor(look.colour);
  if (look.colour.a < 1) m->SetBlend(BlendMode::Transparent);
  // Fences are single walls, and ramps open underneath: both are seen from both sides.
  const bool wall = look.shape == BuiltTrack::Look::Shape::Sweep && look.profile.size() == 2;
  if (wall || look.shape == BuiltTrack::Look::Shape::Triangles) m->SetDoubleSided(true);
  return m;
}

// The ground mesh is centred on its own child; the ground object sits at the grid's corner.
void AddGroundMesh(const TerrainGrid& grid, const BuiltTrack::Look& look) {
  const glm::vec2 size(static_cast<float>((grid.columns - 1) * grid.cell), static_cast<float>((grid.rows - 1) * grid.cell));
  GameObject* view = GameObject::Create("GroundMesh", &look.object->transform());
  view->transform().SetLocalPosition({size.x / 2, 0, size.y / 2});
  auto mesh = MeshBuilder::Heightfield(size, grid.columns - 1, grid.rows - 1, [&grid, size](float x, float z) {
    return grid.HeightAt(grid.origin.x + x + size.x / 2, grid.origin.y + z + size.y / 2);
  });
  view->AddComponent<MeshRenderer>(mesh, MaterialFor(look));
}

}  // namespace

void TrackLooks::Dress(const BuiltTrack& track) {
  for (const BuiltTrack::Look& look : track.looks) {
    switch (look.shape) {
      case BuiltTrack::Look::Shape::Box:
        look.object->AddComponent<MeshRenderer>(MeshBuilder::Box(look.size), MaterialFor(look));
        break;
      case BuiltTrack::Look::Shape::Sweep:
        look.object->AddComponent<MeshRenderer>(MeshBuilder::Extrude(look.profile, look.path, 4.0f), MaterialFor(look));
        break;
      case BuiltTrack::Look::Shape::Triangles: {
        auto mesh = std::make_shared<Mesh>(look.object->name());
        for (const glm::vec3& p : look.vertices) mesh->vertices().push_back({p});
        for (size_t i = 0; i + 2 < look.indices.size(); i += 3)
          mesh->AddTriangle(look.indices[i], look.indices[i + 1], look.indices[i + 2]);
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        look.object->AddComponent<MeshRenderer>(mesh, MaterialFor(look));
        break;
      }
      case BuiltTrack::Look::Shape::Ground:
        AddGroundMesh(track.ground, look);
        break;
    }
  }
}

}  // namespace tf
