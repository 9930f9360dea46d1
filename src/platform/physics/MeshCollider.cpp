/*
 * Checks a triangle list and bakes it, with the object's scale, into a Bullet triangle-mesh shape.
 * SetMesh validates and stores the lists, then ShapeChanged announces the new geometry;
 * CreateShape builds the Bullet side from the stored copy.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletShape.h"

namespace tf {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    Log("MeshCollider on '" + name() + "': index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    return;
  }
  for (std::uint32_t i : indices)
    if (i >= vertices.size()) {
      Log("MeshCollider on '" + name() + "': index " + std::to_string(i) + " is past the " +
          std::to_string(vertices.size()) + " vertices");
      return;
    }
  // Both checks run before this point, so a rejected list leaves the previous mesh in place.
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

std::unique_ptr<BulletShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (indices_.empty()) return nullptr;
  auto out = std::make_unique<BulletShape>();
  out->vertices.reserve(vertices_.size());
  for (const glm::vec3& v : vertices_) out->vertices.push_back(v * scale);
  out->indices.assign(indices_.begin(), indices_.end());
  // Bullet keeps raw pointers into these two vectors, so they must be full before this call and
  // must not grow or be freed while the shape lives.
  out->meshArrays = std::make_unique<btTriangleIndexVertexArray>(int(out->indices.size() / 3), out->indices.data(),
                                                                 int(3 * sizeof(int)), int(out->vertices.size()),
                                                                 &out->vertices[0].x, int(sizeof(glm::vec3)));
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->meshArrays.get(), true);
  return out;
}

}  // namespace tf
