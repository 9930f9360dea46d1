// The modelling kit the truck bodies are made with: parts are collected per
// material slot and baked into one mesh with a sub-mesh per slot, so a truck's
// body is a single renderer. Besides boxes and tubes it lofts faceted,
// chamfered shells through cross-sections (hoods, cabs, tubs) and lays thin
// panels on four corners (glass, stripes, armour), all flat-shaded for the
// chunky low-poly look.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace tf {

class Mesh;

enum Slot { kPaint, kTrim, kSteel, kGlass, kLamp, kTailLamp, kTyre, kLivery, kMud, kSlots };

// One cross-section of a loft: a rectangle from yBottom to yTop, halfWidth
// wide at the bottom and topHalfWidth at the top (0: the same), its four
// long edges cut by `bevel`.
struct Station {
  float z, yBottom, yTop, halfWidth, topHalfWidth, bevel;
};

class ModelKit {
 public:
  void Box(Slot slot, glm::vec3 size, glm::vec3 centre, glm::vec3 eulerDeg = glm::vec3(0));
  // Box spanning two corners (axis-aligned).
  void Span(Slot slot, glm::vec3 a, glm::vec3 b);
  // A box with every edge cut by `bevel` (at most half its smallest side).
  void BevelBox(Slot slot, glm::vec3 size, glm::vec3 centre, float bevel, glm::vec3 eulerDeg = glm::vec3(0));
  // A round bar from a to b.
  void Tube(Slot slot, glm::vec3 a, glm::vec3 b, float radius);
  // A closed shell through `stations`, listed front (+z) to back; two
  // stations at one z make a step.
  void Loft(Slot slot, const std::vector<Station>& stations);
  // A slab of `thickness` on the quad a b c d (listed anticlockwise seen
  // from outside), raised that far off the surface it lies on.
  void Panel(Slot slot, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float thickness);
  void Mesh(Slot slot, const tf::Mesh& mesh, const glm::mat4& m);

  // One sub-mesh per slot, in slot order.
  std::shared_ptr<tf::Mesh> Bake() const;
  // Every part in one sub-mesh, for a piece drawn in a single material.
  std::shared_ptr<tf::Mesh> BakeSingle() const;

 private:
  struct Part {
    std::shared_ptr<const tf::Mesh> mesh;
    glm::mat4 transform;
  };
  void Add(Slot slot, std::shared_ptr<const tf::Mesh> mesh, const glm::mat4& m);

  std::vector<Part> parts_[kSlots];
};

}  // namespace tf
