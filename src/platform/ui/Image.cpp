/*
 * Turns a sprite or a plain colour and a laid-out rectangle into triangles for the overlay list.
 * Draw picks a drawing routine from the type and, for filled images, the fill method; the routines
 * read the public fields and add to the list without changing the image. Partial fills take their
 * texture coordinates from UvAt, so a cut image shows the matching part of the sprite rather than
 * the whole of it squeezed.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
constexpr float kTau = 6.28318530718f;
}

void Image::Draw(const UiRect& rect, float scale, OverlayList& out) {
  // An empty or inverted rectangle draws nothing, which also keeps UvAt from dividing by zero.
  if (rect.size().x <= 0 || rect.size().y <= 0) return;
  switch (type) {
    case Type::Simple: DrawSimple(rect, out); break;
    case Type::Sliced: DrawSliced(rect, scale, out); break;
    case Type::Filled:
      if (fillMethod == FillMethod::Radial360)
        DrawRadialFill(rect, out);
      else
        DrawLinearFill(rect, out);
      break;
  }
}

void Image::DrawSimple(UiRect rect, OverlayList& out) const {
  glm::vec2 px = sprite.pixelSize();
  if (preserveAspect && px.x > 0 && px.y > 0) {
    glm::vec2 size = rect.size();
    // The smaller ratio fits both axes: a 100x50 sprite in a 200x200 rectangle gets min(2, 4) = 2
    // and becomes 200x100, with 50 left free above and below.
    float s = std::min(size.x / px.x, size.y / px.y);
    glm::vec2 fitted = px * s;
    rect.min += (size - fitted) * 0.5f;
    rect.max = rect.min + fitted;
  }
  out.AddQuad(sprite.image.get(), rect.min, rect.max, sprite.uvMin, sprite.uvMax, drawColor());
}

// Nine quads: corners keep their size (shrunk together when the rectangle is
// smaller than the border), edges stretch one way, the middle both.
void Image::DrawSliced(const UiRect& rect, float scale, OverlayList& out) const {
  glm::vec2 imageSize = sprite.image ? glm::vec2(sprite.image->width, sprite.image->height) : glm::vec2(1.0f);
  glm::vec4 b = sprite.border;
  // The border is in sprite pixels. With a scale of 1.5 and 2 pixels per unit, a border of 24
  // covers 18 window pixels.
  float toPixels = scale / std::max(sprite.pixelsPerUnit, 1e-3f);
  glm::vec2 lo{b.x * toPixels, b.y * toPixels}, hi{b.z * toPixels, b.w * toPixels};
  glm::vec2 size = rect.size();
  // Borders of 30 on both sides of a 40 wide rectangle give 40 / 60, so each shrinks to 20 and
  // they meet without crossing.
  float fit = std::min({1.0f, size.x / std::max(lo.x + hi.x, 1e-3f), size.y / std::max(lo.y + hi.y, 1e-3f)});
  lo *= fit;
  hi *= fit;
  float xs[4] = {rect.min.x, rect.min.x + lo.x, rect.max.x - hi.x, rect.max.x};
  float ys[4] = {rect.min.y, rect.min.y + lo.y, rect.max.y - hi.y, rect.max.y};
  // The texture cuts use the unscaled border, so a corner shrunk on screen still shows its whole
  // part of the sprite.
  float us[4] = {sprite.uvMin.x, sprite.uvMin.x + b.x / imageSize.x, sprite.uvMax.x - b.z / imageSize.x,
                 sprite.uvMax.x};
  float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + b.y / imageSize.y, sprite.uvMax.y - b.w / imageSize.y,
                 sprite.uvMax.y};
  // Cells without width or height are skipped, such as the middle column when the corners meet or
  // an edge whose border is zero.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        out.AddQuad(sprite.image.get(), {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                    drawColor());
}

// Maps a window point to the sprite by its fraction of the rectangle, so callers pass the full
// rectangle, not the cut one.
glm::vec2 Image::UvAt(const UiRect& rect, glm::vec2 p) const {
  glm::vec2 t = (p - rect.min) / rect.size();
  return sprite.uvMin + (sprite.uvMax - sprite.uvMin) * t;
}

void Image::DrawLinearFill(const UiRect& rect, OverlayList& out) const {
  float f = fillAmount;
  if (f <= 0) return;
  UiRect part = rect;
  if (fillMethod == FillMethod::Horizontal) {
    // At 0.25 a 200 wide rectangle shows 50 pixels, on the left for origin 0 and on the right for
    // any other value.
    float w = rect.size().x * f;
    if (fillOrigin == 0)
      part.max.x = rect.min.x + w;
    else
      part.min.x = rect.max.x - w;
  } else {
    float h = rect.size().y * f;
    if (fillOrigin == 0)
      part.min.y = rect.max.y - h;  // from the bottom
    else
      part.max.y = rect.min.y + h;
  }
  out.AddQuad(sprite.image.get(), part.min, part.max, UvAt(rect, part.min), UvAt(rect, part.max), drawColor());
}

// A fan from the centre: each step's ray is cut at the rectangle's edge, and
// UVs follow the position, so the sprite is not distorted.
void Image::DrawRadialFill(const UiRect& rect, OverlayList& out) const {
  float f = fillAmount;
  if (f <= 0) return;
  glm::vec2 c = rect.center(), half = rect.size() * 0.5f;
  auto edgePoint = [&](float angle) {  // angle 0 at the top, clockwise (y down)
    glm::vec2 d{std::sin(angle), -std::cos(angle)};
    // The ray leaves through the side it meets first, hence the smaller distance. A direction
    // almost parallel to a pair of sides gets a huge distance there, so the other pair decides and
    // nothing is divided by zero.
    float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return c + d * t;
  };
  // A full turn has 64 steps and a quarter 16; the tiniest fill still gets one.
  int steps = std::max(1, static_cast<int>(std::ceil(f * 64)));
  std::vector<OverlayVertex> tris;
  glm::vec4 col = drawColor();
  // Corners must be fan vertices too, or the cut edge would skip them.
  std::vector<float> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(kTau * f * i / steps);
  for (int k = 0; k < 4; ++k) {
    glm::vec2 corner = glm::vec2(k == 1 || k == 2 ? 1 : -1, k >= 2 ? 1 : -1) * half;
    // The inverse of edgePoint's angle: in a square the top right corner gives 45 degrees, while
    // the top left gives -45, which the next step turns into 315.
    float a = std::atan2(corner.x, -corner.y);
    if (a < 0) a += kTau;
    if (a < kTau * f) angles.push_back(a);
  }
  // The corners were appended after the steps, so the fan needs sorting to run in sweep order. A
  // corner that falls on a step only adds a triangle without area.
  std::sort(angles.begin(), angles.end());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    glm::vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
    tris.push_back({c, UvAt(rect, c), col});
    tris.push_back({a, UvAt(rect, a), col});
    tris.push_back({b, UvAt(rect, b), col});
  }
  out.AddTriangles(sprite.image.get(), tris);
}

}  // namespace tf
