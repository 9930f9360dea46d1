/*
 * Gathers parts as mesh and transform pairs, one list per slot, and merges them into one mesh when
 * baked. Boxes and tubes reuse a shared unit mesh stretched by its transform, while lofts,
 * bevelled boxes and panels build geometry of their own through FacetWriter, which settles each
 * triangle's facing from a point on its inner side. Baking leaves the lists as they are, so a kit
 * can be baked more than once.
 */
#include "vehicles/TruckModelKit.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace tf {
namespace {

// Bounds the squared cross product, not the area: a right triangle with legs of 0.01 gives 1e-8
// and is dropped, one with legs of 0.02 gives 1.6e-7 and stays.
constexpr float kDegenerate = 1e-7f;

// Flat-shaded faces turned to face away from `inside`, so callers need not mind the winding.
class FacetWriter {
 public:
  explicit FacetWriter(Mesh& mesh) : mesh_(mesh) {}

  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // An outline without bevel has coinciding corners, so zero-area triangles do arrive here; they
    // must go before normalize divides by a zero length.
    if (glm::dot(n, n) < kDegenerate) return;
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) {
      std::swap(b, c);
      n = -n;
    }
    n = glm::normalize(n);
    auto base = static_cast<std::uint32_t>(mesh_.vertices().size());
    for (const glm::vec3& p : {a, b, c}) {
      Vertex v;
      v.position = p;
      v.normal = n;
      mesh_.vertices().push_back(v);
    }
    mesh_.AddTriangle(base, base + 1, base + 2);
  }
  // Split on the diagonal a-c; both halves share the quad's facing.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
    Triangle(a, b, c, inside);
    Triangle(a, c, d, inside);
  }

 private:
  Mesh& mesh_;
};

using Outline = std::array<glm::vec3, 8>;

// Runs from the bottom up the +x side, over the top and down the -x side, so LoftMesh can join two
// outlines index by index. Needs yTop >= yBottom and no negative width, or clamp gets an upper
// limit below zero. With height 0.5, half width 1 and bevel 0.4, b is cut to 0.25.
Outline OutlineOf(const Station& s) {
  float hb = s.halfWidth, ht = s.topHalfWidth > 0 ? s.topHalfWidth : s.halfWidth;
  float b = std::clamp(s.bevel, 0.0f, std::min({(s.yTop - s.yBottom) * 0.5f, hb, ht}));
  float y0 = s.yBottom, y1 = s.yTop, z = s.z;
  return {glm::vec3(hb - b, y0, z),  glm::vec3(hb, y0 + b, z),  glm::vec3(ht, y1 - b, z),  glm::vec3(ht - b, y1, z),
          glm::vec3(-ht + b, y1, z), glm::vec3(-ht, y1 - b, z), glm::vec3(-hb, y0 + b, z), glm::vec3(-hb + b, y0, z)};
}

glm::vec3 CentreOf(const Station& s) { return {0, (s.yBottom + s.yTop) * 0.5f, s.z}; }

// The inner point lies one `outward` behind the centre, so the fan faces outward whichever way the
// outline runs.
void Cap(FacetWriter& out, const Outline& o, glm::vec3 centre, glm::vec3 outward) {
  for (size_t i = 0; i < o.size(); ++i) out.Triangle(centre, o[i], o[(i + 1) % o.size()], centre - outward);
}

std::shared_ptr<Mesh> LoftMesh(const std::vector<Station>& stations) {
  auto mesh = std::make_shared<Mesh>("Loft");
  FacetWriter out(*mesh);
  std::vector<Outline> outlines;
  for (const Station& s : stations) outlines.push_back(OutlineOf(s));
  for (size_t k = 0; k + 1 < stations.size(); ++k) {
    const Outline &front = outlines[k], &back = outlines[k + 1];
    glm::vec3 axis = (CentreOf(stations[k]) + CentreOf(stations[k + 1])) * 0.5f;
    for (size_t i = 0; i < front.size(); ++i) {
      size_t j = (i + 1) % front.size();
      glm::vec3 mid = (front[i] + front[j] + back[i] + back[j]) * 0.25f;
      glm::vec3 inside = axis;
      // Both outlines and `axis` lie in one plane here, which would make Triangle's facing test
      // zero; a point off that plane has to settle it.
      if (stations[k].z == stations[k + 1].z) {
        // A step faces back when it steps down going back (a cab's rear wall), else forward.
        bool stepsDown = stations[k].yTop > stations[k + 1].yTop || stations[k].halfWidth > stations[k + 1].halfWidth;
        inside = mid + glm::vec3(0, 0, stepsDown ? 1 : -1);
      }
      out.Quad(front[i], front[j], back[j], back[i], inside);
    }
  }
  Cap(out, outlines.front(), CentreOf(stations.front()), {0, 0, 1});
  Cap(out, outlines.back(), CentreOf(stations.back()), {0, 0, -1});
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> PanelMesh(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float thickness) {
  auto mesh = std::make_shared<Mesh>("Panel");
  FacetWriter out(*mesh);
  // Taken from a, b and c alone: their order decides to which side the slab rises, and they must
  // not lie on one line.
  glm::vec3 n = glm::normalize(glm::cross(b - a, c - a)) * thickness;
  glm::vec3 centre = (a + b + c + d) * 0.25f + n * 0.5f;
  const std::array<glm::vec3, 4> low = {a, b, c, d};
  out.Quad(a + n, b + n, c + n, d + n, centre);
  out.Quad(a, b, c, d, centre);
  for (size_t i = 0; i < 4; ++i) {
    size_t j = (i + 1) % 4;
    out.Quad(low[i], low[j], low[j] + n, low[i] + n, centre);
  }
  mesh->MarkChanged();
  return mesh;
}

glm::mat4 Placed(glm::vec3 centre, glm::vec3 eulerDeg) {
  return glm::translate(glm::mat4(1), centre) * glm::mat4_cast(glm::quat(glm::radians(eulerDeg)));
}

}  // namespace

