/*
 * Builds the whole demo scene in code: light and fog, tiled terrain, a fenced road, a forest with
 * rocks, three trucks, a smoking wreck and the camera. DemoTerrain is the common ground truth: the
 * mesh, the road, the fence, the trees and the rocks all ask it for height or distance to the
 * road, so changing it moves them together. Meshes and materials are shared pointers used by many
 * renderers, so editing one changes every object that uses it. Random placement runs from a fixed
 * seed. The camera comes last because it needs the lead truck.
 */
#include "DemoScene.h"

#include <cmath>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_perlin.h>

#include "DemoTerrain.h"
#include "FollowCamera.h"
#include "RoadDriver.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyPresets.h"
#include "platform/render/TextureGenerator.h"

namespace tf::demo {
namespace {

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(const char* name, glm::vec4 color, std::shared_ptr<Texture> texture = nullptr,
                         float gloss = 0.0f) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  m->SetMainTexture(std::move(texture));
  m->SetFloat("_Glossiness", gloss);
  return m;
}

// With a null parent the object is a scene root and the position is in world space; otherwise the
// position is an offset within the parent.
GameObject* AddPart(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, MaterialPtr material,
                    glm::vec3 position) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

// Takes a world position and a normal, and paints in layers, each over the last: grass, dry
// patches, road dirt, then rock. Rock comes last, so a steep slope shows it even beside the road.
glm::vec4 GroundColor(const glm::vec3& p, const glm::vec3& n) {
  const glm::vec4 grass(0.36f, 0.52f, 0.22f, 1), lush(0.25f, 0.42f, 0.16f, 1), dry(0.58f, 0.56f, 0.30f, 1);
  const glm::vec4 dirt(0.50f, 0.40f, 0.27f, 1), rock(0.48f, 0.46f, 0.42f, 1);
  // The two noise lookups use different fixed heights, 4.2 and 9.1, and different scales, so dry
  // patches do not follow the lush ones.
  float patch = stb_perlin_noise3(p.x * 0.03f, 4.2f, p.z * 0.03f, 0, 0, 0);
  glm::vec4 c = glm::mix(lush, grass, glm::smoothstep(-0.3f, 0.3f, patch));
  c = glm::mix(c, dry, glm::smoothstep(0.25f, 0.6f, stb_perlin_noise3(p.x * 0.02f, 9.1f, p.z * 0.02f, 0, 0, 0)));
  float road = DemoTerrain::RoadDistance(p.x, p.z);
  // Pure dirt up to the road's edge, fading out over the next 4 m; 2 m outside the edge it is an
  // even mix.
  c = glm::mix(dirt, c, glm::smoothstep(DemoTerrain::kRoadHalfWidth, DemoTerrain::kRoadHalfWidth + 4.0f, road));
  // The edges are reversed on purpose of the falling scale: glm's formula then gives 0 at n.y of
  // 0.72 or more and 1 at 0.55 or less, so rock fades in on slopes from about 44 to 57 degrees.
  return glm::mix(c, rock, glm::smoothstep(0.72f, 0.55f, n.y));
}

void BuildTerrain() {
  // In tiles, so the parts behind the camera are culled.
  constexpr int kTiles = 8, kCells = 14;
  const float tile = DemoTerrain::kSize / kTiles;
  auto detail = TextureGenerator::Noise(256, {0.78f, 0.78f, 0.78f, 1}, {1.1f, 1.1f, 1.1f, 1}, 8, 3);
  auto ground = MakeMaterial("Ground", glm::vec4(1.0f), detail);
  for (int tz = 0; tz < kTiles; ++tz)
    for (int tx = 0; tx < kTiles; ++tx) {
      // The tile's centre. Taking off half the size centres the whole grid on the origin.
      glm::vec3 c((tx + 0.5f) * tile - DemoTerrain::kSize * 0.5f, 0, (tz + 0.5f) * tile - DemoTerrain::kSize * 0.5f);
      // The mesh works in coordinates around its own centre; adding c turns them into world ones,
      // so neighbouring tiles get the same height along their shared edge.
      auto height = [c](float x, float z) { return DemoTerrain::Height(x + c.x, z + c.z); };
      // Only the position needs the shift. Tiles are never rotated, so the normal is already right
      // for the world.
      auto color = [c](const glm::vec3& p, const glm::vec3& n) { return GroundColor(p + c, n); };
      // The texture repeats every 6 m, a whole number of times per tile, so tiles meet seamlessly.
      auto mesh = MeshBuilder::Heightfield({tile, tile}, kCells, kCells, height, 6.0f, color);
      GameObject* go = GameObject::Create("Terrain");
      go->transform().SetPosition(c);
      go->AddComponent<MeshRenderer>(mesh, ground)->castShadows = false;
    }
}

void BuildRoad() {
  std::vector<glm::vec3> path;
  // One point every 3 m of z across the whole terrain, raised 0.06 so the road surface does not
  // coincide with the ground.
  for (float z = -DemoTerrain::kSize * 0.5f; z <= DemoTerrain::kSize * 0.5f; z += 3.0f)
    path.push_back({DemoTerrain::RoadX(z), DemoTerrain::Height(DemoTerrain::RoadX(z), z) + 0.06f, z});
  float w = DemoTerrain::kRoadHalfWidth;
  // Crowned slightly, edges tucked under the ground.
  auto road = MeshBuilder::Extrude({{-w - 0.6f, -0.25f}, {-w, 0.0f}, {0.0f, 0.06f}, {w, 0.0f}, {w + 0.6f, -0.25f}},
                                   path, 8.0f);
  auto dirt = TextureGenerator::Noise(256, {0.40f, 0.32f, 0.22f, 1}, {0.62f, 0.52f, 0.38f, 1}, 6, 9);
  auto mat = MakeMaterial("Road", glm::vec4(1.0f), dirt);
  mat->SetTextureScale("_MainTex", {0.12f, 1.0f});
  GameObject* go = GameObject::Create("Road");
  go->AddComponent<MeshRenderer>(road, mat)->castShadows = false;

  // Wooden rails on posts along both sides.
  auto post = MeshBuilder::Box({0.18f, 1.1f, 0.18f});
  auto wood = MakeMaterial("Wood", {0.55f, 0.40f, 0.26f, 1},
                           TextureGenerator::Stripes(64, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, 6, 0.4f));
  // The sign picks the side of the road; each side gets its own posts and one continuous rail.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<glm::vec3> railPath;
    for (std::size_t i = 0; i < path.size(); ++i) {
      glm::vec3 p = path[i];
      // The fence covers only this stretch of z, while the road itself runs from edge to edge.
      if (p.z < -150.0f || p.z > 170.0f) continue;
      glm::vec3 q = path[std::min(i + 1, path.size() - 1)];
      // For a road heading along +Z this gives +X. The last point has no successor, so q equals p
      // there, and the tiny z offset keeps the vector from being zero, which could not be
      // normalized.
      glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), q - p + glm::vec3(0, 0, 1e-4f)));
      glm::vec3 at = p + right * side * (w + 1.2f);
      // Height is taken again at the fence's own spot, since the ground there can differ from that
      // under the road's middle.
      at.y = DemoTerrain::Height(at.x, at.z);
      railPath.push_back(at + glm::vec3(0, 0.8f, 0));
      // Every second point gets a post, so they stand 6 m apart in z. A post is 1.1 high and
      // centred at 0.45, so it reaches from 0.1 below the ground to 1.0 above.
      if (i % 2 == 0) AddPart("FencePost", nullptr, post, wood, at + glm::vec3(0, 0.45f, 0));
    }
    // The first corner is repeated at the end to close the outline, a box 0.12 wide and 0.2 high.
    auto rail = MeshBuilder::Extrude({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.06f, 0.1f}, {-0.06f, 0.1f}, {-0.06f, -0.1f}},
                                     railPath, 2.0f);
    GameObject::Create("Rail")->AddComponent<MeshRenderer>(rail, wood);
  }
}

