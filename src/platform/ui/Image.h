// A picture or a plain colour filling the object's rectangle. Sliced draws a
// nine-slice sprite (rounded panels and buttons); Filled shows only
// fillAmount (kept in 0..1) of it, cut horizontally, vertically or radially (a
// clockwise sweep from the top, for gauges and timers).
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace tf {

// A float that every assignment keeps within 0..1 (NaN reads 0), as fill
// amounts are: game code adds to a gauge each frame and waits for exactly 1.
class UnitFloat {
 public:
  UnitFloat(float value = 0.0f) : value_(Clamp(value)) {}  // NOLINT: reads and writes like a float
  UnitFloat& operator=(float value) {
    value_ = Clamp(value);
    return *this;
  }
  UnitFloat& operator+=(float delta) { return *this = value_ + delta; }
  UnitFloat& operator-=(float delta) { return *this = value_ - delta; }
  operator float() const { return value_; }  // NOLINT

 private:
  static float Clamp(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }
  float value_;
};

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;  // no image: a solid colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from
  // the bottom, 1 from the top.
  int fillOrigin = 0;
  UnitFloat fillAmount = 1.0f;
  bool preserveAspect = false;

  void Draw(const UiRect& rect, float scale, OverlayList& out) override;

 private:
  void DrawSimple(UiRect rect, OverlayList& out) const;
  void DrawSliced(const UiRect& rect, float scale, OverlayList& out) const;
  void DrawLinearFill(const UiRect& rect, OverlayList& out) const;
  void DrawRadialFill(const UiRect& rect, OverlayList& out) const;
  glm::vec2 UvAt(const UiRect& rect, glm::vec2 p) const;
};

}  // namespace tf
