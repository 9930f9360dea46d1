// Triangle geometry on the CPU: interleaved vertices, one index list split
// into sub-meshes (one material each), and cached bounds. The renderer
// uploads it on first use and again whenever version() changes, so code
// that edits the arrays calls MarkChanged().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"

namespace tf {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};  // multiplies the material colour
};

// A range of the index list drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::vector<std::uint32_t>& indices() { return indices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::vector<SubMesh>& subMeshes() { return subMeshes_; }
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  std::size_t triangleCount() const { return indices_.size() / 3; }

  // Adds one triangle (front face: cross(b - a, c - a) points out) to the last sub-mesh.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Starts a new sub-mesh at the end of the index list.
  void BeginSubMesh();
  // Copies another mesh in, moved by `transform`, into sub-mesh `subMesh`
  // (created when missing). Sub-meshes must be filled in order.
  void Append(const Mesh& other, const glm::mat4& transform, int subMesh = 0);
  // Sets every vertex colour.
  void SetColor(const glm::vec4& color);
  // Smooth normals from the triangles (vertices shared by index only).
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Call after editing the arrays: recomputes bounds and asks for a re-upload.
  void MarkChanged();
  std::uint64_t version() const { return version_; }

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace tf
