// The 2D overlay that the UI and text layers hand to the renderer each frame:
// textured, coloured triangles in window pixels (origin top left, y down),
// drawn in order after the 3D scene with alpha blending.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace tf {

// A CPU-side RGBA8 picture (sprite, icon, glyph atlas). The renderer uploads
// it on first use and again whenever `version` changes.
struct OverlayImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
  std::uint64_t version = 0;
  bool smooth = true;  // linear filtering; false for pixel-exact
};

struct OverlayVertex {
  glm::vec2 position;  // window pixels
  glm::vec2 uv;        // 0..1 in the image, (0,0) top left
  glm::vec4 color;     // multiplies the image; straight alpha
};

// Triangles sharing one image (null: solid colour).
struct OverlayBatch {
  const OverlayImage* image = nullptr;
  std::vector<OverlayVertex> vertices;  // three per triangle
  // Clip rectangle in window pixels; width 0 means no clipping.
  glm::vec4 clip{0.0f};
};

// Everything the overlay draws this frame, in order.
class OverlayList {
 public:
  void Clear() { batches_.clear(); }
  // Adds an axis-aligned quad; merges with the previous batch when it can.
  void AddQuad(const OverlayImage* image, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
               glm::vec4 color, glm::vec4 clip = glm::vec4(0.0f));
  void AddTriangles(const OverlayImage* image, const std::vector<OverlayVertex>& vertices,
                    glm::vec4 clip = glm::vec4(0.0f));
  const std::vector<OverlayBatch>& batches() const { return batches_; }

 private:
  OverlayBatch& BatchFor(const OverlayImage* image, glm::vec4 clip);
  std::vector<OverlayBatch> batches_;
};

}  // namespace tf
