// A static triangle-mesh collider for level geometry (roads, ramps, rocks).
// Both faces of each triangle collide. Only static: a MeshCollider under a
// Rigidbody is left out of its body with a log line.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace tf {

class MeshCollider : public Collider {
 public:
  // Vertices in the object's local units; three indices per triangle.
  // Indices outside the vertex list are rejected with a log line.
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

 protected:
  std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const override;

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace tf
