#include "platform/ui/TextMesh.h"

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
  visible_ = true;
}

void TextMesh::Draw(OverlayList& out) const {
  if (!visible_) return;
  if (outlinePixels_ > 0.0f) {
    const float d = outlinePixels_;
    const glm::vec2 around[] = {{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
    for (glm::vec2 offset : around) TextEngine::Get().Draw(block_, screen_ + offset, outlineColor, out);
  }
  TextEngine::Get().Draw(block_, screen_, color, out);
}

}  // namespace tf
