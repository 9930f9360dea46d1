// The text engine every label goes through: lays UTF-8 text out in a box
// (pixel size, alignment, wrapping at spaces, line spacing, bidi direction)
// into a TextBlock, and draws a block as glyph quads from the shared atlas
// into an OverlayList. Lay out every label of a frame before drawing any:
// laying out may grow the atlas, which moves the UVs of quads already drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Overlay.h"
#include "platform/text/TextShaper.h"

namespace tf {

class FontLibrary;
class GlyphAtlas;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float pixelSize = 24;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;  // multiplies the font's line height
  TextDirection direction = TextDirection::Auto;
};

struct PlacedGlyph {
  std::uint64_t atlasKey = 0;
  glm::vec2 min{0}, max{0};  // quad in pixels from the box's top left
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;
  glm::vec2 extent{0};  // widest line, total height
};

class TextEngine {
 public:
  // Created on first use; lives for the process.
  static TextEngine& Get();
  TextEngine();
  ~TextEngine();

  bool hasFonts() const;
  TextBlock Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box);
  // Adds the block's quads with the box's top left at `origin`.
  void Draw(const TextBlock& block, glm::vec2 origin, glm::vec4 color, OverlayList& out,
            glm::vec4 clip = glm::vec4(0.0f));
  // The shaped runs of one line in visual order (tools and tests).
  std::vector<ShapedRun> ShapeLine(std::string_view utf8, TextDirection direction, int pixelSize);

  const OverlayImage& atlas() const;

 private:
  struct Line {
    std::vector<ShapedRun> runs;
    float width = 0;
  };
  std::vector<Line> BreakParagraph(const BidiParagraph& p, int pixelSize, float maxWidth);
  const struct AtlasGlyph& Ensure(std::uint64_t key);

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<TextShaper> shaper_;
};

}  // namespace tf
