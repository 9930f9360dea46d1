/*
 * Builds the plant and rock meshes from cylinders, spheres and single triangles, once for the
 * whole program, and pairs them with materials coloured for one location. The sub-mesh number
 * given to Append is the index into the model's material list, so the two must change together,
 * and a far mesh has to keep the sub-meshes of its near mesh. The constructor fills the list of
 * models, and Model then looks them up by kind.
 */
#include "content/PlantKit.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/SurfaceTextures.h"
#include "platform/render/MeshBuilder.h"

namespace tf {
namespace {

using MeshPtr = std::shared_ptr<Mesh>;

// Scales first and moves second, so p itself is not scaled.
glm::mat4 At(glm::vec3 p, glm::vec3 scale = glm::vec3(1.0f)) {
  return glm::scale(glm::translate(glm::mat4(1.0f), p), scale);
}

// The tilt about Z is applied first, then the turn about Y, then the move: degreesZ sets how far a
// part leans and degreesY in which direction.
glm::mat4 Tilted(glm::vec3 p, float degreesZ, float degreesY = 0) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  m = glm::rotate(m, glm::radians(degreesY), {0, 1, 0});
  return glm::rotate(m, glm::radians(degreesZ), {0, 0, 1});
}

// Trees come in pairs, a smaller one beside a larger one: half the objects
// for the same forest. Each entry places one tree of the pair.
const glm::mat4 kPair[] = {glm::mat4(1.0f), At({2.6f, 0, 1.9f}, glm::vec3(0.78f))};

// Sub-mesh 0 trunks, 1 needles, and for snowy pines 2 the snow on each tier.
MeshPtr Pine(bool snowy, bool far) {
  auto mesh = std::make_shared<Mesh>(far ? "PineFar" : snowy ? "SnowPine" : "Pine");
  const int sides = far ? 5 : 8;
  // Cylinders are centred on their origin, so a trunk 2.4 high placed at 1.2 stands on the ground.
  // The part is placed within its tree first, then the whole tree is placed within the pair.
  for (const glm::mat4& tree : kPair)
    mesh->Append(*MeshBuilder::Cylinder(0.25f, 0.16f, 2.4f, far ? 4 : 6), tree * At({0, 1.2f, 0}), 0);
  const int tiers = far ? 1 : 3;
  // The near tiers span heights 2.0 to 5.2, 3.7 to 6.5 and 5.4 to 7.8, overlapping so that no
  // trunk shows between them. The far cone runs from 1.8 to 8.8 in one piece.
  auto tier = [far](int i) {
    const float r = far ? 2.3f : 2.4f - i * 0.6f, h = far ? 7.0f : 3.2f - i * 0.4f;
    return glm::vec3(r, h, far ? 1.8f + h / 2 : 2.0f + i * 1.7f + h / 2);  // radius, height, centre
  };
  for (const glm::mat4& tree : kPair)
    for (int i = 0; i < tiers; ++i)
      mesh->Append(*MeshBuilder::Cylinder(tier(i).x, 0.0f, tier(i).y, sides), tree * At({0, tier(i).z, 0}), 1);
  // Snow covers the upper half of each tier, a hair outside the needles.
  // The far model's single cone stands for three tiers: less of it is white.
  const float share = far ? 0.4f : 0.58f;
  for (const glm::mat4& tree : kPair)
    for (int i = 0; snowy && i < tiers; ++i) {
      // Runs for snowy pines only; the others get no third sub-mesh and so need no snow material.
      const glm::vec3 t = tier(i);
      // The cap is the tier's cone shrunk by share and raised until the tips meet, so the slopes
      // match. For the lowest tier that is radius 1.39 and height 1.86, centred at 3.6 + 0.67 +
      // 0.05 = 4.32; the last 0.05 and the scale of 1.05 keep it from flickering against the
      // needles.
      mesh->Append(*MeshBuilder::Cylinder(t.x * share, 0.0f, t.y * share, sides),
                   tree * At({0, t.z + t.y * (0.5f - share / 2) + 0.05f, 0}, glm::vec3(1.05f)), 2);
    }
  return mesh;
}

MeshPtr Broadleaf(bool far) {
  auto mesh = std::make_shared<Mesh>(far ? "BroadleafFar" : "Broadleaf");
  for (const glm::mat4& tree : kPair)
    mesh->Append(*MeshBuilder::Cylinder(0.28f, 0.2f, 2.8f, far ? 4 : 6), tree * At({0, 1.4f, 0}), 0);
  for (const glm::mat4& tree : kPair) {
    // One coarse sphere replaces the three of the near crown, set slightly towards the largest
    // side lump at +X.
    if (far) {
      mesh->Append(*MeshBuilder::Sphere(2.3f, 6, 4), tree * At({0.2f, 4.0f, 0}, {1.1f, 0.9f, 1.0f}), 1);
      continue;
    }
    mesh->Append(*MeshBuilder::Sphere(2.1f, 9, 6), tree * At({0, 4.1f, 0}, {1.0f, 0.85f, 1.0f}), 1);
    mesh->Append(*MeshBuilder::Sphere(1.4f, 8, 5), tree * At({1.0f, 3.4f, 0.4f}), 1);
    mesh->Append(*MeshBuilder::Sphere(1.2f, 8, 5), tree * At({-0.8f, 3.6f, -0.5f}), 1);
  }
  return mesh;
}

// Both lumps share sub-mesh 0. There is no far version; the kit uses the hidden mesh instead.
MeshPtr Bush() {
  auto mesh = std::make_shared<Mesh>("Bush");
  mesh->Append(*MeshBuilder::Sphere(0.9f, 7, 4), At({0, 0.45f, 0}, {1.2f, 0.7f, 1.0f}), 0);
  mesh->Append(*MeshBuilder::Sphere(0.6f, 6, 4), At({0.7f, 0.35f, 0.2f}, {1.0f, 0.8f, 1.0f}), 0);
  return mesh;
}

// A saguaro: a ribbed trunk with two arms bent upwards.
MeshPtr Cactus(bool far) {
  auto mesh = std::make_shared<Mesh>(far ? "CactusFar" : "Cactus");
  const int sides = far ? 5 : 8;
  mesh->Append(*MeshBuilder::Cylinder(0.35f, 0.3f, 4.2f, sides), At({0, 2.1f, 0}), 0);
  // From afar the bare trunk is enough, without its rounded top and arms.
  if (far) return mesh;
  mesh->Append(*MeshBuilder::Sphere(0.3f, sides, 3), At({0, 4.2f, 0}), 0);
  for (float side : {-1.0f, 1.0f}) {
    // The arms start at different heights so that the plant is not symmetrical.
    const float low = side < 0 ? 1.5f : 2.2f;
    // Lying along X, this piece reaches from 0.1 to 1.0 on its side: it starts inside the trunk
    // and ends at the axis of the upright piece.
    mesh->Append(*MeshBuilder::Cylinder(0.2f, 0.2f, 0.9f, 6), Tilted({side * 0.55f, low, 0}, 90), 0);
    // The upright piece runs from low - 0.1 to low + 1.3, where the sphere below closes it.
    mesh->Append(*MeshBuilder::Cylinder(0.2f, 0.18f, 1.4f, 6), At({side * 1.0f, low + 0.6f, 0}), 0);
    mesh->Append(*MeshBuilder::Sphere(0.18f, 6, 3), At({side * 1.0f, low + 1.3f, 0}), 0);
  }
  return mesh;
}

MeshPtr DeadTree(bool far) {
  auto mesh = std::make_shared<Mesh>(far ? "DeadTreeFar" : "DeadTree");
  mesh->Append(*MeshBuilder::Cylinder(0.22f, 0.08f, 4.5f, far ? 4 : 6), At({0, 2.25f, 0}), 0);
  if (far) return mesh;
  // Each row holds a height, a tilt and a turn, both in degrees. A branch is tilted about its
  // middle, which lies on the trunk's axis, so it sticks out on both sides.
  const float branches[][3] = {{2.2f, 40, 0}, {2.9f, -45, 70}, {3.5f, 35, 200}, {1.7f, -50, 140}};
  for (const auto& b : branches)
    mesh->Append(*MeshBuilder::Cylinder(0.08f, 0.03f, 1.6f, 4), Tilted({0, b[0] + 0.6f, 0}, b[1], b[2]), 0);
  return mesh;
}

// Crossed blades in a clump of tufts, drawn from both sides.
MeshPtr Grass() {
  auto mesh = std::make_shared<Mesh>("Grass");
  const glm::vec2 tufts[] = {{0, 0}, {0.7f, 0.3f}, {-0.5f, 0.6f}, {0.2f, -0.7f}, {-0.6f, -0.4f}};
  for (const glm::vec2& t : tufts)
    for (int k = 0; k < 3; ++k) {
      // 1.047 is a third of pi: the three blades stand 60 degrees apart. Adding t.x turns each
      // tuft differently.
      const float a = k * 1.047f + t.x;
      const glm::vec3 across(std::cos(a) * 0.3f, 0, std::sin(a) * 0.3f), base(t.x, 0, t.y);
      // Taken before the three vertices are added, so the triangle's indices start at this blade.
      const auto first = static_cast<std::uint32_t>(mesh->vertices().size());
      const glm::vec4 root(0.7f, 0.7f, 0.7f, 1), tip(1.15f, 1.15f, 1.0f, 1);
      // The normals point straight up so that blades are lit like the ground they stand on.
      // RecalculateNormals would overwrite them, so only the bounds are computed at the end.
      mesh->vertices().push_back({base - across, {0, 1, 0}, {0, 0}, root});
      mesh->vertices().push_back({base + across, {0, 1, 0}, {1, 0}, root});
      mesh->vertices().push_back(
          {base + glm::vec3(across.z, 0.7f, -across.x) * 0.3f + glm::vec3(0, 0.5f, 0), {0, 1, 0}, {0.5f, 1}, tip});
      mesh->AddTriangle(first, first + 2, first + 1);
    }
  mesh->RecalculateBounds();
  return mesh;
}

MeshPtr Rock(bool far) {
  auto mesh = MeshBuilder::Sphere(1.0f, far ? 5 : 8, far ? 3 : 5);
  // The bump depends on the position alone, so vertices at the same point move together and no gap
  // opens. It stays within 0.37 either way, which keeps the factor positive.
  for (Vertex& v : mesh->vertices()) {
    const glm::vec3 p = v.position;
    const float bump = 0.22f * std::sin(p.x * 3.1f + p.z * 1.7f) + 0.15f * std::sin(p.y * 4.3f - p.x * 2.2f);
    v.position = p * (1.0f + bump) * glm::vec3(1.3f, 0.75f, 1.0f);
  }
  // The sphere's own normals and bounds no longer fit the moved vertices.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// A mesh with the near mesh's sub-meshes but no triangles: the plant vanishes there.
MeshPtr Nothing(int subMeshes) {
  auto mesh = std::make_shared<Mesh>("Hidden");
  for (int i = 0; i < subMeshes; ++i) mesh->BeginSubMesh();
  return mesh;
}

struct Meshes {
  MeshPtr pine = Pine(false, false), pineFar = Pine(false, true);
  MeshPtr snowPine = Pine(true, false), snowPineFar = Pine(true, true);
  MeshPtr broadleaf = Broadleaf(false), broadleafFar = Broadleaf(true);
  MeshPtr bush = Bush(), cactus = Cactus(false), cactusFar = Cactus(true);
  MeshPtr deadTree = DeadTree(false), deadTreeFar = DeadTree(true);
  MeshPtr grass = Grass(), rock = Rock(false), rockFar = Rock(true);
  MeshPtr hidden = Nothing(1);
};

// Built on the first call and shared by all kits, so a change to one of these meshes would show in
// every location.
const Meshes& Shared() {
  static const Meshes meshes;
  return meshes;
}

std::shared_ptr<Material> Paint(const std::string& name, glm::vec3 colour, std::shared_ptr<Texture> texture = nullptr,
                                bool doubleSided = false) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(glm::vec4(colour, 1.0f));
  m->SetMainTexture(std::move(texture));
  m->SetDoubleSided(doubleSided);
  return m;
}

// Colours of the plants per location; night darkens and cools them.
struct Palette {
  glm::vec3 bark{0.36f, 0.26f, 0.18f}, needles{0.15f, 0.3f, 0.14f}, leaves{0.3f, 0.46f, 0.17f};
  glm::vec3 bush{0.25f, 0.4f, 0.16f}, dead{0.4f, 0.34f, 0.28f}, cactus{0.27f, 0.45f, 0.22f};
  glm::vec3 rock{0.5f, 0.48f, 0.45f}, snow{0.95f, 0.96f, 1.0f}, grass{0.3f, 0.45f, 0.2f};
};

Palette PaletteFor(const Location& l) {
  Palette p;
  // The location's own colours are set before the rain and night factors, so those factors apply
  // to them as well.
  p.rock = glm::mix(p.rock, l.mountain.colour, 0.5f);
  if (l.id == "desert") p.bush = {0.45f, 0.42f, 0.22f};
  if (l.id == "snow") p.needles = {0.12f, 0.24f, 0.16f};
  if (l.rain) {
    p.needles *= 0.85f;
    p.leaves *= 0.85f;
  }
  if (l.lightIntensity < 0.5) {
    const glm::vec3 cool(0.7f, 0.8f, 1.0f);
    // The default needles become about (0.063, 0.144, 0.084): darker overall, with red reduced
    // most.
    p.needles = p.needles * 0.6f * cool;
    p.leaves = p.leaves * 0.55f * cool;
    p.bush = p.bush * 0.55f * cool;
  }
  // Tufts take the ground's colour, a little brighter, so that they blend into it.
  p.grass = l.ground.colour * 1.15f;
  return p;
}

}  // namespace

