/*
 * Checks the geometry that the mesh builders produce and how parts are joined into one mesh. A
 * table pairs builder results with expected bounds and index counts; one test walks it and passes
 * each entry to a helper that compares triangle winding with the normals. The other tests look at
 * single properties with known answers, such as surfaces that face up, slope normals, hard and
 * smooth corners, and the order in which sub-meshes may be filled.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshBuilder.h"

namespace tf {
namespace {

struct BuiltMesh {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  glm::vec3 min, max;
  std::size_t indices;  // 0: not checked
  // Allows the test against the centre, which holds only for closed convex shapes: there, a line
  // from the centre to a face leaves through its outer side.
  bool closedConvex;
};

// Index counts follow from the triangles per segment. A cylinder has two on the side and one on
// each cap, so 12 * 4 * 3 = 144; a cone's side needs one and it has a single cap, so 8 * 2 * 3 =
// 48. The plane has 4 * 5 cells of two triangles, 120 indices.
std::vector<BuiltMesh> AllBuilders() {
  // Pairs of radius and height from bottom to top. The profile starts and ends at radius 0, which
  // closes the wheel on its axis.
  const std::vector<glm::vec2> wheel{{0, -0.2f}, {0.3f, -0.2f}, {0.5f, -0.15f}, {0.5f, 0.15f}, {0.3f, 0.2f}, {0, 0.2f}};
  return {
      {"box", MeshBuilder::Box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}, 36, true},
      {"cylinder", MeshBuilder::Cylinder(1, 1, 2, 12), {-1, -1, -1}, {1, 1, 1}, 12 * 4 * 3, true},
      {"cone", MeshBuilder::Cylinder(1, 0, 2, 8), {-1, -1, -1}, {1, 1, 1}, 8 * 2 * 3, true},
      {"sphere", MeshBuilder::Sphere(2, 16, 8), {-2, -2, -2}, {2, 2, 2}, 0, true},
      {"plane", MeshBuilder::Plane({10, 20}, 4, 5), {-5, 0, -10}, {5, 0, 10}, 4 * 5 * 6, false},
      {"wheel", MeshBuilder::Lathe(wheel, 12), {-0.5f, -0.2f, -0.5f}, {0.5f, 0.2f, 0.5f}, 0, true},
  };
}

// Front faces follow the engine's rule (cross(b - a, c - a) points out) and
// agree with the vertex normals.
void ExpectConsistentFaces(const BuiltMesh& b) {
  const Mesh& m = *b.mesh;
  glm::vec3 centre = m.bounds().center();
  int checked = 0;
  for (std::size_t i = 0; i + 2 < m.indices().size(); i += 3) {
    const Vertex& v0 = m.vertices()[m.indices()[i]];
    const Vertex& v1 = m.vertices()[m.indices()[i + 1]];
    const Vertex& v2 = m.vertices()[m.indices()[i + 2]];
    glm::vec3 face = glm::cross(v1.position - v0.position, v2.position - v0.position);
    // The cross product is twice the triangle's area; near zero it has no usable direction and the
    // checks below would mean nothing. A failed ASSERT leaves only this helper, so the caller goes
    // on with the next builder.
    ASSERT_GT(glm::length(face), 1e-9f) << b.name << ": degenerate triangle " << i / 3;
    glm::vec3 avg = v0.normal + v1.normal + v2.normal;
    EXPECT_GT(glm::dot(face, avg), 0.0f) << b.name << ": triangle " << i / 3 << " wound against its normals";
    if (b.closedConvex) {
      glm::vec3 mid = (v0.position + v1.position + v2.position) / 3.0f;
      EXPECT_GT(glm::dot(face, mid - centre), 0.0f) << b.name << ": triangle " << i / 3 << " faces inwards";
    }
    ++checked;
  }
  // An empty mesh would skip the loop and pass without a single check.
  EXPECT_GT(checked, 0) << b.name;
}

TEST(MeshBuilder, EveryBuilderMakesOutwardUnitNormalsBoundsAndIndices) {
  for (const BuiltMesh& b : AllBuilders()) {
    SCOPED_TRACE(b.name);
    const Mesh& m = *b.mesh;
    EXPECT_EQ(m.indices().size() % 3, 0u);
    if (b.indices) {
      EXPECT_EQ(m.indices().size(), b.indices);
    }
    ASSERT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.subMeshes()[0].indexCount, m.indices().size());
    // This must stop on failure, because the helper called below uses the indices to read vertices
    // without a range check.
    for (std::uint32_t i : m.indices()) ASSERT_LT(i, m.vertices().size());
    for (const Vertex& v : m.vertices()) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m.bounds().min[k], b.min[k], 1e-4f);
      EXPECT_NEAR(m.bounds().max[k], b.max[k], 1e-4f);
    }
    ExpectConsistentFaces(b);
  }
}

TEST(MeshBuilder, PlaneAndRoadProfileListedLeftToRightFaceUp) {
  auto plane = MeshBuilder::Plane({4, 4}, 2, 2);
  // A road bending to the right: its surface must still face the sky.
  std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 5}, {2, 0, 10}, {6, 0, 14}};
  // Profile points are offsets sideways and up from the path. Listing them from left to right is
  // what makes the surface face up.
  auto road = MeshBuilder::Extrude({{-3, 0}, {3, 0}}, path);
  for (const auto& mesh : {plane, road}) {
    ASSERT_FALSE(mesh->indices().empty());
    for (std::size_t i = 0; i + 2 < mesh->indices().size(); i += 3) {
      const auto& v = mesh->vertices();
      glm::vec3 a = v[mesh->indices()[i]].position, b = v[mesh->indices()[i + 1]].position,
                c = v[mesh->indices()[i + 2]].position;
      EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    for (const Vertex& v : mesh->vertices()) EXPECT_NEAR(v.normal.y, 1.0f, 1e-4f);
  }
  // v runs along the path in metres / vTile; the profile's right edge lies right of travel.
  EXPECT_NEAR(road->vertices()[1].position.x, 3.0f, 1e-4f);
  // The path's straight pieces add up to about 5 + 5.39 + 5.66 = 16.04 metres.
  EXPECT_GT(road->vertices().back().uv.y, 14.0f);
}

TEST(MeshBuilder, HeightfieldFollowsHeightsWithSlopeNormalsAndTint) {
  auto slope = [](float x, float) { return 0.5f * x; };
  auto tint = [](const glm::vec3& p, const glm::vec3&) { return glm::vec4(p.x > 0 ? 1.0f : 0.0f, 0, 0, 1); };
  auto mesh = MeshBuilder::Heightfield({20, 10}, 10, 5, slope, 5.0f, tint);
  // Ten by five cells need one more vertex than cells in each direction.
  EXPECT_EQ(mesh->vertices().size(), 11u * 6u);
  EXPECT_EQ(mesh->triangleCount(), 10u * 5u * 2u);
  // The field is centred, so x runs from -10 to 10 and a height of 0.5 * x runs from -5 to 5.
  EXPECT_NEAR(mesh->bounds().min.y, -5.0f, 1e-4f);
  EXPECT_NEAR(mesh->bounds().max.y, 5.0f, 1e-4f);
  // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz), here with slopes 0.5 and 0.
  glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.0f));
  for (const Vertex& v : mesh->vertices()) {
    EXPECT_NEAR(glm::dot(v.normal, expected), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v.position.y, 0.5f * v.position.x);
    EXPECT_EQ(v.color.r, v.position.x > 0 ? 1.0f : 0.0f);
  }
}

TEST(MeshBuilder, LatheKeepsHardCornersAndSmoothsGentleOnes) {
  // A cylinder's rim is a 90 degree corner: its side normals stay horizontal.
  auto cylinder = MeshBuilder::Cylinder(1, 1, 2, 8);
  int side = 0;
  for (const Vertex& v : cylinder->vertices())
    if (std::abs(v.normal.y) < 1e-4f) ++side;
  // Two rings of 8 segments, each with a ninth vertex that repeats the first at the seam. Cap
  // vertices have vertical normals and are not counted.
  EXPECT_EQ(side, 2 * 9);
  // A sphere's normals point from its centre.
  auto sphere = MeshBuilder::Sphere(3, 12, 8);
  // A vertex at the centre has no direction to normalize, hence the length check. The limit of
  // 0.97 allows about 14 degrees between normal and radius.
  for (const Vertex& v : sphere->vertices())
    if (glm::length(v.position) > 1e-3f) {
      EXPECT_GT(glm::dot(glm::normalize(v.position), v.normal), 0.97f);
    }
}

TEST(Mesh, AppendMovesPartsIntoSubMeshesAndRejectsOutOfOrder) {
  Mesh tree("Tree");
  auto trunk = MeshBuilder::Box({1, 2, 1});
  tree.Append(*trunk, glm::translate(glm::mat4(1.0f), {0, 1, 0}), 0);
  glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  // The right-hand matrix applies first: the box turns about its own centre, then moves. Its
  // height of 2 becomes its width, so it spans 4.5 to 5.5 in y and -1 to 1 in x.
  tree.Append(*trunk, glm::translate(glm::mat4(1.0f), {0, 5, 0}) * turn, 1);
  ASSERT_EQ(tree.subMeshCount(), 2);
  EXPECT_EQ(tree.subMeshes()[0].indexCount, 36u);
  EXPECT_EQ(tree.subMeshes()[1].firstIndex, 36u);
  EXPECT_NEAR(tree.bounds().min.y, 0.0f, 1e-5f);
  EXPECT_NEAR(tree.bounds().max.y, 5.5f, 1e-5f);
  EXPECT_NEAR(tree.bounds().max.x, 1.0f, 1e-5f);  // the turned box lies along X
  // The box's +X face normal turned by 90 degrees about Z points up.
  EXPECT_NEAR(tree.vertices()[24].normal.y, 1.0f, 1e-5f);

  std::vector<std::string> lines;
  // The sink holds a reference to the local lines, so it has to be removed before the test ends.
  // The text is copied because a string_view does not own it.
  SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  // A sub-mesh is one unbroken run of indices. Sub-mesh 1 already follows sub-mesh 0, so adding to
  // 0 is refused: the mesh stays as it was and one log line names it.
  tree.Append(*trunk, glm::mat4(1.0f), 0);
  SetLogSink(nullptr);
  EXPECT_EQ(tree.subMeshes()[0].indexCount, 36u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Tree"), std::string::npos);
}

}  // namespace
}  // namespace tf
