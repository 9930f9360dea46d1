// Draws a mesh with one material per sub-mesh at its object's transform.
// sharedMaterial() is the material as assigned (shared with every renderer
// that uses it); material() makes this renderer's own copy on first use, so
// changing it leaves the others alone. Renderers that share a mesh and a
// material are drawn together in one instanced call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace tf {

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  ~MeshRenderer() override;

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // A cheaper mesh drawn beyond `distance` metres (same sub-mesh layout); null: none.
  void SetLod(std::shared_ptr<Mesh> farMesh, float distance);
  // The mesh to draw from `viewDistance` metres away; `lodScale` moves the switch nearer or further.
  const std::shared_ptr<Mesh>& meshAt(float viewDistance, float lodScale = 1.0f) const {
    return lodMesh_ && viewDistance > lodDistance_ * lodScale ? lodMesh_ : mesh_;
  }

  // The first material as assigned; null when none.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of the first material (made on first call); null when none.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
  // The material drawn on sub-mesh i: the last one repeats when the list is short.
  Material* materialFor(int subMesh) const;

  bool castShadows = true;

  // World-space bounds of the mesh at the current transform.
  const Bounds& bounds() const;

  static const std::vector<MeshRenderer*>& all();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> OwnCopy(std::size_t index);

  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Mesh> lodMesh_;
  float lodDistance_ = 0.0f;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  mutable Bounds bounds_;
  mutable std::uint64_t boundsStamp_ = ~0ull;
  mutable std::uint64_t boundsMeshVersion_ = 0;
  mutable const Mesh* boundsMesh_ = nullptr;
};

}  // namespace tf