PlantKit::PlantKit(const Location& l) {
  const Meshes& m = Shared();
  const Palette p = PaletteFor(l);
  // The textures are made from white, so the hue comes from the palette colour.
  auto grain = SurfaceTextures::Get("noise", glm::vec3(1.0f));
  auto bark = Paint("Bark", p.bark, SurfaceTextures::Get("rock", glm::vec3(1.0f)));
  auto needles = Paint("Needles", p.needles, grain), leaves = Paint("Leaves", p.leaves, grain);
  auto rock = Paint("Rock", p.rock, SurfaceTextures::Get("rock", glm::vec3(1.0f)));
  const bool snowy = l.id == "snow";
  PlantModel pine{snowy ? m.snowPine : m.pine, snowy ? m.snowPineFar : m.pineFar, 45, {bark, needles}, 0.8f, 1.4f, 2};
  // Snow has to come third, after bark and needles, to match sub-mesh 2.
  if (snowy) pine.materials.push_back(Paint("Snow", p.snow));
  // The names must match the vegetation kinds the location catalog accepts; "rock" is an extra
  // one.
  models_.emplace_back("pine", pine);
  models_.emplace_back("broadleaf", PlantModel{m.broadleaf, m.broadleafFar, 45, {bark, leaves}, 0.8f, 1.3f, 2});
  models_.emplace_back("bush", PlantModel{m.bush, m.hidden, 90, {Paint("Bush", p.bush, grain)}, 0.6f, 1.4f, 2});
  models_.emplace_back("cactus", PlantModel{m.cactus, m.cactusFar, 45, {Paint("Cactus", p.cactus, grain)}, 0.7f, 1.3f});
  models_.emplace_back("deadtree",
                       PlantModel{m.deadTree, m.deadTreeFar, 45, {Paint("DeadWood", p.dead, grain)}, 0.8f, 1.3f});
  // Each blade is a single triangle, so its material has to be double-sided to show from behind.
  models_.emplace_back("grass",
                       PlantModel{m.grass, m.hidden, 35, {Paint("Grass", p.grass, nullptr, true)}, 0.7f, 1.4f, 5});
  models_.emplace_back("rock", PlantModel{m.rock, m.rockFar, 50, {rock}, 0.4f, 1.8f});
}

// Returns null for an unknown kind. The pointer leads into this kit's list and must not outlive
// the kit.
const PlantModel* PlantKit::Model(const std::string& kind) const {
  for (const auto& [name, model] : models_)
    if (name == kind) return &model;
  return nullptr;
}

}  // namespace tf