// Submesh 0 is the trunk and submesh 1 the foliage. All four tree meshes keep this order, because
// BuildForest gives bark first and greenery second.
std::shared_ptr<Mesh> PineMesh() {
  auto mesh = std::make_shared<Mesh>("Pine");
  auto trunk = MeshBuilder::Cylinder(0.22f, 0.15f, 2.0f, 6);
  mesh->Append(*trunk, glm::translate(glm::mat4(1.0f), {0, 1.0f, 0}), 0);
  for (int i = 0; i < 3; ++i) {
    // Each cone is narrower, shorter and 1.6 higher than the one below, and they overlap: they
    // span 2.2 to 5.2, 3.8 to 6.4 and 5.4 to 7.6.
    float r = 2.2f - i * 0.55f, h = 3.0f - i * 0.4f;
    auto cone = MeshBuilder::Cylinder(r, 0.0f, h, 8);
    mesh->Append(*cone, glm::translate(glm::mat4(1.0f), {0, 2.2f + i * 1.6f + h * 0.5f, 0}), 1);
  }
  return mesh;
}

// Far away a tree is a trunk and one or two blobs of green.
std::shared_ptr<Mesh> PineLod() {
  auto mesh = std::make_shared<Mesh>("PineLod");
  mesh->Append(*MeshBuilder::Cylinder(0.22f, 0.15f, 2.4f, 4), glm::translate(glm::mat4(1.0f), {0, 1.2f, 0}), 0);
  mesh->Append(*MeshBuilder::Cylinder(2.1f, 0.0f, 6.6f, 6), glm::translate(glm::mat4(1.0f), {0, 5.3f, 0}), 1);
  return mesh;
}

