/*
 * Prepare lays the text out into block_ and Draw only emits that block, so Prepare must run first.
 */
#include "platform/ui/Text.h"

namespace tf {
namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.pixelSize == b.pixelSize && a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
         a.lineSpacing == b.lineSpacing && a.direction == b.direction;
}
}  // namespace

TextStyle Text::StyleAt(float pixelSize) const {
  TextStyle s;
  s.pixelSize = pixelSize;
  s.horizontal = horizontalAlign;
  s.vertical = verticalAlign;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  s.direction = direction_;
  return s;
}

void Text::Prepare(const UiRect& rect, float scale) {
  TextEngine& engine = TextEngine::Get();
  TextStyle style = StyleAt(fontSize * scale);
  glm::vec2 size = rect.size();
  // Blocks hold atlas keys, not UVs, so atlas growth needs no new layout.
  if (laidText_ == text_ && SameStyle(laidStyle_, style) && laidSize_ == size && laidScale_ == scale) return;
  block_ = engine.Layout(text_, style, size);
  if (bestFit) {
    float minPixels = minFontSize * scale;
    // Half a pixel of overflow is accepted. From 40 with a floor of 20 the tries are 36, 32.4 and
    // so on, ending at exactly 20 even if the text still overflows.
    while ((block_.extent.x > size.x + 0.5f || block_.extent.y > size.y + 0.5f) && style.pixelSize > minPixels) {
      style.pixelSize = std::max(minPixels, style.pixelSize * 0.9f);
      block_ = engine.Layout(text_, style, size);
    }
  }
  laidText_ = text_;
  // The loop may have shrunk style, so the key is rebuilt at full size; storing the shrunken one
  // would miss the cache on each Prepare.
  laidStyle_ = StyleAt(fontSize * scale);
  laidSize_ = size;
  laidScale_ = scale;
}

void Text::Draw(const UiRect& rect, float /*scale*/, OverlayList& out) {
  if (!block_.glyphs.empty()) TextEngine::Get().Draw(block_, rect.min, drawColor(), out);
}

}  // namespace tf
