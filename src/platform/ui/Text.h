// A text label in the object's rectangle: size in reference units (scaled
// with the canvas), alignment, wrapping at spaces, line spacing, colour. The
// layout is cached and redone only when the text, style or rectangle
// changes. With bestFit the size shrinks (down to minFontSize) until
// the text fits the rectangle. Labels do not catch pointers unless
// raycastTarget is set.
#pragma once

#include <string>

#include "platform/text/TextEngine.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Graphic.h"

namespace tf {

class Text final : public Graphic, public TextLabel {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string text) : Text() { text_ = std::move(text); }

  float fontSize = 28.0f;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool bestFit = false;
  float minFontSize = 10.0f;

  const std::string& text() const override { return text_; }
  void SetText(std::string text) override { text_ = std::move(text); }
  void SetDirection(TextDirection direction) override { direction_ = direction; }
  TextDirection direction() const { return direction_; }

  void Prepare(const UiRect& rect, float scale) override;
  void Draw(const UiRect& rect, float scale, OverlayList& out) override;
  // The last layout, in pixels from the rectangle's top left.
  const TextBlock& block() const { return block_; }

 private:
  TextStyle StyleAt(float pixelSize) const;

  std::string text_;
  TextDirection direction_ = TextDirection::Auto;
  TextBlock block_;
  // What block_ was laid out for.
  std::string laidText_;
  TextStyle laidStyle_;
  glm::vec2 laidSize_{-1.0f};
  float laidScale_ = 0;
};

}  // namespace tf
