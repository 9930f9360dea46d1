/*
 * Projects a world point to the window, lays the text out there and draws it as overlay glyphs.
 * Prepare fills the per-frame state (position, depth, fade, visibility) that the other steps read.
 * KeepApart may then shift the positions, so it belongs between the last Prepare and the first
 * Draw.
 */
#include "platform/ui/TextMesh.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LiveList.h"

namespace tf {

TextMesh::~TextMesh() { LiveList<TextMesh>::Remove(this); }
void TextMesh::OnEnable() { LiveList<TextMesh>::Add(this); }
void TextMesh::OnDisable() { LiveList<TextMesh>::Remove(this); }
const std::vector<TextMesh*>& TextMesh::all() { return LiveList<TextMesh>::items(); }

void TextMesh::Prepare(float scale) {
  // Cleared first, so that each early return leaves the label hidden and KeepApart and Draw skip
  // it.
  visible_ = false;
  Camera* camera = Camera::main();
  if (!camera || text_.empty()) return;
  glm::vec3 p = camera->WorldToScreenPoint(transform().position() + offset);
  if (p.z <= camera->nearClipPlane) return;
  // The camera counts y from the bottom; the overlay from the top.
  screen_ = {p.x, static_cast<float>(Screen::height()) - p.y};
  TextStyle style;
  style.pixelSize = fontSize * scale;
  style.horizontal = horizontalAlign;
  style.vertical = verticalAlign;
  style.wrap = false;
  style.direction = direction_;
  // An empty box: alignment places the text around its anchor point.
  block_ = TextEngine::Get().Layout(text_, style, {0, 0});
  outlinePixels_ = outlineWidth * scale;
  depth_ = p.z;
  // Fading from 50 to 100, a label at depth 75 gets alpha 0.5; at 100 or more it is not drawn at
  // all.
  alpha_ = fadeTo > fadeFrom ? std::clamp((fadeTo - p.z) / (fadeTo - fadeFrom), 0.0f, 1.0f) : 1.0f;
  visible_ = alpha_ > 0.0f;
}

// Mirrors the alignment that the layout applied around an empty box, then grows by the outline on
// each side.
UiRect TextMesh::rect() const {
  glm::vec2 min = screen_;
  if (horizontalAlign == HorizontalAlign::Center) min.x -= block_.extent.x / 2;
  if (horizontalAlign == HorizontalAlign::Right) min.x -= block_.extent.x;
  if (verticalAlign == VerticalAlign::Middle) min.y -= block_.extent.y / 2;
  if (verticalAlign == VerticalAlign::Bottom) min.y -= block_.extent.y;
  const glm::vec2 grow{outlinePixels_};
  return {min - grow, min + block_.extent + grow};
}

void TextMesh::KeepApart(const std::vector<TextMesh*>& labels) {
  std::vector<TextMesh*> apart;
  for (TextMesh* label : labels)
    if (label->keepApart && label->visible_) apart.push_back(label);
  // Nearest first: when label i is placed, labels 0 to i - 1 already have their final positions.
  std::sort(apart.begin(), apart.end(), [](const TextMesh* a, const TextMesh* b) { return a->depth_ < b->depth_; });
  auto overlap = [](const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (size_t i = 0; i < apart.size(); ++i) {
    // Each lift clears one nearer label; every nearer label can cost at most one.
    for (size_t pass = 0; pass <= i; ++pass) {
      bool moved = false;
      for (size_t j = 0; j < i; ++j) {
        const UiRect mine = apart[i]->rect(), theirs = apart[j]->rect();
        if (!overlap(mine, theirs)) continue;
        // Smaller y is higher. A label spanning 90 to 110 over one that starts at 100 moves up 10
        // to 80 to 100; the edges then touch, which the strict comparisons do not count as
        // overlap.
        apart[i]->screen_.y -= mine.max.y - theirs.min.y;
        moved = true;
      }
      if (!moved) break;
    }
  }
}

void TextMesh::Draw(OverlayList& out) const {
  if (!visible_) return;
  const glm::vec4 faded{color.r, color.g, color.b, color.a * alpha_};
  const glm::vec4 fadedOutline{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * alpha_};
  if (outlinePixels_ > 0.0f) {
    const float d = outlinePixels_;
    const glm::vec2 around[] = {{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
    for (glm::vec2 offset : around) TextEngine::Get().Draw(block_, screen_ + offset, fadedOutline, out);
  }
  // The letters go last, on top of the eight shifted outline copies.
  TextEngine::Get().Draw(block_, screen_, faded, out);
}

}  // namespace tf
