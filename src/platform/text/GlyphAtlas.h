// The glyph atlas: every rasterised glyph packed into one white-and-alpha
// OverlayImage on shelves. When full it doubles (glyphs keep their pixel
// places, so only the UV scale changes); at the largest size it starts over
// and bumps `epoch`. Layouts hold glyph keys, not places, so drawing simply
// puts back any glyph a restart dropped.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Overlay.h"

namespace tf {

// A rasterised glyph: coverage bytes and where they sit from the pen position.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  std::vector<std::uint8_t> alpha;
};

// Where a glyph lies in the atlas and how it sits on the pen position.
struct AtlasGlyph {
  glm::ivec2 pixel{0};  // top-left in the atlas
  glm::ivec2 size{0};   // 0 for blank glyphs (space)
  glm::vec2 offset{0};  // from the pen on the baseline to the quad's top left
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int initialSize = 512, int maxSize = 4096);

  // Key of a glyph of one font at one pixel size.
  static std::uint64_t Key(int fontId, std::uint32_t glyph, int pixelSize);
  const AtlasGlyph* Find(std::uint64_t key) const;
  const AtlasGlyph& Add(std::uint64_t key, const GlyphBitmap& bitmap);

  glm::vec2 UvOf(glm::ivec2 pixel) const;
  const OverlayImage& image() const { return image_; }
  std::uint64_t epoch() const { return epoch_; }

 private:
  struct Shelf {
    int y, height, x;
  };
  bool Place(glm::ivec2 size, glm::ivec2& at);
  void Grow();
  void Reset(int size);

  int maxSize_;
  OverlayImage image_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t epoch_ = 0;
};

}  // namespace tf