void ModelKit::Box(Slot slot, glm::vec3 size, glm::vec3 centre, glm::vec3 eulerDeg) {
  static const std::shared_ptr<const tf::Mesh> unit = MeshBuilder::Box({1, 1, 1});
  Add(slot, unit, Placed(centre, eulerDeg) * glm::scale(glm::mat4(1), size));
}

void ModelKit::Span(Slot slot, glm::vec3 a, glm::vec3 b) { Box(slot, glm::abs(b - a), (a + b) * 0.5f); }

void ModelKit::BevelBox(Slot slot, glm::vec3 size, glm::vec3 centre, float bevel, glm::vec3 eulerDeg) {
  glm::vec3 h = size * 0.5f;
  // Keeps the inset faces from turning inside out. Size (2, 1, 4) with bevel 0.1 puts the end face
  // at z 2 with half width 0.9, and the full section at z 1.9 with half width 1.
  bevel = std::min({bevel, h.x, h.y, h.z});
  // The end faces are inset by the bevel, which cuts the front and back edges too.
  Station inset{h.z, -h.y + bevel, h.y - bevel, h.x - bevel, 0, bevel * 0.4f};
  Station full{h.z - bevel, -h.y, h.y, h.x, 0, bevel};
  Station fullBack = full, insetBack = inset;
  fullBack.z = -full.z;
  insetBack.z = -inset.z;
  Add(slot, LoftMesh({inset, full, fullBack, insetBack}), Placed(centre, eulerDeg));
}

void ModelKit::Tube(Slot slot, glm::vec3 a, glm::vec3 b, float radius) {
  static const std::shared_ptr<const tf::Mesh> unit = MeshBuilder::Cylinder(1, 1, 1, 8);
  glm::vec3 d = b - a;
  float length = glm::length(d);
  // Turns the cylinder's y axis onto the bar's direction. The two ends must differ, as the
  // division is by their distance.
  glm::quat turn(glm::vec3(0, 1, 0), d / length);
  glm::mat4 m = glm::translate(glm::mat4(1), (a + b) * 0.5f) * glm::mat4_cast(turn) *
                glm::scale(glm::mat4(1), glm::vec3(radius, length, radius));
  Add(slot, unit, m);
}

void ModelKit::Loft(Slot slot, const std::vector<Station>& stations) {
  if (stations.size() >= 2) Add(slot, LoftMesh(stations), glm::mat4(1));
}

void ModelKit::Panel(Slot slot, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float thickness) {
  Add(slot, PanelMesh(a, b, c, d, thickness), glm::mat4(1));
}

void ModelKit::Mesh(Slot slot, const tf::Mesh& mesh, const glm::mat4& m) {
  // The caller keeps the mesh alive until Bake (the tyre cache does).
  Add(slot, std::shared_ptr<const tf::Mesh>(std::shared_ptr<const tf::Mesh>(), &mesh), m);
}

std::shared_ptr<tf::Mesh> ModelKit::Bake() const {
  auto mesh = std::make_shared<tf::Mesh>("TruckBody");
  for (int slot = 0; slot < kSlots; ++slot) {
    // Begun for empty slots too, so a sub-mesh's index stays equal to its slot: kGlass is 3 even
    // with no steel parts.
    mesh->BeginSubMesh();
    for (const Part& p : parts_[slot]) mesh->Append(*p.mesh, p.transform, slot);
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<tf::Mesh> ModelKit::BakeSingle() const {
  auto mesh = std::make_shared<tf::Mesh>("TruckPart");
  for (int slot = 0; slot < kSlots; ++slot)
    for (const Part& p : parts_[slot]) mesh->Append(*p.mesh, p.transform, 0);
  mesh->MarkChanged();
  return mesh;
}

void ModelKit::Add(Slot slot, std::shared_ptr<const tf::Mesh> mesh, const glm::mat4& m) {
  parts_[slot].push_back({std::move(mesh), m});
}

}  // namespace tf
