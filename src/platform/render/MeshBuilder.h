// Procedural geometry: the primitives the game's props, trucks, roads and
// terrain are made of. Every builder returns a finished mesh (normals, uvs,
// bounds) with outward front faces, centred as each comment says.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace tf {

class MeshBuilder {
 public:
  // A box of `size` centred on the origin; each face maps the whole texture.
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  // A capped cylinder (or cone, frustum) along Y, centred on the origin.
  static std::shared_ptr<Mesh> Cylinder(float radiusBottom, float radiusTop, float height, int segments);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
  // A flat grid in XZ facing +Y, centred; uv 0..1 across it.
  static std::shared_ptr<Mesh> Plane(const glm::vec2& size, int cellsX, int cellsZ);
  // Sweeps a 2D profile (x to the path's right, y up) along a path of points
  // (roads, kerbs, fences). A surface faces the left of the profile's
  // direction: list a road's profile left to right to make it face up.
  // u runs along the profile in metres, v along the path in metres / vTile.
  static std::shared_ptr<Mesh> Extrude(const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& path,
                                       float vTile = 1.0f);
  // A grid terrain centred on the origin: height(x, z) in world units;
  // color(position, normal) tints the vertices (optional); uv = xz / uvTile.
  static std::shared_ptr<Mesh> Heightfield(
      const glm::vec2& size, int cellsX, int cellsZ, const std::function<float(float, float)>& height,
      float uvTile = 10.0f, const std::function<glm::vec4(const glm::vec3&, const glm::vec3&)>& color = nullptr);
  // Revolves a profile of (radius, height) points, listed bottom to top,
  // around the Y axis (wheels, barrels, tree crowns). Corners sharper than
  // 40 degrees stay hard.
  static std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments);

 private:
  struct Frame {
    glm::vec3 origin;
    glm::vec3 right;
    glm::vec3 up;
    float v;
  };
  static void Sweep(Mesh& mesh, const std::vector<glm::vec2>& profile, const std::vector<Frame>& frames);
};

}  // namespace tf
