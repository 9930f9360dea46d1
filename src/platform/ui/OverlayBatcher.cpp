#include "platform/ui/OverlayBatcher.h"

#include <algorithm>

namespace tf {
namespace {

struct Box {
  glm::vec2 min{1e30f}, max{-1e30f};
  void Add(const Box& b) {
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
  }
  bool Overlaps(const Box& b) const {
    return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
  }
  // Within a triangle's height: the next glyph of a word or line, the next slice of a panel.
  bool Near(const Box& b) const {
    float reach = b.max.y - b.min.y;
    return b.min.x <= max.x + reach && min.x <= b.max.x + reach && b.min.y <= max.y + reach && min.y <= b.max.y + reach;
  }
};

// A batch being formed: which input triangles it takes.
struct Pending {
  const OverlayImage* image;
  glm::vec4 clip;
  std::vector<const OverlayVertex*> triangles;
  // Boxes around neighbouring triangles (a label, a panel): coarser than
  // per triangle, so merging stays cheap, and still safe.
  std::vector<Box> groups;
  Box bounds;

  bool Overlaps(const Box& b) const {
    if (!bounds.Overlaps(b)) return false;
    return std::any_of(groups.begin(), groups.end(), [&](const Box& g) { return g.Overlaps(b); });
  }
  void Add(const OverlayVertex* v, const Box& box) {
    triangles.push_back(v);
    if (groups.empty() || !groups.back().Near(box)) groups.push_back(box);
    else groups.back().Add(box);
    bounds.Add(box);
  }
};

Box BoxOf(const OverlayVertex* v) {
  Box b;
  for (int i = 0; i < 3; ++i) b.Add({v[i].position, v[i].position});
  return b;
}

// The batch the triangle can join, or null when it must start a new one.
Pending* Target(std::vector<Pending>& batches, const OverlayImage* image, glm::vec4 clip, const Box& box) {
  int stop = std::max(0, static_cast<int>(batches.size()) - OverlayBatcher::kLookBack);
  for (int i = static_cast<int>(batches.size()) - 1; i >= stop; --i) {
    Pending& b = batches[static_cast<std::size_t>(i)];
    if (b.image == image && b.clip == clip) return &b;
    if (b.Overlaps(box)) return nullptr;
  }
  return nullptr;
}

}  // namespace

OverlayList OverlayBatcher::Rebatch(const OverlayList& in) {
  std::vector<Pending> batches;
  for (const OverlayBatch& batch : in.batches()) {
    for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
      Box box = BoxOf(&batch.vertices[i]);
      Pending* target = Target(batches, batch.image, batch.clip, box);
      if (!target) {
        batches.push_back({batch.image, batch.clip, {}, {}, {}});
        target = &batches.back();
      }
      target->Add(&batch.vertices[i], box);
    }
  }
  OverlayList out;
  std::vector<OverlayVertex> vertices;
  for (const Pending& b : batches) {
    vertices.clear();
    vertices.reserve(b.triangles.size() * 3);
    for (const OverlayVertex* t : b.triangles) vertices.insert(vertices.end(), t, t + 3);
    out.AddTriangles(b.image, vertices, b.clip);
  }
  return out;
}

}  // namespace tf