// A single stretched sphere stands in for the two of the full mesh; its centre is moved slightly
// towards the side blob to keep a similar outline.
std::shared_ptr<Mesh> BroadleafLod() {
  auto mesh = std::make_shared<Mesh>("BroadleafLod");
  mesh->Append(*MeshBuilder::Cylinder(0.25f, 0.18f, 2.6f, 4), glm::translate(glm::mat4(1.0f), {0, 1.3f, 0}), 0);
  mesh->Append(*MeshBuilder::Sphere(2.2f, 6, 4),
               glm::scale(glm::translate(glm::mat4(1.0f), {0.3f, 3.8f, 0.1f}), {1.1f, 0.9f, 1.0f}), 1);
  return mesh;
}

std::shared_ptr<Mesh> BroadleafMesh() {
  auto mesh = std::make_shared<Mesh>("Broadleaf");
  auto trunk = MeshBuilder::Cylinder(0.25f, 0.18f, 2.6f, 6);
  mesh->Append(*trunk, glm::translate(glm::mat4(1.0f), {0, 1.3f, 0}), 0);
  auto crown = MeshBuilder::Sphere(2.0f, 9, 6);
  // The scale applies to the sphere before the move, so the crown is flattened about its own
  // centre and still sits at 3.9.
  mesh->Append(*crown, glm::scale(glm::translate(glm::mat4(1.0f), {0, 3.9f, 0}), {1.0f, 0.85f, 1.0f}), 1);
  auto side = MeshBuilder::Sphere(1.3f, 8, 5);
  mesh->Append(*side, glm::translate(glm::mat4(1.0f), {0.9f, 3.3f, 0.4f}), 1);
  return mesh;
}

