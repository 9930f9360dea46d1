// A static heightfield for terrain. The grid's min-x/min-z corner sits at the
// object's position; heights are metres above it, row-major, rows along +Z,
// columns along +X, cellSize metres apart. The grid stays axis-aligned: the object's rotation and
// scale are ignored.
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace tf {

class TerrainCollider : public Collider {
 public:
  // Needs columns, rows >= 2, cellSize > 0 and columns * rows heights;
  // anything else is rejected with a log line naming the value.
  void SetHeights(int columns, int rows, float cellSize, std::vector<float> heights);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float cellSize() const { return cellSize_; }
  // World height of the collision surface under a world point (the same
  // triangles the bodies meet), clamped to the grid's edges.
  float SampleHeight(const glm::vec3& world) const;

 protected:
  std::unique_ptr<BulletShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float HeightAt(int column, int row) const { return heights_[row * columns_ + column]; }

  int columns_ = 0;
  int rows_ = 0;
  float cellSize_ = 1.0f;
  std::vector<float> heights_;
};

}  // namespace tf
