/*
 * Text goes through here in two stages. Analyse runs on a whole paragraph and gives each character
 * a bidi level and a font; ShapeLine then takes any character range of it, cuts it into spans,
 * puts those in visual order and shapes each through the cache. Measure follows the same path, so
 * a range that was measured while breaking lines is usually already cached when it is shaped for
 * real. Cached runs know nothing of their place in a paragraph; ShapeLine adds that to its own
 * copies.
 */
#include "platform/text/TextShaper.h"

#include <algorithm>

#include <fribidi.h>

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"

namespace tf {
namespace {

// The limit is tested only when ShapeLine starts, so one line's new runs can push the cache past
// it until the next call.
constexpr std::size_t kMaxCachedRuns = 4096;

// Cache key: the run's text followed by font, size and direction.
std::u32string CacheKey(const Font* font, std::u32string_view text, bool rightToLeft, int pixelSize) {
  // The suffix has a fixed length of three units, so keys are equal only when text, font id, size
  // and direction all agree.
  std::u32string key(text);
  key += char32_t(0x110000 + font->id());
  key += char32_t(0x120000 + pixelSize);
  key += char32_t(rightToLeft ? 0x130001 : 0x130000);
  return key;
}

// Neutral characters take the font of the character before them, or after
// them at the start of a paragraph.
std::vector<Font*> ResolveFonts(const FontLibrary& lib, const std::u32string& text) {
  std::vector<Font*> fonts(text.size(), nullptr);
  Font* last = nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Font* own = lib.ForScriptOf(text[i])) last = own;
    fonts[i] = last;
  }
  // After the forward pass only leading characters can lack a font, and this backward pass fills
  // them. Text with no font of its own anywhere ends up in the Latin font.
  Font* next = lib.latin();
  for (std::size_t i = text.size(); i-- > 0;) {
    if (fonts[i])
      next = fonts[i];
    else
      fonts[i] = next;
  }
  // The glyph check comes last, so a substitute chosen for one character does not spread to its
  // neutral neighbours.
  for (std::size_t i = 0; i < text.size(); ++i) fonts[i] = lib.WithGlyph(fonts[i], text[i]);
  return fonts;
}

}  // namespace

BidiParagraph TextShaper::Analyse(std::u32string text, TextDirection direction) const {
  BidiParagraph p;
  p.text = std::move(text);
  auto n = static_cast<FriBidiStrIndex>(p.text.size());
  std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
  std::vector<FriBidiCharType> types(n);
  std::vector<FriBidiBracketType> brackets(n);
  std::vector<FriBidiLevel> levels(n);
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                        : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                  : FRIBIDI_PAR_ON;
  // FriBidi returns 0 on failure, and the paragraph then falls back to level 0 throughout. The
  // call also writes the resolved direction back to base, which Auto depends on.
  if (n > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), 0);
  p.levels.assign(levels.begin(), levels.end());
  p.rightToLeft = FRIBIDI_IS_RTL(base) || (n == 0 && direction == TextDirection::RightToLeft);
  p.fonts = ResolveFonts(fonts_, p.text);
  return p;
}

std::vector<TextShaper::Span> TextShaper::Spans(const BidiParagraph& p, std::size_t begin, std::size_t end) const {
  std::vector<Span> spans;
  for (std::size_t i = begin; i < end; ++i) {
    // A span grows while both level and font stay the same; a change in either starts a new one,
    // since one HarfBuzz call takes one font and one direction.
    if (!spans.empty() && spans.back().level == p.levels[i] && spans.back().font == p.fonts[i])
      spans.back().end = i + 1;
    else
      spans.push_back({i, i + 1, p.levels[i], p.fonts[i]});
  }
  return spans;
}

std::vector<ShapedRun> TextShaper::ShapeLine(const BidiParagraph& p, std::size_t begin, std::size_t end,
                                             int pixelSize) {
  // Clearing must happen before any run is shaped, because Shape returns references into the
  // cache.
  if (cache_.size() > kMaxCachedRuns) cache_.clear();
  std::vector<Span> spans = Spans(p, begin, std::min(end, p.text.size()));
  if (spans.empty() || !spans.front().font) return {};
  // Reverse every sequence at or above each level, from the highest down to
  // the lowest odd one (the bidi algorithm's rule L2).
  std::uint8_t highest = 0, lowestOdd = 255;
  for (const Span& s : spans) {
    highest = std::max(highest, s.level);
    if (s.level % 2) lowestOdd = std::min(lowestOdd, s.level);
  }
  // With levels 0 1 2 1 0 on spans A B C D E, level 2 reverses C alone and level 1 reverses B C D,
  // giving A D C B E. Without an odd level lowestOdd stays 255 and nothing moves.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto it = spans.begin(); it != spans.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stop = std::find_if(it, spans.end(), [&](const Span& s) { return s.level < level; });
      std::reverse(it, stop);
      it = stop;
    }
  }
  std::vector<ShapedRun> runs;
  for (const Span& s : spans) {
    std::u32string_view text(p.text.data() + s.begin, s.end - s.begin);
    // This copies the cached run, so setting firstChar leaves the shared entry alone. Clusters
    // count from the start of the span, and firstChar turns them into paragraph positions.
    ShapedRun run = Shape(s.font, text, s.level % 2 == 1, pixelSize);
    run.firstChar = static_cast<std::uint32_t>(s.begin);
    runs.push_back(std::move(run));
  }
  return runs;
}

float TextShaper::Measure(const BidiParagraph& p, std::size_t begin, std::size_t end, int pixelSize) {
  float width = 0;
  // The range is shaped as a whole because kerning and joined letters make its width differ from
  // the sum of single characters.
  for (const ShapedRun& run : ShapeLine(p, begin, end, pixelSize)) width += run.width;
  return width;
}

const ShapedRun& TextShaper::Shape(Font* font, std::u32string_view text, bool rightToLeft, int pixelSize) {
  std::u32string key = CacheKey(font, text, rightToLeft, pixelSize);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;

  hb_buffer_t* buffer = hb_buffer_create();
  // Only the span is passed, without its surroundings, so the result depends on nothing that the
  // key leaves out.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                      static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  // Guessing fills in script and language but may also pick a direction, so the bidi direction has
  // to be set after it.
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(font->ShapingFont(pixelSize), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  ShapedRun run;
  run.font = font;
  run.pixelSize = pixelSize;
  run.rightToLeft = rightToLeft;
  for (unsigned i = 0; i < count; ++i) {
    // Positions are in 1/64 pixel: an advance of 640 becomes 10 pixels.
    ShapedGlyph g{info[i].codepoint, info[i].cluster, pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f,
                  pos[i].x_advance / 64.0f};
    run.width += g.advance;
    run.glyphs.push_back(g);
  }
  hb_buffer_destroy(buffer);
  // References to unordered_map elements survive later insertions, so the returned run stays valid
  // until the cache is cleared.
  return cache_[std::move(key)] = std::move(run);
}

}  // namespace tf