// Scatters trees and rocks and returns the number of trees placed, which may be below the target
// if too many attempts are rejected.
int BuildForest() {
  auto bark = MakeMaterial("Bark", {0.42f, 0.30f, 0.20f, 1},
                           TextureGenerator::Stripes(64, {0.75f, 0.75f, 0.75f, 1}, {1, 1, 1, 1}, 8, 0.3f));
  auto needles = MakeMaterial("Needles", {0.20f, 0.38f, 0.18f, 1},
                              TextureGenerator::Noise(128, {0.75f, 0.75f, 0.75f, 1}, {1.1f, 1.1f, 1.1f, 1}, 8, 4));
  auto leaves = MakeMaterial("Leaves", {0.36f, 0.52f, 0.20f, 1}, needles->mainTexture());
  auto pine = PineMesh(), pineLod = PineLod();
  auto broadleaf = BroadleafMesh(), broadleafLod = BroadleafLod();
  auto rockMesh = MeshBuilder::Sphere(1.0f, 7, 5);
  // Pushes each vertex in or out by up to about 30 per cent. The factor depends only on position,
  // so vertices at the same point move together and no seam opens.
  for (auto& v : rockMesh->vertices())
    v.position *= 1.0f +
                  0.3f * stb_perlin_noise3(v.position.x * 1.7f, v.position.y * 1.7f, v.position.z * 1.7f, 0, 0, 0);
  // The sphere's normals no longer fit the dented surface.
  rockMesh->RecalculateNormals();
  auto rock = MakeMaterial("Rock", {0.55f, 0.53f, 0.50f, 1},
                           TextureGenerator::Noise(128, {0.7f, 0.7f, 0.7f, 1}, {1.05f, 1.05f, 1.05f, 1}, 6, 8), 0.1f);

  // A fixed seed repeats the same layout on each run. Every draw shifts the ones after it, so
  // adding, removing or reordering a unit(rng) call rearranges all later trees and rocks.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int trees = 0;
  const float half = DemoTerrain::kSize * 0.5f - 10.0f;
  // Two limits: stop at 550 trees, or give up after 6000 tries so that the loop ends even when few
  // spots qualify.
  for (int attempt = 0; attempt < 6000 && trees < 550; ++attempt) {
    float x = (unit(rng) * 2 - 1) * half, z = (unit(rng) * 2 - 1) * half;
    float road = DemoTerrain::RoadDistance(x, z);
    if (road < DemoTerrain::kRoadHalfWidth + 4.0f) continue;
    // Clumps: woods where the noise is high, meadows elsewhere, thinning near the road.
    float density = stb_perlin_noise3(x * 0.018f, 2.5f, z * 0.018f, 0, 0, 0) + 0.25f - 3.0f / (road + 1.0f);
    // Density acts as a chance. With noise 0 and the road 29 m away it is 0 + 0.25 - 0.1 = 0.15,
    // so about 33 per cent of tries pass; a negative density never does.
    if (unit(rng) > density * 2.2f) continue;
    // The noise makes stands of one kind, and the random shift of up to 0.2 either way mixes the
    // kinds where the stands meet.
    bool isPine = stb_perlin_noise3(x * 0.01f, 5.5f, z * 0.01f, 0, 0, 0) + (unit(rng) - 0.5f) * 0.4f > -0.1f;
    GameObject* t = GameObject::Create("Tree");
    // Sunk by 0.2 so the foot of the trunk does not hang free on a slope.
    t->transform().SetPosition(DemoTerrain::OnGround(x, z) - glm::vec3(0, 0.2f, 0));
    t->transform().SetEulerAngles({0, unit(rng) * 360.0f, 0});
    float s = 0.8f + unit(rng) * 0.6f;
    t->transform().SetLocalScale({s, s * (0.9f + unit(rng) * 0.3f), s});
    t->AddComponent<MeshRenderer>()->SetSharedMaterials({bark, isPine ? needles : leaves});
    t->GetComponent<MeshRenderer>()->SetMesh(isPine ? pine : broadleaf);
    // No separate materials go with the far mesh, so its submeshes must follow the same order as
    // the near one.
    t->GetComponent<MeshRenderer>()->SetLod(isPine ? pineLod : broadleafLod, 35.0f);
    ++trees;
  }
  for (int i = 0; i < 90; ++i) {
    // A rock that lands too near the road is dropped and not tried again, so 90 is an upper limit.
    float x = (unit(rng) * 2 - 1) * half, z = (unit(rng) * 2 - 1) * half;
    if (DemoTerrain::RoadDistance(x, z) < DemoTerrain::kRoadHalfWidth + 1.5f) continue;
    GameObject* r = AddPart("Rock", nullptr, rockMesh, rock, DemoTerrain::OnGround(x, z));
    // Multiplying two draws favours small values: the size ranges from 0.4 to 2.6 but averages
    // about 0.95, giving many small rocks and few big ones.
    float s = 0.4f + unit(rng) * unit(rng) * 2.2f;
    r->transform().SetLocalScale({s * 1.3f, s * 0.8f, s});
    r->transform().SetEulerAngles({0, unit(rng) * 360.0f, 0});
  }
  return trees;
}

