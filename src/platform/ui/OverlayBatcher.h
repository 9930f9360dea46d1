// Cuts the number of overlay batches (draw calls) without changing the
// picture: a triangle may join an earlier batch of the same image when
// nothing drawn in between overlaps it. A menu of buttons, icons and labels
// then draws in a few batches instead of one per widget, which matters on
// software GL and low-end phones.
#pragma once

#include <vector>

#include "platform/render/Overlay.h"

namespace tf {

class OverlayBatcher {
 public:
  // How many batches back a triangle may travel.
  static constexpr int kLookBack = 8;
  // Appends `in`, rebatched, to `out`. Keeps its working memory between
  // calls, so a steady UI allocates little each frame.
  void Rebatch(const OverlayList& in, OverlayList& out);

 private:
  struct Box {
    glm::vec2 min{1e30f}, max{-1e30f};
    void Add(const Box& b);
    bool Overlaps(const Box& b) const;
    bool Near(const Box& b) const;
  };
  // A batch being formed: which input triangles it takes.
  struct Pending {
    const OverlayImage* image = nullptr;
    glm::vec4 clip{0.0f};
    std::vector<const OverlayVertex*> triangles;
    // Boxes around neighbouring triangles (a label, a panel): coarser than
    // per triangle, so merging stays cheap, and still safe.
    std::vector<Box> groups;
    Box bounds;

    void Reset(const OverlayImage* image, glm::vec4 clip);
    bool Overlaps(const Box& b) const;
    void Add(const OverlayVertex* v, const Box& box);
  };
  Pending* Target(const OverlayImage* image, glm::vec4 clip, const Box& box);
  Pending& Open(const OverlayImage* image, glm::vec4 clip);

  std::vector<Pending> pending_;  // the first `used_` are this call's
  std::size_t used_ = 0;
  std::vector<OverlayVertex> scratch_;
};

}  // namespace tf
