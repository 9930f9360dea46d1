/*
 * Builds and edits triangle lists split into consecutive sub-mesh ranges. Append(), SetColor() and
 * RecalculateNormals() finish with MarkChanged(); AddTriangle() and BeginSubMesh() do not, so
 * their caller makes that call once the triangles are in.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace tf {

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (subMeshes_.empty()) BeginSubMesh();
  indices_.insert(indices_.end(), {a, b, c});
  subMeshes_.back().indexCount += 3;
}

void Mesh::BeginSubMesh() { subMeshes_.push_back(SubMesh{static_cast<std::uint32_t>(indices_.size()), 0}); }

void Mesh::Append(const Mesh& other, const glm::mat4& transform, int subMesh) {
  // Appending into an earlier sub-mesh would interleave ranges.
  while (subMeshCount() <= subMesh) BeginSubMesh();
  // With three sub-meshes only index 2 gets past this, because new indices go at the end of the
  // list, where only the last range can grow.
  if (subMesh != subMeshCount() - 1) {
    Log("Mesh " + name_ + ": cannot append into sub-mesh " + std::to_string(subMesh) + " before the last one");
    return;
  }
  auto base = static_cast<std::uint32_t>(vertices_.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; the
  // transform must be invertible.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : other.vertices_) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices_.push_back(v);
  }
  // Indices shift past the vertices already here: with 24 of them, index 5 becomes 29.
  for (std::uint32_t i : other.indices_) indices_.push_back(base + i);
  subMeshes_.back().indexCount += static_cast<std::uint32_t>(other.indices_.size());
  MarkChanged();
}

void Mesh::SetColor(const glm::vec4& color) {
  for (auto& v : vertices_) v.color = color;
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  for (auto& v : vertices_) v.normal = glm::vec3(0.0f);
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    Vertex& a = vertices_[indices_[i]];
    Vertex& b = vertices_[indices_[i + 1]];
    Vertex& c = vertices_[indices_[i + 2]];
    // Area-weighted: the unnormalised cross product.
    glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (auto& v : vertices_) {
    float len = glm::length(v.normal);
    // A vertex in no triangle, or only in zero-area ones, has no direction to normalise and points
    // up.
    v.normal = len > 0 ? v.normal / len : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  bounds_ = Bounds{};
  for (const auto& v : vertices_) bounds_.Encapsulate(v.position);
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  ++version_;
}

}  // namespace tf
