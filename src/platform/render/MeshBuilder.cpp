/*
 * Generates meshes for simple shapes. Cylinder() and Sphere() only describe a profile for Lathe(),
 * which, like Extrude(), turns its input into frames and hands them to Sweep() to be skinned;
 * Plane() is a flat Heightfield(), and Box() stands alone. Sweep() appends without MarkChanged(),
 * so its callers here make that call.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace tf {
namespace {

// Outward normals of a profile's segments: the direction turned a quarter
// counter-clockwise in the profile plane.
glm::vec2 SegmentNormal(glm::vec2 a, glm::vec2 b) {
  // From (0, 0) to (2, 0) this gives (0, 1), so a profile running towards +x faces up. A segment
  // without length gets a zero normal.
  glm::vec2 d = b - a;
  float len = glm::length(d);
  return len > 0 ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
}

// The normal at profile point `at` seen from segment `own`: smooth with its
// neighbour segment when the corner is gentle.
glm::vec2 CornerNormal(glm::vec2 own, glm::vec2 neighbour) {
  const float kHardCornerCos = std::cos(glm::radians(40.0f));
  // A 30 degree bend (cosine 0.87) is blended, and both segments get the same normal; at 90
  // degrees (cosine 0) each keeps its own. A zero normal also returns here, so normalize below
  // gets no zero sum.
  if (glm::dot(own, neighbour) < kHardCornerCos) return own;
  return glm::normalize(own + neighbour);
}

}  // namespace

void MeshBuilder::Sweep(Mesh& mesh, const std::vector<glm::vec2>& profile, const std::vector<Frame>& frames) {
  if (profile.size() < 2 || frames.size() < 2) return;
  std::vector<glm::vec2> segNormal;
  for (std::size_t s = 0; s + 1 < profile.size(); ++s) segNormal.push_back(SegmentNormal(profile[s], profile[s + 1]));
  float u = 0;
  for (std::size_t s = 0; s + 1 < profile.size(); ++s) {
    glm::vec2 n0 = s > 0 ? CornerNormal(segNormal[s], segNormal[s - 1]) : segNormal[s];
    glm::vec2 n1 = s + 2 < profile.size() ? CornerNormal(segNormal[s], segNormal[s + 1]) : segNormal[s];
    float u1 = u + glm::length(profile[s + 1] - profile[s]);
    auto base = static_cast<std::uint32_t>(mesh.vertices().size());
    // Each segment gets its own strip of vertices, two per frame, so neighbouring segments can
    // hold different normals at a shared corner.
    for (const Frame& f : frames) {
      for (int end = 0; end < 2; ++end) {
        glm::vec2 p = profile[s + end];
        glm::vec2 n = end ? n1 : n0;
        Vertex v;
        v.position = f.origin + f.right * p.x + f.up * p.y;
        glm::vec3 n3 = f.right * n.x + f.up * n.y;
        v.normal = glm::length(n3) > 0 ? glm::normalize(n3) : f.up;
        v.uv = {end ? u1 : u, f.v};
        mesh.vertices().push_back(v);
      }
    }
    const auto& verts = mesh.vertices();
    // The tolerance matters at a sphere's top: sin(pi) is not exactly 0 in floats, so the points
    // there only nearly coincide.
    auto same = [&](std::uint32_t i, std::uint32_t j) {
      return glm::distance(verts[i].position, verts[j].position) < 1e-6f;
    };
    for (std::uint32_t k = 0; k + 1 < frames.size(); ++k) {
      std::uint32_t a = base + k * 2, b = base + (k + 1) * 2;  // profile start, this frame and the next
      // Points on a lathe's axis collapse one triangle of each quad: leave it out.
      if (!same(a, b)) mesh.AddTriangle(a, b, b + 1);
      if (!same(a + 1, b + 1)) mesh.AddTriangle(a, b + 1, a + 1);
    }
    u = u1;
  }
}

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>("Box");
  glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // v is any perpendicular; u = n x v then gives cross(v, u) = n.
    glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::vec3 u = glm::cross(n, v);
    // For size (2, 4, 6) and n = +x, c is (1, 0, 0), hu is (0, 0, 3) and hv is (0, 2, 0).
    glm::vec3 c = n * h;
    glm::vec3 hu = u * h, hv = v * h;
    auto base = static_cast<std::uint32_t>(mesh->vertices().size());
    const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (glm::vec2 k : corners) {
      Vertex vert;
      vert.position = c + hu * k.x + hv * k.y;
      vert.normal = n;
      vert.uv = {(k.x + 1) * 0.5f, (k.y + 1) * 0.5f};
      mesh->vertices().push_back(vert);
    }
    mesh->AddTriangle(base, base + 1, base + 2);
    mesh->AddTriangle(base, base + 2, base + 3);
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments) {
  auto mesh = std::make_shared<Mesh>("Lathe");
  segments = std::max(segments, 3);
  // Swept as an extrusion, the outside lies left of travel, so top to bottom.
  std::vector<glm::vec2> downward(profile.rbegin(), profile.rend());
  std::vector<Frame> frames;
  // The extra last frame repeats the first position with v = 1, so the texture closes at the seam
  // instead of running backwards.
  for (int j = 0; j <= segments; ++j) {
    float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    frames.push_back(Frame{glm::vec3(0.0f), glm::vec3(std::cos(a), 0, std::sin(a)), glm::vec3(0, 1, 0),
                           static_cast<float>(j) / static_cast<float>(segments)});
  }
  Sweep(*mesh, downward, frames);
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments) {
  float h = height * 0.5f;
  // Starting and ending on the axis adds the two caps. A zero radius makes a cone: that cap has no
  // length and adds no triangles.
  return Lathe({{0, -h}, {radiusBottom, -h}, {radiusTop, h}, {0, h}}, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  rings = std::max(rings, 2);
  std::vector<glm::vec2> profile;
  // Runs from the bottom pole to the top. Neighbouring bands turn by 180 / rings degrees, so 5
  // rings (36) shade smoothly across bands, while 4 (45) pass the 40 degree limit and show edges.
  for (int i = 0; i <= rings; ++i) {
    float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({radius * std::sin(phi), -radius * std::cos(phi)});
  }
  return Lathe(profile, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Plane(const glm::vec2& size, int cellsX, int cellsZ) {
  auto mesh = Heightfield(
      size, cellsX, cellsZ, [](float, float) { return 0.0f; }, 1.0f);
  // Replaces the tiled uv with 0 to 1 over the whole plane: for width 10, x = -5 gives 0 and x = 5
  // gives 1.
  for (auto& v : mesh->vertices()) v.uv = glm::vec2(v.position.x, v.position.z) / size + 0.5f;
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Heightfield(
    const glm::vec2& size, int cellsX, int cellsZ, const std::function<float(float, float)>& height, float uvTile,
    const std::function<glm::vec4(const glm::vec3&, const glm::vec3&)>& color) {
  auto mesh = std::make_shared<Mesh>("Heightfield");
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  glm::vec2 step = size / glm::vec2(cellsX, cellsZ);
  glm::vec2 origin = -size * 0.5f;
  for (int z = 0; z <= cellsZ; ++z) {
    for (int x = 0; x <= cellsX; ++x) {
      float px = origin.x + step.x * x, pz = origin.y + step.y * z;
      Vertex v;
      v.position = {px, height(px, pz), pz};
      // Central differences: smooth shading that matches the physics heights.
      float dx = height(px + step.x, pz) - height(px - step.x, pz);
      // At the border these samples lie one cell outside the rectangle, so height must answer
      // there too.
      float dz = height(px, pz + step.y) - height(px, pz - step.y);
      v.normal = glm::normalize(glm::vec3(-dx / (2 * step.x), 1.0f, -dz / (2 * step.y)));
      v.uv = glm::vec2(px, pz) / uvTile;
      if (color) v.color = color(v.position, v.normal);
      mesh->vertices().push_back(v);
    }
  }
  auto row = static_cast<std::uint32_t>(cellsX + 1);
  for (int z = 0; z < cellsZ; ++z) {
    for (int x = 0; x < cellsX; ++x) {
      // With 4 cells across, row is 5; the cell at x 1, z 2 has a = 11 and triangles 11, 16, 17
      // and 11, 17, 12.
      std::uint32_t a = z * row + x;
      // a -> +z -> +x+z faces +Y in the left-handed world.
      mesh->AddTriangle(a, a + row, a + row + 1);
      mesh->AddTriangle(a, a + row + 1, a + 1);
    }
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Extrude(const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& path,
                                           float vTile) {
  auto mesh = std::make_shared<Mesh>("Extrusion");
  std::vector<Frame> frames;
  float travelled = 0;
  for (std::size_t k = 0; k < path.size(); ++k) {
    // Inner points take their direction from both neighbours, end points from their only one.
    glm::vec3 prev = path[k > 0 ? k - 1 : k];
    glm::vec3 next = path[k + 1 < path.size() ? k + 1 : k];
    glm::vec3 tangent = next - prev;
    tangent.y = 0;  // profiles stay upright on slopes
    // Repeated points or a vertical run leave no horizontal direction to normalise.
    if (glm::length(tangent) < 1e-6f) tangent = {0, 0, 1};
    tangent = glm::normalize(tangent);
    glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), tangent));
    // Length is measured along the slope; after 6 units with vTile 3, v is 2.
    if (k > 0) travelled += glm::length(path[k] - path[k - 1]);
    frames.push_back(Frame{path[k], right, glm::vec3(0, 1, 0), travelled / vTile});
  }
  Sweep(*mesh, profile, frames);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace tf
