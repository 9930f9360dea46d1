/*
 * Computes signed distances from a point to simple shapes and turns a distance function into alpha
 * coverage in a square cell of an image. The shape functions keep no state, so their results can
 * be combined by min and max inside one function handed to Rasterize. That samples it once per
 * block and goes pixel by pixel only near an edge.
 */
#include "platform/ui/SdfShapes.h"

#include <algorithm>
#include <cmath>

namespace tf::sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // Measures from the box shrunk by the radius; taking the radius off again at the end rounds the
  // corners.
  glm::vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  glm::vec2 pa = p - a, ba = b - a;
  // The clamp keeps the nearest point between a and b, which makes the ends round. The floor under
  // the divisor lets a and b coincide, giving a circle.
  float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  // Distances stay squared until the single root at the end. The list must not be empty, and
  // neighbouring points must differ, or the edge projection divides zero by zero.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i], w = p - v[i];
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Crossing count decides inside or outside.
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness) {
  return std::abs(glm::length(p - centre) - radius) - thickness;
}

glm::vec2 Rotate(glm::vec2 p, float degrees) {
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

void Rasterize(OverlayImage& image, glm::ivec2 origin, int cellSize, const Shape& shape) {
  float pixel = 2.0f / cellSize;
  auto put = [&](int x, int y, float coverage) {
    std::size_t i = (static_cast<std::size_t>(origin.y + y) * image.width + origin.x + x) * 4;
    image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    image.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
  };
  auto at = [&](float x, float y) { return glm::vec2{x * pixel - 1.0f, y * pixel - 1.0f}; };
  // Min/max shapes never overstate the distance to their edge, so a block
  // whose centre is farther from the edge than its corners are is all in or
  // all out, and needs no per-pixel work.
  constexpr int kBlock = 8;
  // Half the diagonal of an 8 pixel block is about 5.66 pixels; one more covers the half pixel of
  // blending on each side of the edge.
  float reach = (kBlock * 0.7072f + 1.0f) * pixel;
  for (int by = 0; by < cellSize; by += kBlock) {
    for (int bx = 0; bx < cellSize; bx += kBlock) {
      int w = std::min(kBlock, cellSize - bx), h = std::min(kBlock, cellSize - by);
      float d = shape(at(bx + w * 0.5f, by + h * 0.5f));
      // Coverage is 0.5 on the edge and changes over one pixel: a pixel centre a quarter pixel
      // outside gets 0.25.
      for (int y = by; y < by + h; ++y)
        for (int x = bx; x < bx + w; ++x)
          put(x, y,
              std::abs(d) > reach ? (d < 0 ? 1.0f : 0.0f)
                                  : std::clamp(0.5f - shape(at(x + 0.5f, y + 0.5f)) / pixel, 0.0f, 1.0f));
    }
  }
}

}  // namespace tf::sdf
