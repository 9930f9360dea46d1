/*
 * Packs glyph bitmaps into horizontal shelves of one square image and remembers each place under a
 * packed key. Callers try Find first and call Add on a miss. Add asks Place for room and, until it
 * succeeds, either grows the image or, at the largest size, empties it. The image version rises
 * with each change of pixels.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/text/Font.h"

namespace tf {
namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize) : maxSize_(maxSize) { Reset(initialSize); }

void GlyphAtlas::Reset(int size) {
  image_.width = size;
  image_.height = size;
  image_.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  // White everywhere: the vertex colour tints, the alpha channel is the glyph.
  for (size_t i = 0; i < image_.rgba.size(); i += 4) image_.rgba[i] = image_.rgba[i + 1] = image_.rgba[i + 2] = 255;
  ++image_.version;
  shelves_.clear();
  glyphs_.clear();
}

std::uint64_t GlyphAtlas::Key(int fontId, std::uint32_t glyph, int pixelSize) {
  // Font id from bit 48, pixel size in bits 32 to 47, glyph index below: font 1, size 20, glyph 5
  // gives 0x0001001400000005. TextEngine::Ensure unpacks the same layout, so the two must change
  // together.
  return (static_cast<std::uint64_t>(fontId) << 48) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
}

const AtlasGlyph* GlyphAtlas::Find(std::uint64_t key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

bool GlyphAtlas::Place(glm::ivec2 size, glm::ivec2& at) {
  int w = size.x + kPadding, h = size.y + kPadding;
  for (Shelf& s : shelves_) {
    // A shelf over twice the needed height is passed by, so small glyphs do not waste tall rows. A
    // 10 by 12 glyph needs 11 by 13 with padding and accepts shelves 13 to 26 high.
    if (h <= s.height && s.height <= h * 2 && s.x + w <= image_.width) {
      at = {s.x, s.y};
      s.x += w;
      return true;
    }
  }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  // Failure changes nothing, so Add can make room and try again.
  if (top + h > image_.height || w > image_.width) return false;
  shelves_.push_back({top, h, w});
  at = {0, top};
  return true;
}

// Shelves and glyph records stay untouched: old pixels keep their coordinates, and the extra width
// and height become free space to the right and below.
void GlyphAtlas::Grow() {
  int oldW = image_.width, oldH = image_.height;
  std::vector<std::uint8_t> old = std::move(image_.rgba);
  int size = std::min(maxSize_, oldW * 2);
  image_.width = image_.height = size;
  image_.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (size_t i = 0; i < image_.rgba.size(); i += 4) image_.rgba[i] = image_.rgba[i + 1] = image_.rgba[i + 2] = 255;
  // Copied row by row because the wider image has a longer row stride.
  for (int y = 0; y < oldH; ++y)
    std::copy_n(old.begin() + static_cast<long>(y) * oldW * 4, oldW * 4,
                image_.rgba.begin() + static_cast<long>(y) * size * 4);
  ++image_.version;
}

const AtlasGlyph& GlyphAtlas::Add(std::uint64_t key, const GlyphBitmap& bitmap) {
  AtlasGlyph g;
  g.size = {bitmap.width, bitmap.height};
  // Image y runs down while top counts up from the baseline, so a top of 15 becomes an offset of
  // -15.
  g.offset = {static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top)};
  // Blank glyphs take no space but are still recorded below, so Find succeeds and they are not
  // rasterised again.
  if (g.size.x > 0 && g.size.y > 0) {
    while (!Place(g.size, g.pixel)) {
      if (image_.width >= maxSize_) {
        // This drops all earlier glyphs and invalidates pointers and references from Find and Add.
        Reset(image_.width);
        ++epoch_;
      } else {
        Grow();
      }
    }
    for (int y = 0; y < g.size.y; ++y)
      for (int x = 0; x < g.size.x; ++x)
        image_.rgba[((static_cast<size_t>(g.pixel.y) + y) * image_.width + g.pixel.x + x) * 4 + 3] =
            bitmap.alpha[static_cast<size_t>(y) * bitmap.width + x];
    ++image_.version;
  }
  return glyphs_[key] = g;
}

glm::vec2 GlyphAtlas::UvOf(glm::ivec2 pixel) const {
  return {static_cast<float>(pixel.x) / image_.width, static_cast<float>(pixel.y) / image_.height};
}

}  // namespace tf