// Shared parts of every truck; each truck tints its own copy of the paint.
struct TruckKit {
  std::shared_ptr<Mesh> body = MeshBuilder::Box({2.1f, 0.7f, 4.6f});
  std::shared_ptr<Mesh> cab = MeshBuilder::Box({1.9f, 0.95f, 1.7f});
  // Slightly wider and longer than the cab, so the glass stands out about 0.03 on each side
  // instead of lying in the same plane as the cab walls.
  std::shared_ptr<Mesh> window = MeshBuilder::Box({1.95f, 0.5f, 1.76f});
  std::shared_ptr<Mesh> bed = MeshBuilder::Box({2.1f, 0.35f, 2.3f});
  std::shared_ptr<Mesh> bumper = MeshBuilder::Box({2.3f, 0.3f, 0.3f});
  std::shared_ptr<Mesh> lamp = MeshBuilder::Box({0.35f, 0.18f, 0.06f});
  std::shared_ptr<Mesh> chassis = MeshBuilder::Box({1.6f, 0.35f, 4.0f});
  std::shared_ptr<Mesh> wheel;
  // White is only a starting value; BuildTruck sets the real colour on a copy.
  MaterialPtr paint = MakeMaterial("Paint", glm::vec4(1.0f), nullptr, 0.7f);
  MaterialPtr glass = MakeMaterial("Glass", {0.15f, 0.2f, 0.25f, 1}, nullptr, 0.9f);
  MaterialPtr steel = MakeMaterial("Steel", {0.22f, 0.22f, 0.24f, 1}, nullptr, 0.4f);
  MaterialPtr lampOn = MakeMaterial("Lamp", {1.0f, 0.95f, 0.8f, 1});
  MaterialPtr tailLamp = MakeMaterial("TailLamp", {0.9f, 0.08f, 0.05f, 1});
  MaterialPtr tyre = MakeMaterial("Tyre", {0.16f, 0.16f, 0.17f, 1},
                                  TextureGenerator::Stripes(64, {0.7f, 0.7f, 0.7f, 1}, {1.2f, 1.2f, 1.2f, 1}, 16));

  TruckKit() {
    lampOn->SetFloat("_Emission", 1.0f);
    tailLamp->SetFloat("_Emission", 0.8f);
    // Tyre: tread, rounded shoulders, sidewall and a dished hub.
    wheel = MeshBuilder::Lathe({{0.0f, -0.24f},
                                {0.3f, -0.24f},
                                {0.33f, -0.2f},
                                {0.45f, -0.22f},
                                {0.52f, -0.2f},
                                {0.55f, -0.12f},
                                {0.55f, 0.12f},
                                {0.52f, 0.2f},
                                {0.45f, 0.22f},
                                {0.33f, 0.2f},
                                {0.3f, 0.24f},
                                {0.0f, 0.24f}},
                               14);
    // Axle along X.
    glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    // The turn is baked into the vertices, so each wheel object's own rotation starts at zero and
    // is free for other use.
    auto turned = std::make_shared<Mesh>("Wheel");
    turned->Append(*wheel, turn, 0);
    wheel = turned;
  }
};

// Start, speed and lane go straight to the RoadDriver; the truck itself is not positioned here.
// Parts are laid out with +Z as the front and the ground at y = 0.
GameObject* BuildTruck(TruckKit& kit, const char* name, glm::vec4 color, float startZ, float speed, float lane,
                       bool muddy) {
  GameObject* truck = GameObject::Create(name);
  Transform* t = &truck->transform();
  AddPart("Chassis", t, kit.chassis, kit.steel, {0, 0.75f, 0});
  GameObject* body = AddPart("Body", t, kit.body, kit.paint, {0, 1.15f, 0});
  // The order matters: material() gives this renderer its own copy to tint, and sharedMaterial()
  // below then returns that copy for the cab and bed. Tinting the kit's paint directly would
  // recolour all trucks.
  body->GetComponent<MeshRenderer>()->material()->SetColor(color);
  auto paint = body->GetComponent<MeshRenderer>()->sharedMaterial();
  AddPart("Cab", t, kit.cab, paint, {0, 1.95f, 0.55f});
  AddPart("Windows", t, kit.window, kit.glass, {0, 2.05f, 0.55f});
  // The bed mesh is as wide as the body and dips into it, so it is narrowed to 2.016 to keep the
  // side faces from flickering against each other.
  AddPart("Bed", t, kit.bed, paint, {0, 1.55f, -1.15f})->transform().SetLocalScale({0.96f, 1, 1});
  AddPart("BumperFront", t, kit.bumper, kit.steel, {0, 0.85f, 2.35f});
  AddPart("BumperBack", t, kit.bumper, kit.steel, {0, 0.85f, -2.35f});
  AddPart("LampL", t, kit.lamp, kit.lampOn, {-0.7f, 1.25f, 2.31f});
  AddPart("LampR", t, kit.lamp, kit.lampOn, {0.7f, 1.25f, 2.31f});
  AddPart("TailLampL", t, kit.lamp, kit.tailLamp, {-0.75f, 1.25f, -2.31f});
  AddPart("TailLampR", t, kit.lamp, kit.tailLamp, {0.75f, 1.25f, -2.31f});
  auto* driver = truck->AddComponent<RoadDriver>(startZ, speed, lane);
  MaterialPtr tyre = kit.tyre;
  if (muddy) {
    // The mud goes on a clone, because the kit's tyre material is shared with the clean trucks.
    tyre = kit.tyre->Clone();
    tyre->SetTexture("_DecalTex", TextureGenerator::Mud(128, 3));
  }
  // The wheels reach the driver in the order left rear, left front, right rear, right front. Their
  // centres sit at 0.55, the tyre's radius, so they just touch the ground.
  for (float x : {-1.1f, 1.1f})
    for (float z : {-1.45f, 1.5f}) {
      GameObject* w = AddPart("Wheel", t, kit.wheel, tyre, {x, 0.55f, z});
      driver->wheels.push_back(&w->transform());
    }
  // Dust kicked up behind the rear wheels.
  GameObject* dust = GameObject::Create("Dust", t);
  dust->transform().SetLocalPosition({0, 0.3f, -2.6f});
  // The half turn points the emitter backwards, away from the truck's front.
  dust->transform().SetLocalEulerAngles({-20, 180, 0});
  dust->AddComponent<ParticleSystem>(ParticlePresets::Dust());
  return truck;
}

