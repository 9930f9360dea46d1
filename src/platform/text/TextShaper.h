// Turns a line of text into positioned glyphs: FriBidi resolves the
// embedding levels (Arabic right to left, digits inside it left to right),
// each run of one level and one font is shaped by HarfBuzz, and the runs are
// put in visual order. Shaped runs are cached by text, font, size and
// direction, since labels redraw the same strings every frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {

class Font;
class FontLibrary;

enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct ShapedGlyph {
  std::uint32_t glyph = 0;                      // glyph index in the run's font
  std::uint32_t cluster = 0;                    // first character of the run this glyph comes from
  float xOffset = 0, yOffset = 0, advance = 0;  // pixels; y up as in fonts
};

// Glyphs in visual order, left to right.
struct ShapedRun {
  Font* font = nullptr;
  int pixelSize = 0;
  bool rightToLeft = false;
  std::uint32_t firstChar = 0;  // index of the run's first character in its paragraph
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
};

// One paragraph's characters with their bidi levels and fonts.
struct BidiParagraph {
  std::u32string text;
  std::vector<std::uint8_t> levels;
  std::vector<Font*> fonts;
  bool rightToLeft = false;  // the paragraph's base direction
};

class TextShaper {
 public:
  explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

  BidiParagraph Analyse(std::u32string text, TextDirection direction) const;
  // Runs of characters [begin, end) in visual order.
  std::vector<ShapedRun> ShapeLine(const BidiParagraph& paragraph, std::size_t begin, std::size_t end, int pixelSize);
  float Measure(const BidiParagraph& paragraph, std::size_t begin, std::size_t end, int pixelSize);

 private:
  struct Span {
    std::size_t begin, end;
    std::uint8_t level;
    Font* font;
  };
  std::vector<Span> Spans(const BidiParagraph& p, std::size_t begin, std::size_t end) const;
  const ShapedRun& Shape(Font* font, std::u32string_view text, bool rightToLeft, int pixelSize);

  FontLibrary& fonts_;
  std::unordered_map<std::u32string, ShapedRun> cache_;
};

}  // namespace tf
