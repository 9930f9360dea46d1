/*
 * Turns UTF-8 text into positioned glyphs and then into overlay quads. Layout decodes the text,
 * splits it at newlines, has the shaper analyse each paragraph, breaks it into lines and places
 * each glyph relative to the box. Draw takes the finished block and emits one quad per glyph at a
 * given origin. Both go through Ensure, which fetches a glyph from the atlas or rasterises it from
 * its key alone. Fonts, atlas and shaper are shared by all callers through the single instance.
 */
#include "platform/text/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Utf8.h"

namespace tf {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The result has at least one paragraph: "a\n" gives "a" and an empty one. Dropping carriage
// returns makes CRLF a single break.
std::vector<std::u32string> SplitParagraphs(const std::u32string& text) {
  std::vector<std::u32string> out(1);
  for (char32_t c : text) {
    if (c == U'\n')
      out.emplace_back();
    else if (c != U'\r')
      out.back() += c;
  }
  return out;
}

}  // namespace

TextEngine& TextEngine::Get() {
  static TextEngine engine;
  return engine;
}

// The shaper is built from *fonts_, so fonts_ must be constructed first. The members' declaration
// order in the class decides that, not this list.
TextEngine::TextEngine()
    : fonts_(std::make_unique<FontLibrary>()),
      atlas_(std::make_unique<GlyphAtlas>()),
      shaper_(std::make_unique<TextShaper>(*fonts_)) {}

TextEngine::~TextEngine() = default;

// Testing one font is enough, since FontLibrary lets either stand in for the other.
bool TextEngine::hasFonts() const { return fonts_->latin() != nullptr; }

const OverlayImage& TextEngine::atlas() const { return atlas_->image(); }

std::vector<ShapedRun> TextEngine::ShapeLine(std::string_view utf8, TextDirection direction, int pixelSize) {
  BidiParagraph p = shaper_->Analyse(DecodeUtf8(utf8), direction);
  return shaper_->ShapeLine(p, 0, p.text.size(), pixelSize);
}