// Writes to global render settings, which the HUD later reads for its slider and its shadow
// toggle.
void BuildLighting() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({40, 125, 0});
  auto* light = sun->AddComponent<Light>();
  light->intensity = 1.05f;
  light->color = {1.0f, 0.95f, 0.86f, 1};
  light->shadowStrength = 0.75f;
  RenderSettings::sun = light;
  RenderSettings::skybox = SkyPresets::ClearDay();
  RenderSettings::ambientSkyColor = {0.50f, 0.58f, 0.70f, 1};
  RenderSettings::ambientGroundColor = {0.34f, 0.31f, 0.24f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.70f, 0.79f, 0.88f, 1};
  RenderSettings::fogStartDistance = 40.0f;
  RenderSettings::fogEndDistance = 320.0f;
}

}  // namespace

DemoSceneObjects DemoScene::Build() {
  DemoSceneObjects out;
  BuildLighting();
  BuildTerrain();
  BuildRoad();
  out.trees = BuildForest();

  // The kit lives only during this call; the meshes and materials live on through the shared
  // pointers held by the trucks' parts.
  TruckKit kit;
  out.leadTruck = BuildTruck(kit, "TruckRed", {0.78f, 0.16f, 0.12f, 1}, -150.0f, 9.0f, -1.8f, true);
  BuildTruck(kit, "TruckBlue", {0.15f, 0.35f, 0.75f, 1}, -135.0f, 9.0f, 1.8f, false);
  BuildTruck(kit, "TruckYellow", {0.92f, 0.70f, 0.12f, 1}, -112.0f, 8.0f, -1.6f, false);

  // A burning wreck by the road ahead.
  float wz = -95.0f;
  // Placed 9 m to the +X side of the road's centre line, at ground height.
  glm::vec3 wreck = DemoTerrain::OnGround(DemoTerrain::RoadX(wz) + 9.0f, wz);
  // A root object of its own and not a child of the wreck, whose tilt would otherwise turn the
  // smoke too.
  GameObject* smoke = GameObject::Create("WreckSmoke");
  smoke->transform().SetPosition(wreck + glm::vec3(0, 0.6f, 0));
  smoke->transform().SetEulerAngles({-90, 0, 0});
  smoke->AddComponent<ParticleSystem>(ParticlePresets::Smoke());
  GameObject* burnt = AddPart("Wreck", nullptr, kit.body, MakeMaterial("Burnt", {0.12f, 0.11f, 0.10f, 1}),
                              wreck + glm::vec3(0, 0.4f, 0));
  burnt->transform().SetEulerAngles({8, 30, 12});

  GameObject* cam = GameObject::Create("MainCamera");
  cam->SetTag("MainCamera");
  out.camera = cam->AddComponent<Camera>();
  out.camera->fieldOfView = 55.0f;
  // Beyond the fog's end at 320, so distant ground has already faded into the fog before it is cut
  // off.
  out.camera->farClipPlane = 450.0f;
  cam->AddComponent<FollowCamera>(out.leadTruck);
  return out;
}

}  // namespace tf::demo
