/*
 * Paints overlay batches into an RGBA byte image on the CPU and writes such an image as a PNG.
 * Rasterize fills the background, then takes the batches in list order and each three vertices as
 * a triangle. DrawTriangle finds the covered pixels, multiplies the interpolated vertex colour by
 * a filtered texel and hands the result to Blend. Later triangles therefore cover earlier ones,
 * and the order of the list matters.
 */
#include "OverlayRaster.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace tf::test {
namespace {

// Coordinates outside the image repeat its border texels, which lets Sample ask for the neighbour
// at i + 1 or at -1 without checks.
glm::vec4 Texel(const OverlayImage& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Bilinear, like the renderer's linear filtering.
glm::vec4 Sample(const OverlayImage* image, glm::vec2 uv) {
  // Without a usable image the factor is white, so the vertex colour passes through unchanged.
  if (!image || image->width == 0) return glm::vec4(1.0f);
  // Texel centres sit at half coordinates: across a 4-wide image, u = 0.5 gives 1.5, an even mix
  // of texels 1 and 2.
  glm::vec2 t = uv * glm::vec2(image->width, image->height) - 0.5f;
  glm::ivec2 i = glm::ivec2(glm::floor(t));
  glm::vec2 f = t - glm::floor(t);
  glm::vec4 top = glm::mix(Texel(*image, i.x, i.y), Texel(*image, i.x + 1, i.y), f.x);
  glm::vec4 bottom = glm::mix(Texel(*image, i.x, i.y + 1), Texel(*image, i.x + 1, i.y + 1), f.x);
  return glm::mix(top, bottom, f.y);
}

// Twice the signed area of a, b, p; the sign tells on which side of the line from a to b the point
// lies.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void Blend(OverlayImage& out, int x, int y, glm::vec4 c) {
  std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
  for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255 * c.a + d[k] * (1 - c.a)));
  d[3] = 255;
}

void DrawTriangle(OverlayImage& out, const OverlayImage* image, const OverlayVertex* v) {
  float area = Edge(v[0].position, v[1].position, v[2].position);
  // A triangle without area covers nothing, and the weights below divide by the area.
  if (std::abs(area) < 1e-6f) return;
  glm::vec2 lo = glm::min(v[0].position, glm::min(v[1].position, v[2].position));
  glm::vec2 hi = glm::max(v[0].position, glm::max(v[1].position, v[2].position));
  // Clipping the bounding box to the image keeps Blend within the buffer.
  int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
      x1 = std::min(out.width - 1, static_cast<int>(std::ceil(hi.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
      y1 = std::min(out.height - 1, static_cast<int>(std::ceil(hi.y)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      glm::vec2 p{x + 0.5f, y + 0.5f};
      // Dividing by the signed area makes the weights positive inside for both windings.
      float w0 = Edge(v[1].position, v[2].position, p) / area, w1 = Edge(v[2].position, v[0].position, p) / area;
      float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      glm::vec2 uv = v[0].uv * w0 + v[1].uv * w1 + v[2].uv * w2;
      glm::vec4 col = v[0].color * w0 + v[1].color * w1 + v[2].color * w2;
      Blend(out, x, y, col * Sample(image, uv));
    }
  }
}

}  // namespace

OverlayImage Rasterize(const OverlayList& list, int width, int height, glm::vec4 background) {
  OverlayImage out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < out.rgba.size(); i += 4)
    for (int k = 0; k < 4; ++k) out.rgba[i + k] = static_cast<std::uint8_t>(background[k] * 255);
  // The bound i + 2 skips one or two leftover vertices that make no full triangle.
  for (const OverlayBatch& b : list.batches())
    for (std::size_t i = 0; i + 2 < b.vertices.size(); i += 3) DrawTriangle(out, b.image, &b.vertices[i]);
  return out;
}

bool SavePng(const OverlayImage& image, const std::string& path) {
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace tf::test
