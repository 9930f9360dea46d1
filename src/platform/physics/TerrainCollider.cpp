/*
 * Turns a grid of heights into a Bullet heightfield and answers height queries from the same grid.
 * SetHeights checks all its input before storing any of it, so a rejected call leaves the previous
 * terrain in place. CreateShape and SampleHeight must agree on origin, spacing and cell diagonal,
 * or objects would rest above or below the sampled height.
 */
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletShape.h"

namespace tf {

void TerrainCollider::SetHeights(int columns, int rows, float cellSize, std::vector<float> heights) {
  std::string where = "TerrainCollider on '" + name() + "': ";
  if (columns < 2 || rows < 2) {
    Log(where + "needs at least 2 columns and 2 rows, got " + std::to_string(columns) + " x " + std::to_string(rows));
    return;
  }
  if (!(cellSize > 0.0f)) {
    Log(where + "cellSize must be > 0, got " + std::to_string(cellSize));
    return;
  }
  // Widened before multiplying, so a large grid cannot overflow int in this test.
  if (heights.size() != std::size_t(columns) * std::size_t(rows)) {
    Log(where + "expected " + std::to_string(columns * rows) + " heights, got " + std::to_string(heights.size()));
    return;
  }
  if (auto bad = std::find_if(heights.begin(), heights.end(), [](float h) { return !std::isfinite(h); });
      bad != heights.end()) {
    Log(where + "height " + std::to_string(bad - heights.begin()) + " is not a number");
    return;
  }
  columns_ = columns;
  rows_ = rows;
  cellSize_ = cellSize;
  heights_ = std::move(heights);
  ShapeChanged();
}

float TerrainCollider::SampleHeight(const glm::vec3& world) const {
  if (heights_.empty()) return transform().position().y + center().y;
  glm::vec3 local = world - transform().position() - center();
  float fx = std::clamp(local.x / cellSize_, 0.0f, float(columns_ - 1));
  float fz = std::clamp(local.z / cellSize_, 0.0f, float(rows_ - 1));
  // Keeps x + 1 inside the grid: with 3 columns, a point on the far edge has fx = 2 and uses cell
  // 1 with tx = 1.
  int x = std::min(int(fx), columns_ - 2);
  int z = std::min(int(fz), rows_ - 2);
  float tx = fx - float(x), tz = fz - float(z);
  // The digits are the x and z steps from the cell's corner. With h00 = 0, h10 = 1, h01 = 2, h11 =
  // 5, the point tx = 0.25, tz = 0.75 gives 3 * 0.25 + 2 * 0.75 = 2.25.
  float h00 = HeightAt(x, z), h10 = HeightAt(x + 1, z), h01 = HeightAt(x, z + 1), h11 = HeightAt(x + 1, z + 1);
  // Bullet splits each cell along the diagonal from (x, z) to (x + 1, z + 1).
  float h = tz > tx ? h00 + (h11 - h01) * tx + (h01 - h00) * tz : h00 + (h10 - h00) * tx + (h11 - h10) * tz;
  return transform().position().y + center().y + h;
}

std::unique_ptr<BulletShape> TerrainCollider::CreateShape(const glm::vec3&) const {
  if (heights_.empty()) return nullptr;
  // The middle of this range becomes the shape's vertical offset: heights from 1 to 7 lift it by
  // 4.
  auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  float minHeight = *low, maxHeight = *high;
  auto out = std::make_unique<BulletShape>();
  // Bullet reads the heights through a pointer without copying them, so this copy must live as
  // long as the shape and must not be resized.
  out->heights = heights_;
  auto shape = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, out->heights.data(), minHeight, maxHeight,
                                                           1, false);
  shape->setLocalScaling(btVector3(cellSize_, 1.0f, cellSize_));
  shape->buildAccelerator();
  out->shape = std::move(shape);
  // Bullet centres the grid on its bounding box; our origin is its min corner.
  out->offset = {0.5f * float(columns_ - 1) * cellSize_, 0.5f * (minHeight + maxHeight),
                 0.5f * float(rows_ - 1) * cellSize_};
  out->worldAligned = true;
  return out;
}

}  // namespace tf
