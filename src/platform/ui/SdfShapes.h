// Signed distances of 2D shapes (negative inside) and a rasteriser that
// turns a distance function into antialiased coverage. The icons are built
// from these, so they stay sharp at any cell size.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Overlay.h"

namespace tf::sdf {

using Shape = std::function<float(glm::vec2)>;

float Circle(glm::vec2 p, glm::vec2 centre, float radius);
// A rectangle with rounded corners; `half` is half its size.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0.0f);
// A line from a to b with round ends, `radius` thick on each side.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon, convex or not.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
// A ring of `thickness` (half width) around the circle.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness);
inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float a, float b) { return a > -b ? a : -b; }
inline float Intersect(float a, float b) { return a > b ? a : b; }
glm::vec2 Rotate(glm::vec2 p, float degrees);

// Draws white with the shape's coverage as alpha into a square cell of the
// image. The cell spans -1..1 in shape units, y down.
void Rasterize(OverlayImage& image, glm::ivec2 cellOrigin, int cellSize, const Shape& shape);

}  // namespace tf::sdf
