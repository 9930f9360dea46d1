/*
 * Holds the materials of one renderer beside a parallel list of flags telling which entries are
 * its own clones, and caches the mesh's world-space bounds. Assigning materials clears their
 * flags, so the next call to material() or materials() clones them through OwnCopy, while the
 * shared getters never clone. Enabling and disabling move the renderer in and out of a live list
 * that all() exposes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/LiveList.h"

namespace tf {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  SetSharedMaterial(std::move(material));
}

MeshRenderer::~MeshRenderer() { LiveList<MeshRenderer, false>::Remove(this); }

void MeshRenderer::SetLod(std::shared_ptr<Mesh> farMesh, float distance) {
  lodMesh_ = std::move(farMesh);
  lodDistance_ = distance;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> MeshRenderer::OwnCopy(std::size_t index) {
  if (index >= materials_.size() || !materials_[index]) return nullptr;
  // Clones once per assignment; later calls return the same copy, so edits made through it
  // persist.
  if (!owned_[index]) {
    materials_[index] = materials_[index]->Clone();
    owned_[index] = true;
  }
  return materials_[index];
}

std::shared_ptr<Material> MeshRenderer::material() { return OwnCopy(0); }

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

Material* MeshRenderer::materialFor(int subMesh) const {
  if (materials_.empty()) return nullptr;
  // With two materials, sub-meshes 0, 1 and 2 get entries 0, 1 and 1. The empty check above keeps
  // size() - 1 from wrapping.
  auto i = std::min(static_cast<std::size_t>(subMesh), materials_.size() - 1);
  return materials_[i].get();
}

const Bounds& MeshRenderer::bounds() const {
  const Transform& t = transform();
  if (!mesh_) {
    bounds_ = Bounds{};
    return bounds_;
  }
  // Any one difference forces a recompute: a new transform stamp, another mesh pointer, or a new
  // version of the same mesh.
  if (t.changeStamp() != boundsStamp_ || mesh_.get() != boundsMesh_ || mesh_->version() != boundsMeshVersion_) {
    bounds_ = mesh_->bounds().Transformed(t.localToWorldMatrix());
    boundsStamp_ = t.changeStamp();
    boundsMesh_ = mesh_.get();
    boundsMeshVersion_ = mesh_->version();
  }
  return bounds_;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return LiveList<MeshRenderer, false>::items(); }
void MeshRenderer::OnEnable() { LiveList<MeshRenderer, false>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer, false>::Remove(this); }

}  // namespace tf
