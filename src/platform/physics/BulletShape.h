// Inside the physics module only: a collider's Bullet shape with the data it
// points into (mesh arrays, heights), so both live and die together.
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

namespace tf {

struct BulletShape {
  // Storage the shape reads from; declared first so it is freed last.
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  std::vector<float> heights;
  std::unique_ptr<btTriangleIndexVertexArray> meshArrays;

  std::unique_ptr<btCollisionShape> shape;
  // Where the shape's origin sits from the collider's center, in world units
  // along the object's axes (a heightfield's origin is its middle).
  glm::vec3 offset{0.0f};
  // Ignores the object's rotation (heightfields stay axis-aligned).
  bool worldAligned = false;
  // m³; splits a body's mass among its colliders.
  float volume = 0.0f;
};

}  // namespace tf
