/*
 * Regroups the triangles of an overlay list into fewer batches while keeping the order of those
 * that overlap. Rebatch boxes each triangle, asks Target for a recent batch with the same image
 * and clip, and opens a new one if there is none; the batches are then copied out in order. Until
 * that copy they hold pointers into the input, so the input must not change and cannot also be the
 * output.
 */
#include "platform/ui/OverlayBatcher.h"

#include <algorithm>

namespace tf {

// A new Box has its min above its max, so the first Add simply takes over the other box.
void OverlayBatcher::Box::Add(const Box& b) {
  min = glm::min(min, b.min);
  max = glm::max(max, b.max);
}

// The comparisons are strict: boxes that only share an edge do not block each other.
bool OverlayBatcher::Box::Overlaps(const Box& b) const {
  return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
}

// Within a triangle's height: the next glyph of a word or line, the next slice of a panel.
bool OverlayBatcher::Box::Near(const Box& b) const {
  float reach = b.max.y - b.min.y;
  return b.min.x <= max.x + reach && min.x <= b.max.x + reach && b.min.y <= max.y + reach && min.y <= b.max.y + reach;
}

void OverlayBatcher::Pending::Reset(const OverlayImage* img, glm::vec4 c) {
  image = img;
  clip = c;
  triangles.clear();
  groups.clear();
  bounds = Box{};
}

bool OverlayBatcher::Pending::Overlaps(const Box& b) const {
  if (!bounds.Overlaps(b)) return false;
  return std::any_of(groups.begin(), groups.end(), [&](const Box& g) { return g.Overlaps(b); });
}

void OverlayBatcher::Pending::Add(const OverlayVertex* v, const Box& box) {
  triangles.push_back(v);
  if (groups.empty() || !groups.back().Near(box))
    groups.push_back(box);
  else
    groups.back().Add(box);
  bounds.Add(box);
}

// The batch the triangle can join, or null when it must start a new one.
OverlayBatcher::Pending* OverlayBatcher::Target(const OverlayImage* image, glm::vec4 clip, const Box& box) {
  // With 11 batches in use the search runs from index 10 down to 3.
  std::size_t stop = used_ > kLookBack ? used_ - kLookBack : 0;
  for (std::size_t i = used_; i-- > stop;) {
    Pending& b = pending_[i];
    // The match is tested before the overlap: a joining triangle is drawn after everything already
    // in that batch, so overlapping it is fine. Moving past a different batch that it overlaps
    // would put it underneath.
    if (b.image == image && b.clip == clip) return &b;
    if (b.Overlaps(box)) return nullptr;
  }
  return nullptr;
}

OverlayBatcher::Pending& OverlayBatcher::Open(const OverlayImage* image, glm::vec4 clip) {
  // Slots beyond used_ are left from earlier calls and keep their vectors' memory.
  if (used_ == pending_.size()) pending_.emplace_back();
  Pending& p = pending_[used_++];
  p.Reset(image, clip);
  return p;
}

void OverlayBatcher::Rebatch(const OverlayList& in, OverlayList& out) {
  used_ = 0;
  for (const OverlayBatch& batch : in.batches()) {
    for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
      const OverlayVertex* v = &batch.vertices[i];
      Box box;
      for (int k = 0; k < 3; ++k) box.Add({v[k].position, v[k].position});
      Pending* target = Target(batch.image, batch.clip, box);
      (target ? *target : Open(batch.image, batch.clip)).Add(v, box);
    }
  }
  for (std::size_t b = 0; b < used_; ++b) {
    scratch_.clear();
    for (const OverlayVertex* t : pending_[b].triangles) scratch_.insert(scratch_.end(), t, t + 3);
    out.AddTriangles(pending_[b].image, scratch_, pending_[b].clip);
  }
}

}  // namespace tf
