/*
 * Answers distance queries by scanning the grid cells that a square of half-width limit touches.
 * The constructor flattens the path to x and z, sizes the grid to its bounds and files segment
 * indices by cell; CellOf depends on origin_ and cells_ being set first. Distance then reads this
 * data without changing it.
 */
#include "content/RoadProximity.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr float kCell = 16.0f;  // m

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point on the segment; one of zero length is measured from a.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

RoadProximity::RoadProximity(const std::vector<glm::vec3>& path) {
  for (const glm::vec3& p : path) points_.emplace_back(p.x, p.z);
  if (points_.empty()) return;
  glm::vec2 lo(points_[0]), hi(points_[0]);
  for (const glm::vec2& p : points_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  origin_ = lo;
  cells_ = glm::ivec2(glm::floor((hi - lo) / kCell)) + 1;
  segments_.resize(static_cast<size_t>(cells_.x * cells_.y));
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const glm::ivec2 a = CellOf(points_[i].x, points_[i].y), b = CellOf(points_[i + 1].x, points_[i + 1].y);
    // Filing under the whole box of cells between both ends covers a diagonal segment too, at the
    // price of some extra cells.
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
      for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        segments_[static_cast<size_t>(y * cells_.x + x)].push_back(static_cast<int>(i));
  }
}

glm::ivec2 RoadProximity::CellOf(float x, float z) const {
  return glm::clamp(glm::ivec2(glm::floor((glm::vec2(x, z) - origin_) / kCell)), glm::ivec2(0), cells_ - 1);
}

float RoadProximity::Distance(float x, float z, float limit) const {
  if (points_.size() < 2) return limit;
  const glm::vec2 p(x, z);
  // floor, unlike a plain cast, keeps cells left of the grid negative, so a far-off point gets an
  // empty loop and returns limit.
  const glm::ivec2 lo = glm::ivec2(glm::floor((p - limit - origin_) / kCell));
  const glm::ivec2 hi = glm::ivec2(glm::floor((p + limit - origin_) / kCell));
  float best = limit;
  for (int cy = std::max(lo.y, 0); cy <= std::min(hi.y, cells_.y - 1); ++cy)
    for (int cx = std::max(lo.x, 0); cx <= std::min(hi.x, cells_.x - 1); ++cx)
      for (int i : segments_[static_cast<size_t>(cy * cells_.x + cx)])
        best = std::min(best, SegmentDistance(p, points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1]));
  return best;
}

}  // namespace tf