// Greedy breaking at spaces; a word wider than the box gets a line of its own.
std::vector<TextEngine::Line> TextEngine::BreakParagraph(const BidiParagraph& p, int pixelSize, float maxWidth) {
  const std::u32string& t = p.text;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;  // lines, trailing spaces dropped
  std::size_t lineStart = 0, lineEnd = 0;
  float lineWidth = 0;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t wordEnd = i;
    while (wordEnd < t.size() && !IsSpace(t[wordEnd])) ++wordEnd;
    std::size_t next = wordEnd;
    while (next < t.size() && IsSpace(t[next])) ++next;
    float word = shaper_->Measure(p, i, wordEnd, pixelSize);
    // The space before a word counts only when the line already holds something.
    float gap = lineEnd > lineStart ? shaper_->Measure(p, lineEnd, i, pixelSize) : 0.0f;
    // With maxWidth 100, gaps of 5 and words of 60, 30 and 40, the first two make 95; the third
    // would reach 140, so it starts a new line of width 40. A maxWidth of 0 turns wrapping off.
    if (maxWidth > 0 && lineEnd > lineStart && lineWidth + gap + word > maxWidth) {
      ranges.push_back({lineStart, lineEnd});
      lineStart = i;
      lineWidth = word;
    } else {
      lineWidth += gap + word;
    }
    // Ending the line at the word, not after its spaces, leaves the spaces at a break out of both
    // lines.
    lineEnd = wordEnd;
    i = next;
  }
  // Runs for an empty paragraph too, so a blank line still takes up height and Layout has at least
  // one line.
  ranges.push_back({lineStart, lineEnd});

  std::vector<Line> lines;
  for (auto [begin, end] : ranges) {
    Line line;
    // Shaping waits until the line's range is final, because bidirectional reordering works on
    // whole lines.
    line.runs = shaper_->ShapeLine(p, begin, end, pixelSize);
    for (const ShapedRun& r : line.runs) line.width += r.width;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The key holds all that is needed to make the glyph again. Use the returned reference before the
// next Ensure, which may restart the atlas and drop the entry.
const AtlasGlyph& TextEngine::Ensure(std::uint64_t key) {
  if (const AtlasGlyph* g = atlas_->Find(key)) return *g;
  int fontId = static_cast<int>(key >> 48);
  int pixelSize = static_cast<int>((key >> 32) & 0xFFFF);
  // An id other than the Latin font's means the Arabic one, which holds only while the library
  // opens at most two fonts.
  Font* font = fontId == fonts_->latin()->id() ? fonts_->latin() : fonts_->arabic();
  return atlas_->Add(key, font->Rasterize(static_cast<std::uint32_t>(key & 0xFFFFFFFF), pixelSize));
}

TextBlock TextEngine::Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
  TextBlock block;
  if (!hasFonts() || utf8.empty()) return block;
  // At least 1, so a size of 0.4 still draws, and at most 1000, which fits the key's 16 bits for
  // the size.
  int px = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, 1000);
  float maxWidth = style.wrap ? box.x : 0.0f;

  std::vector<Line> lines;
  for (std::u32string& text : SplitParagraphs(DecodeUtf8(utf8))) {
    BidiParagraph p = shaper_->Analyse(std::move(text), style.direction);
    for (Line& l : BreakParagraph(p, px, maxWidth)) lines.push_back(std::move(l));
  }
  std::set<Font*> used;
  for (const Line& l : lines)
    for (const ShapedRun& r : l.runs) used.insert(r.font);
  // Text made only of line breaks has no runs, so the Latin font supplies the line height.
  if (used.empty()) used.insert(fonts_->latin());
  // All lines share the largest metrics of the fonts used, which keeps their spacing even when
  // scripts mix.
  FontExtents ext;
  for (Font* f : used) {
    FontExtents e = f->Extents(px);
    ext.ascender = std::max(ext.ascender, e.ascender);
    ext.descender = std::max(ext.descender, e.descender);
    ext.lineGap = std::max(ext.lineGap, e.lineGap);
  }
  float lineHeight = (ext.ascender + ext.descender + ext.lineGap) * style.lineSpacing;
  // Line spacing applies between baselines only. Ascender 19, descender 5, no gap and spacing 1.5
  // give a line height of 36, so three lines take 24 + 72 = 96.
  float height = ext.ascender + ext.descender + lineHeight * static_cast<float>(lines.size() - 1);
  float top = style.vertical == VerticalAlign::Top      ? 0.0f
              : style.vertical == VerticalAlign::Middle ? (box.y - height) * 0.5f
                                                        : box.y - height;
  block.extent.y = height;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    // A line wider than the box gets a negative x when centred or right-aligned and spills over
    // the left edge.
    float x = style.horizontal == HorizontalAlign::Left     ? 0.0f
              : style.horizontal == HorizontalAlign::Center ? (box.x - line.width) * 0.5f
                                                            : box.x - line.width;
    float baseline = std::round(top + ext.ascender + lineHeight * static_cast<float>(li));
    for (const ShapedRun& run : line.runs) {
      for (const ShapedGlyph& g : run.glyphs) {
        std::uint64_t key = GlyphAtlas::Key(run.font->id(), g.glyph, px);
        const AtlasGlyph& ag = Ensure(key);
        if (ag.size.x > 0) {
          // Only the drawn position is rounded, not the pen, so errors do not add up: advances of
          // 7.4 put glyphs at 0, 7 and 15. The y offset is subtracted because y grows downward
          // here.
          glm::vec2 at{std::round(x + g.xOffset) + ag.offset.x, baseline - std::round(g.yOffset) + ag.offset.y};
          block.glyphs.push_back({key, at, at + glm::vec2(ag.size)});
        }
        // Blank glyphs advance the pen too, though they add no quad.
        x += g.advance;
      }
    }
    block.lineWidths.push_back(line.width);
    block.extent.x = std::max(block.extent.x, line.width);
  }
  return block;
}

void TextEngine::Draw(const TextBlock& block, glm::vec2 origin, glm::vec4 color, OverlayList& out, glm::vec4 clip) {
  const OverlayImage* image = &atlas_->image();
  for (const PlacedGlyph& g : block.glyphs) {
    // Must come before UvOf: adding a glyph can resize the image by which the coordinates are
    // divided.
    const AtlasGlyph& ag = Ensure(g.atlasKey);
    out.AddQuad(image, origin + g.min, origin + g.max, atlas_->UvOf(ag.pixel), atlas_->UvOf(ag.pixel + ag.size), color,
                clip);
  }
}

}  // namespace tf
