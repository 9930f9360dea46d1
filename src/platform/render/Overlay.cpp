/*
 * Collects quads and triangles into batches, each with one image and one clip rectangle, for
 * drawing in the order they were added.
 */
#include "platform/render/Overlay.h"

namespace tf {

OverlayBatch& OverlayList::BatchFor(const OverlayImage* image, glm::vec4 clip) {
  // Only the last batch may grow, because joining an earlier one would change what covers what:
  // images A, B, A make three batches.
  if (batches_.empty() || batches_.back().image != image || batches_.back().clip != clip) {
    batches_.push_back(OverlayBatch{image, {}, clip});
  }
  return batches_.back();
}

void OverlayList::AddQuad(const OverlayImage* image, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                          glm::vec4 color, glm::vec4 clip) {
  auto& v = BatchFor(image, clip).vertices;
  OverlayVertex a{{min.x, min.y}, {uvMin.x, uvMin.y}, color};
  OverlayVertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
  OverlayVertex c{{max.x, max.y}, {uvMax.x, uvMax.y}, color};
  OverlayVertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
  v.insert(v.end(), {a, b, c, a, c, d});
}

void OverlayList::AddTriangles(const OverlayImage* image, const std::vector<OverlayVertex>& vertices, glm::vec4 clip) {
  auto& v = BatchFor(image, clip).vertices;
  v.insert(v.end(), vertices.begin(), vertices.end());
}

}  // namespace tf
