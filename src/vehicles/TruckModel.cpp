#include "vehicles/TruckModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/TandemAxle.h"

namespace tf {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kRestSag = 0.35f;       // of the suspension travel, at rest
constexpr float kDamping = 0.35f;       // of critical
constexpr float kTandemSpacing = 1.3f;  // m between the two rear axles of a six-wheeler

enum Slot { kPaint, kTrim, kSteel, kGlass, kLamp, kTailLamp, kTyre, kSlots };

// Dimensions the body styles need; everything else comes from the data.
struct Style {
  glm::vec3 bodySize;
  float bodyBottom, wheelbase, trackWidth, wheelRadius, travel, mountHeight, cameraHeight;
};

const Style& StyleOf(const std::string& name) {
  static const std::map<std::string, Style> kStyles = {
      {"pickup", {{2.1f, 1.2f, 4.9f}, 0.5f, 3.1f, 1.9f, 0.55f, 0.55f, 0.55f, 2.7f}},
      {"van", {{2.1f, 1.5f, 4.7f}, 0.5f, 2.95f, 1.9f, 0.55f, 0.55f, 0.55f, 2.9f}},
      {"hauler", {{2.3f, 1.6f, 6.3f}, 0.55f, 4.1f, 2.0f, 0.56f, 0.5f, 0.6f, 3.4f}},
      {"monster", {{2.2f, 1.1f, 4.5f}, 0.95f, 3.0f, 2.25f, 0.75f, 0.7f, 0.9f, 3.4f}},
      {"buggy", {{1.9f, 1.0f, 4.1f}, 0.45f, 2.9f, 2.0f, 0.52f, 0.6f, 0.5f, 2.4f}},
  };
  auto found = kStyles.find(name);
  return found != kStyles.end() ? found->second : kStyles.at("pickup");
}

std::shared_ptr<Material> Plain(const char* name, glm::vec4 colour, float gloss, float emission = 0) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(colour);
  m->SetFloat("_Glossiness", gloss);
  if (emission > 0) m->SetFloat("_Emission", emission);
  return m;
}

// Collects primitive parts per material, then bakes them into one mesh with a
// sub-mesh per material, so a truck's body is a single renderer.
class ModelKit {
 public:
  void Box(Slot slot, glm::vec3 size, glm::vec3 centre, glm::vec3 eulerDeg = glm::vec3(0)) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre) * glm::mat4_cast(glm::quat(glm::radians(eulerDeg))) *
                  glm::scale(glm::mat4(1), size);
    Add(slot, UnitBox(), m);
  }
  // Box spanning two corners (axis-aligned).
  void Span(Slot slot, glm::vec3 a, glm::vec3 b) { Box(slot, glm::abs(b - a), (a + b) * 0.5f); }
  // A round bar from a to b.
  void Tube(Slot slot, glm::vec3 a, glm::vec3 b, float radius) {
    glm::vec3 d = b - a;
    float length = glm::length(d);
    glm::quat turn(glm::vec3(0, 1, 0), d / length);
    glm::mat4 m = glm::translate(glm::mat4(1), (a + b) * 0.5f) * glm::mat4_cast(turn) *
                  glm::scale(glm::mat4(1), glm::vec3(radius, length, radius));
    Add(slot, UnitTube(), m);
  }
  void Mesh(Slot slot, const tf::Mesh& mesh, const glm::mat4& m) { Add(slot, mesh, m); }

  std::shared_ptr<tf::Mesh> Bake() const {
    auto mesh = std::make_shared<tf::Mesh>("TruckBody");
    for (int slot = 0; slot < kSlots; ++slot) {
      mesh->BeginSubMesh();
      for (const Part& p : parts_[slot]) mesh->Append(*p.mesh, p.transform, slot);
    }
    mesh->MarkChanged();
    return mesh;
  }

 private:
  struct Part {
    const tf::Mesh* mesh;
    glm::mat4 transform;
  };
  static const tf::Mesh& UnitBox() {
    static auto box = MeshBuilder::Box({1, 1, 1});
    return *box;
  }
  static const tf::Mesh& UnitTube() {
    static auto tube = MeshBuilder::Cylinder(1, 1, 1, 8);
    return *tube;
  }
  void Add(Slot slot, const tf::Mesh& mesh, const glm::mat4& m) { parts_[slot].push_back({&mesh, m}); }

  std::vector<Part> parts_[kSlots];
};

// A knobby off-road tyre along Y: rounded carcass, two staggered rows of tread
// blocks, a dished rim and a hub. Sub-meshes: tyre, rim, hub.
std::shared_ptr<Mesh> TyreMesh(float r) {
  static std::map<float, std::shared_ptr<Mesh>> cache;
  auto& cached = cache[r];
  if (cached) return cached;
  float w = 0.9f * r;  // tread width
  float h = w * 0.5f;
  auto carcass = MeshBuilder::Lathe({{0.55f * r, -h},
                                     {0.8f * r, -h},
                                     {0.93f * r, -h * 0.9f},
                                     {r * 0.97f, -h * 0.6f},
                                     {r * 0.97f, h * 0.6f},
                                     {0.93f * r, h * 0.9f},
                                     {0.8f * r, h},
                                     {0.55f * r, h}},
                                    18);
  auto knob = MeshBuilder::Box({1, 1, 1});
  auto rim = MeshBuilder::Lathe({{0.0f, -h * 0.8f},
                                 {0.58f * r, -h * 0.8f},
                                 {0.6f * r, -h * 0.95f},
                                 {0.6f * r, h * 0.95f},
                                 {0.58f * r, h * 0.8f},
                                 {0.0f, h * 0.8f}},
                                12);
  auto hub = MeshBuilder::Cylinder(0.2f * r, 0.16f * r, w * 1.02f, 8);
  auto tyre = std::make_shared<Mesh>("Tyre");
  glm::mat4 axleAlongX = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1));
  tyre->Append(*carcass, axleAlongX, 0);
  constexpr int kBlocks = 14;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kBlocks; ++i) {
      float a = (static_cast<float>(i) + 0.5f * static_cast<float>(row)) / kBlocks * 6.2831853f;
      float side = row == 0 ? -0.24f : 0.24f;
      glm::mat4 m = axleAlongX * glm::rotate(glm::mat4(1), a, glm::vec3(0, 1, 0)) *
                    glm::translate(glm::mat4(1), glm::vec3(r * 0.98f, side * w, 0)) *
                    glm::scale(glm::mat4(1), glm::vec3(0.09f * r, 0.44f * w, 0.2f * r));
      tyre->Append(*knob, m, 0);
    }
  }
  tyre->Append(*rim, axleAlongX, 1);
  tyre->Append(*hub, axleAlongX, 2);
  tyre->MarkChanged();
  cached = tyre;
  return tyre;
}

// Measurements shared by the style builders, in the truck's local frame.
struct Frame {
  float L, W, r, yW, zF, zR, track, tyreW;
  float yTop;  // underside of the upper body, just clear of the tyres
  float front() const { return L * 0.5f; }
  float back() const { return -L * 0.5f; }
};

Frame FrameOf(const VehicleTuning& t, const std::string& style) {
  const Style& s = StyleOf(style);
  Frame f{};
  f.L = s.bodySize.z;
  f.W = s.bodySize.x;
  f.r = t.chassis.wheelRadius;
  f.yW = t.mountHeight - (1 - kRestSag) * t.chassis.suspensionTravel;
  f.zF = t.wheelbase * 0.5f;
  f.zR = -t.wheelbase * 0.5f;
  f.track = t.trackWidth;
  f.tyreW = 0.9f * f.r;
  f.yTop = f.yW + f.r + 0.1f;
  return f;
}

// Frame rails, the sills between and beyond the wheel arches, and a flare over each axle.
void AddUnderbody(ModelKit& k, const Frame& f, const std::vector<float>& axles) {
  float y0 = f.yW - 0.1f;
  k.Span(kSteel, {-0.6f, f.yW - 0.05f, f.back() + 0.2f}, {-0.42f, f.yW + 0.15f, f.front() - 0.2f});
  k.Span(kSteel, {0.42f, f.yW - 0.05f, f.back() + 0.2f}, {0.6f, f.yW + 0.15f, f.front() - 0.2f});
  float halfW = f.W * 0.5f - 0.08f;
  float arch = f.r + 0.12f;
  // Sills between neighbouring axles (a thin strip between tandem wheels), then ahead and behind.
  for (size_t i = 0; i + 1 < axles.size(); ++i) {
    float bottom = i == 0 ? y0 : f.yTop - 0.12f;
    k.Span(kPaint, {-halfW, bottom, axles[i + 1] + arch}, {halfW, f.yTop, axles[i] - arch});
  }
  k.Span(kPaint, {-halfW, y0 + 0.15f, axles.front() + arch}, {halfW, f.yTop, f.front() - 0.12f});
  k.Span(kPaint, {-halfW, y0 + 0.15f, f.back() + 0.1f}, {halfW, f.yTop, axles.back() - arch});
  float flareX = f.track * 0.5f + f.tyreW * 0.5f - 0.14f;
  for (float z : axles) {
    for (float side : {-1.0f, 1.0f}) {
      k.Box(kTrim, {0.32f, 0.09f, 2 * f.r + 0.1f}, {side * flareX, f.yTop + 0.02f, z});
      k.Box(kTrim, {0.3f, 0.08f, 0.36f}, {side * flareX, f.yTop - 0.1f, z + f.r + 0.1f}, {50, 0, 0});
      k.Box(kTrim, {0.3f, 0.08f, 0.36f}, {side * flareX, f.yTop - 0.1f, z - f.r - 0.1f}, {-50, 0, 0});
    }
  }
}

// Tubular bull bar with a skid plate, grille and headlamps on a nose at zNose.
void AddFront(ModelKit& k, const Frame& f, float zNose, float yGrille) {
  float zBar = f.front() + 0.16f;
  for (float x : {-0.55f, 0.55f}) k.Tube(kSteel, {x, f.yW - 0.05f, zBar}, {x, yGrille + 0.25f, zBar - 0.05f}, 0.05f);
  k.Tube(kSteel, {-0.75f, yGrille + 0.22f, zBar - 0.04f}, {0.75f, yGrille + 0.22f, zBar - 0.04f}, 0.05f);
  k.Tube(kSteel, {-0.9f, f.yW + 0.12f, zBar}, {0.9f, f.yW + 0.12f, zBar}, 0.06f);
  k.Tube(kSteel, {-0.3f, f.yW + 0.12f, zBar}, {-0.2f, yGrille + 0.22f, zBar - 0.04f}, 0.035f);
  k.Tube(kSteel, {0.3f, f.yW + 0.12f, zBar}, {0.2f, yGrille + 0.22f, zBar - 0.04f}, 0.035f);
  k.Box(kSteel, {1.2f, 0.06f, 0.7f}, {0, f.yW - 0.12f, f.front() - 0.2f}, {-12, 0, 0});
  k.Box(kTrim, {1.15f, 0.34f, 0.06f}, {0, yGrille, zNose + 0.02f});
  for (float x : {-0.78f, 0.78f}) k.Box(kLamp, {0.3f, 0.2f, 0.06f}, {x, yGrille + 0.02f, zNose + 0.03f});
}

void AddTail(ModelKit& k, const Frame& f, float yLamps, float zRearAxle) {
  float halfW = f.W * 0.5f;
  for (float x : {-halfW + 0.22f, halfW - 0.22f})
    k.Box(kTailLamp, {0.26f, 0.18f, 0.06f}, {x, yLamps, f.back() - 0.01f});
  k.Box(kSteel, {f.W - 0.1f, 0.16f, 0.2f}, {0, f.yW + 0.05f, f.back() - 0.02f});
  for (float x : {-f.track * 0.5f, f.track * 0.5f})  // mud flaps
    k.Box(kSteel, {f.tyreW * 0.9f, 0.42f, 0.04f}, {x, f.yW - 0.02f, zRearAxle - f.r - 0.12f});
}

// Lower panels, a glass band with corner pillars, and the roof.
void AddCab(ModelKit& k, float width, float zFront, float zBack, float yBase, float height) {
  float yBelt = yBase + height * 0.45f, yRoof = yBase + height * 0.92f;
  float hw = width * 0.5f;
  k.Span(kPaint, {-hw, yBase, zBack}, {hw, yBelt, zFront});
  k.Span(kGlass, {-hw + 0.04f, yBelt, zBack + 0.04f}, {hw - 0.04f, yRoof, zFront - 0.04f});
  for (float x : {-hw + 0.05f, hw - 0.05f})
    for (float z : {zFront - 0.06f, zBack + 0.06f})
      k.Span(kPaint, {x - 0.05f, yBelt, z - 0.06f}, {x + 0.05f, yRoof, z + 0.06f});
  k.Span(kPaint, {-hw + 0.02f, yRoof, zBack + 0.02f}, {hw - 0.02f, yBase + height, zFront - 0.02f});
}

// A bar of four spot lamps facing forward.
void AddLightBar(ModelKit& k, float y, float z, float width) {
  k.Box(kSteel, {width, 0.08f, 0.14f}, {0, y, z});
  for (int i = 0; i < 4; ++i) {
    float x = (static_cast<float>(i) - 1.5f) * width * 0.25f;
    k.Box(kSteel, {0.24f, 0.2f, 0.12f}, {x, y + 0.13f, z});
    k.Box(kLamp, {0.19f, 0.15f, 0.04f}, {x, y + 0.13f, z + 0.07f});
  }
}

void AddSpare(ModelKit& k, float r, const glm::mat4& pose) { k.Mesh(kTyre, *TyreMesh(r * 0.9f), pose); }

glm::mat4 Pose(glm::vec3 at, glm::vec3 eulerDeg) {
  return glm::translate(glm::mat4(1), at) * glm::mat4_cast(glm::quat(glm::radians(eulerDeg)));
}

// variant 1: crew cab with roof lamps, side steps and a winch instead of the roll bar and scoop.
void BuildPickup(ModelKit& k, const Frame& f, bool monster, int variant) {
  bool crew = variant == 1;
  float cabFront = f.front() - 1.55f, cabBack = cabFront - (crew ? 2.3f : 1.6f);
  float yHood = f.yTop + 0.45f;
  k.Span(kPaint, {-f.W * 0.5f + 0.06f, f.yTop, cabFront}, {f.W * 0.5f - 0.06f, yHood, f.front() - 0.1f});
  AddCab(k, f.W - 0.1f, cabFront, cabBack, f.yTop, 1.15f);
  float yRoof = f.yTop + 1.15f;
  if (crew) {
    AddLightBar(k, yRoof + 0.05f, cabFront - 0.2f, 1.5f);
    for (float side : {-1.0f, 1.0f})
      k.Box(kSteel, {0.22f, 0.06f, 2.0f}, {side * (f.W * 0.5f + 0.06f), f.yW + 0.05f, cabFront - 1.15f});
    k.Tube(kSteel, {-0.35f, f.yW + 0.3f, f.front() + 0.05f}, {0.35f, f.yW + 0.3f, f.front() + 0.05f}, 0.12f);
  } else {
    k.Box(kTrim, {0.9f, 0.06f, 0.7f}, {0, yHood + 0.02f, cabFront + 0.6f});  // hood scoop
  }
  // Bed: floor, walls, tailgate and a roll bar carrying the light bar.
  float hw = f.W * 0.5f - 0.05f;
  k.Span(kSteel, {-hw, f.yTop - 0.02f, f.back() + 0.05f}, {hw, f.yTop + 0.06f, cabBack});
  for (float x : {-hw, hw - 0.09f}) k.Span(kPaint, {x, f.yTop, f.back() + 0.05f}, {x + 0.09f, f.yTop + 0.5f, cabBack});
  k.Span(kPaint, {-hw, f.yTop, f.back()}, {hw, f.yTop + 0.5f, f.back() + 0.1f});
  float zBar = cabBack - 0.25f;
  if (!crew) {
    for (float x : {-hw + 0.1f, hw - 0.1f})
      k.Tube(kSteel, {x, f.yTop + 0.45f, zBar}, {x * 0.9f, yRoof + 0.15f, zBar}, 0.05f);
    k.Tube(kSteel, {-hw * 0.9f, yRoof + 0.15f, zBar}, {hw * 0.9f, yRoof + 0.15f, zBar}, 0.05f);
    AddLightBar(k, yRoof + 0.2f, zBar, 1.4f);
  }
  AddSpare(k, f.r, Pose({0, f.yTop + 0.3f, (cabBack + f.back()) * 0.5f}, {0, 0, 90}));
  // Snorkel up the right A-pillar.
  k.Tube(kTrim, {hw - 0.02f, f.yTop + 0.35f, cabFront + 0.25f}, {hw - 0.02f, yRoof + 0.1f, cabFront - 0.1f}, 0.06f);
  AddFront(k, f, f.front() - 0.1f, f.yTop + 0.22f);
  AddTail(k, f, f.yTop + 0.3f, f.zR);
  if (!monster) return;
  // Exposed long-travel shocks to each wheel, lift blocks under the body and stacks behind the cab.
  for (float z : {f.zF, f.zR})
    for (float side : {-1.0f, 1.0f}) {
      k.Tube(kTrim, {side * 0.45f, f.yTop + 0.1f, z + 0.2f}, {side * (f.track * 0.5f - 0.35f), f.yW, z}, 0.07f);
      k.Box(kTrim, {0.3f, f.yTop - f.yW, 0.3f},
            {side * 0.51f, (f.yTop + f.yW) * 0.5f, z + (z > 0 ? -f.r : f.r) - 0.2f});
    }
  for (float x : {-hw + 0.2f, hw - 0.2f})
    k.Tube(kSteel, {x, f.yTop + 0.3f, cabBack - 0.12f}, {x, yRoof + 0.7f, cabBack - 0.12f}, 0.07f);
}

// variant 1: ladder rack with jerry cans and a snorkel instead of the roof box.
void BuildVan(ModelKit& k, const Frame& f, int variant) {
  float cabFront = f.front() - 1.05f;
  float yHood = f.yTop + 0.4f;
  k.Span(kPaint, {-f.W * 0.5f + 0.06f, f.yTop, cabFront}, {f.W * 0.5f - 0.06f, yHood, f.front() - 0.1f});
  AddCab(k, f.W - 0.1f, cabFront, f.back() + 0.02f, f.yTop, 1.3f);
  float yRoof = f.yTop + 1.3f;
  // Roof rack with the light bar at its front.
  float hw = f.W * 0.5f - 0.2f;
  for (float x : {-hw, hw})
    k.Tube(kSteel, {x, yRoof + 0.12f, f.back() + 0.4f}, {x, yRoof + 0.12f, cabFront - 0.2f}, 0.04f);
  for (float z = f.back() + 0.5f; z < cabFront - 0.2f; z += 0.6f)
    k.Tube(kSteel, {-hw, yRoof + 0.1f, z}, {hw, yRoof + 0.1f, z}, 0.03f);
  if (variant == 1) {
    for (float z : {f.back() + 0.7f, f.back() + 1.1f})
      k.Box(kTrim, {0.5f, 0.35f, 0.22f}, {0, yRoof + 0.3f, z});  // jerry cans
    k.Tube(kTrim, {f.W * 0.5f - 0.07f, f.yTop + 0.3f, cabFront + 0.25f},
           {f.W * 0.5f - 0.07f, yRoof + 0.1f, cabFront - 0.1f}, 0.06f);
  } else {
    k.Box(kTrim, {1.2f, 0.18f, 1.1f}, {0, yRoof + 0.2f, f.back() + 1.3f});  // roof box
  }
  AddLightBar(k, yRoof + 0.12f, cabFront - 0.3f, 1.5f);
  AddSpare(k, f.r, Pose({0.35f, f.yTop + 0.55f, f.back() - 0.25f}, {90, 0, 0}));
  for (float x : {-0.75f, -0.45f})
    k.Tube(kSteel, {x, f.yTop, f.back() - 0.06f}, {x, yRoof, f.back() - 0.06f}, 0.025f);  // ladder
  AddFront(k, f, f.front() - 0.1f, f.yTop + 0.2f);
  AddTail(k, f, f.yTop + 0.25f, f.zR);
}

// variant 1: a flatbed with a headache rack and lashed crates instead of the box.
void BuildHauler(ModelKit& k, const Frame& f, float zRearmost, int variant) {
  float cabBack = f.front() - 1.85f;
  AddCab(k, f.W, f.front() - 0.05f, cabBack, f.yTop - 0.1f, 1.75f);
  float yRoof = f.yTop + 1.65f;
  AddLightBar(k, yRoof + 0.05f, f.front() - 0.4f, 1.6f);
  k.Box(kTrim, {f.W - 0.3f, 0.25f, 0.9f}, {0, yRoof + 0.12f, cabBack + 0.6f}, {-8, 0, 0});  // wind deflector
  // Twin exhaust stacks behind the cab.
  for (float x : {-f.W * 0.5f + 0.15f, f.W * 0.5f - 0.15f})
    k.Tube(kSteel, {x, f.yTop, cabBack - 0.15f}, {x, yRoof + 0.6f, cabBack - 0.15f}, 0.08f);
  // Cargo box in the trim colour, ribbed.
  float zBox = cabBack - 0.35f;
  if (variant == 1) {
    k.Span(kSteel, {-f.W * 0.5f, f.yTop, f.back()}, {f.W * 0.5f, f.yTop + 0.12f, zBox});
    for (float x = -f.W * 0.5f + 0.1f; x < f.W * 0.5f; x += 0.35f)
      k.Tube(kSteel, {x, f.yTop + 0.1f, zBox - 0.1f}, {x, f.yTop + 1.2f, zBox - 0.1f}, 0.04f);
    k.Box(kTrim, {1.9f, 0.9f, 1.4f}, {0, f.yTop + 0.57f, zBox - 1.0f});
    k.Box(kTrim, {1.1f, 0.7f, 1.1f}, {-0.35f, f.yTop + 0.47f, f.back() + 0.8f});
    k.Box(kPaint, {0.7f, 0.55f, 0.7f}, {0.55f, f.yTop + 0.4f, f.back() + 0.6f});
  } else {
    k.Span(kTrim, {-f.W * 0.5f, f.yTop, f.back()}, {f.W * 0.5f, f.yTop + 1.45f, zBox});
    for (float z = f.back() + 0.3f; z < zBox; z += 0.7f)
      k.Box(kSteel, {f.W + 0.04f, 1.45f, 0.06f}, {0, f.yTop + 0.725f, z});
    AddSpare(k, f.r, Pose({0, f.yTop + 0.75f, f.back() - 0.3f}, {90, 0, 0}));
  }
  // Fuel tanks between the axles.
  for (float side : {-1.0f, 1.0f})
    k.Tube(kSteel, {side * (f.W * 0.5f - 0.3f), f.yW + 0.1f, cabBack - 0.2f},
           {side * (f.W * 0.5f - 0.3f), f.yW + 0.1f, cabBack - 1.0f}, 0.26f);
  AddFront(k, f, f.front() - 0.05f, f.yTop + 0.35f);
  AddTail(k, f, f.yTop + 0.2f, zRearmost);
}

void BuildBuggy(ModelKit& k, const Frame& f) {
  float hw = f.W * 0.5f - 0.2f;
  // Low tub, a raked nose and side pods between the wheels.
  k.Span(kPaint, {-hw, f.yW - 0.05f, f.back() + 0.3f}, {hw, f.yW + 0.35f, f.front() - 0.5f});
  k.Box(kPaint, {f.W - 0.5f, 0.25f, 1.3f}, {0, f.yW + 0.45f, f.front() - 0.65f}, {-14, 0, 0});
  for (float side : {-1.0f, 1.0f})
    k.Box(kPaint, {0.35f, 0.4f, f.zF - f.zR - 2 * f.r - 0.3f},
          {side * (hw + 0.1f), f.yW + 0.35f, (f.zF + f.zR) * 0.5f});
  // Roll cage.
  float zA = f.zF - 0.7f, zB = f.zR + 0.9f, yCage = f.yW + 1.55f;
  for (float x : {-0.7f, 0.7f}) {
    k.Tube(kSteel, {x, f.yW + 0.3f, zA + 0.3f}, {x * 0.92f, yCage, zA - 0.2f}, 0.05f);
    k.Tube(kSteel, {x, f.yW + 0.3f, zB}, {x * 0.92f, yCage, zB + 0.1f}, 0.05f);
    k.Tube(kSteel, {x * 0.92f, yCage, zA - 0.2f}, {x * 0.92f, yCage, zB + 0.1f}, 0.05f);
    k.Tube(kSteel, {x * 0.92f, yCage, zB + 0.1f}, {x * 0.6f, f.yW + 0.3f, f.back() + 0.35f}, 0.045f);
  }
  k.Tube(kSteel, {-0.64f, yCage, zA - 0.2f}, {0.64f, yCage, zA - 0.2f}, 0.05f);
  k.Tube(kSteel, {-0.64f, yCage, zB + 0.1f}, {0.64f, yCage, zB + 0.1f}, 0.05f);
  k.Tube(kSteel, {-0.64f, yCage, zB + 0.1f}, {0.7f, f.yW + 0.3f, zB}, 0.04f);
  k.Box(kPaint, {1.35f, 0.05f, zA - zB - 0.2f}, {0, yCage + 0.05f, (zA + zB) * 0.5f - 0.05f});  // roof panel
  AddLightBar(k, yCage + 0.08f, zA - 0.15f, 1.2f);
  for (float x : {-0.35f, 0.35f}) {  // seats
    k.Box(kTrim, {0.5f, 0.15f, 0.55f}, {x, f.yW + 0.45f, zB + 0.55f});
    k.Box(kTrim, {0.5f, 0.75f, 0.15f}, {x, f.yW + 0.8f, zB + 0.25f}, {-10, 0, 0});
  }
  // Engine and exhausts at the back, the spare standing behind the cage.
  k.Span(kSteel, {-0.55f, f.yW + 0.3f, f.back() + 0.35f}, {0.55f, f.yW + 0.85f, zB - 0.1f});
  for (float x : {-0.3f, 0.3f})
    k.Tube(kSteel, {x, f.yW + 0.6f, f.back() + 0.5f}, {x, f.yW + 0.75f, f.back() - 0.05f}, 0.06f);
  AddSpare(k, f.r, Pose({0, f.yW + 1.15f, zB - 0.35f}, {70, 0, 0}));
  // Struts carrying the fenders out over the wheels.
  float flareX = f.track * 0.5f + f.tyreW * 0.5f - 0.14f;
  for (float z : {f.zF, f.zR})
    for (float side : {-1.0f, 1.0f})
      for (float dz : {-0.3f, 0.3f})
        k.Tube(kSteel, {side * (hw + 0.2f), f.yW + 0.45f, z + dz}, {side * flareX, f.yTop - 0.02f, z + dz}, 0.035f);
  AddFront(k, f, f.front() - 0.2f, f.yW + 0.45f);
  AddTail(k, f, f.yW + 0.4f, f.zR);
}

// The wheel objects ("WheelFL" .. "WheelMR"), each to carry a tyre.
std::vector<GameObject*> WheelObjects(const GameObject& truck) {
  std::vector<GameObject*> out;
  for (Transform* child : truck.transform().children())
    if (child->gameObject().name().rfind("Wheel", 0) == 0) out.push_back(&child->gameObject());
  return out;
}

// Axle positions along the truck, front first.
std::vector<float> AxlesOf(const std::vector<GameObject*>& wheels) {
  std::vector<float> axles;
  for (GameObject* w : wheels) {
    float z = w->transform().localPosition().z;
    if (std::find(axles.begin(), axles.end(), z) == axles.end()) axles.push_back(z);
  }
  std::sort(axles.begin(), axles.end(), std::greater<float>());
  return axles;
}

struct SharedMaterials {
  std::shared_ptr<Material> steel = Plain("TruckSteel", {0.2f, 0.2f, 0.22f, 1}, 0.45f);
  std::shared_ptr<Material> glass = Plain("TruckGlass", {0.08f, 0.11f, 0.14f, 1}, 0.95f);
  std::shared_ptr<Material> lamp = Plain("TruckLamp", {1.0f, 0.96f, 0.82f, 1}, 0.9f, 1.0f);
  std::shared_ptr<Material> tailLamp = Plain("TruckTailLamp", {0.85f, 0.06f, 0.04f, 1}, 0.8f, 0.7f);
  static const SharedMaterials& Get() {
    static SharedMaterials m;
    return m;
  }
};

std::shared_ptr<Material> TrimMaterial(const glm::vec3& colour) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<Material>> trims;
  auto& trim = trims[{colour.x, colour.y, colour.z}];
  if (!trim) trim = Plain("TruckTrim", glm::vec4(colour, 1), 0.5f);
  return trim;
}

}  // namespace

void ShapeTruck(const std::string& style, VehicleTuning& tuning) {
  const Style& s = StyleOf(style);
  tuning.bodySize = s.bodySize;
  tuning.bodyBottom = s.bodyBottom;
  tuning.wheelbase = s.wheelbase;
  tuning.trackWidth = s.trackWidth;
  tuning.mountHeight = s.mountHeight;
  tuning.cameraHeight = s.cameraHeight;
  tuning.centerOfMass = {0, s.mountHeight * 0.45f, 0.1f};
  ChassisTuning& c = tuning.chassis;
  // Geared for the tyre size, so big wheels do not cost pull at the ground.
  tuning.drive.driveRatio *= s.wheelRadius / c.wheelRadius;
  c.wheelRadius = s.wheelRadius;
  c.suspensionTravel = s.travel;
  // Springs that sag the same share of the travel whatever the mass and wheel count.
  float perWheel = tuning.mass / 4;
  c.springRate = perWheel * kGravity / (kRestSag * s.travel);
  c.damperRate = kDamping * 2 * std::sqrt(c.springRate * perWheel);
}

void AddTandemAxle(GameObject& truck, const VehicleTuning& tuning) {
  auto* tandem = truck.AddComponent<TandemAxle>();
  float z = -tuning.wheelbase * 0.5f + kTandemSpacing;
  float hang = (1 - kRestSag) * tuning.chassis.suspensionTravel;
  for (bool left : {true, false}) {
    GameObject* visual = GameObject::Create(left ? "WheelML" : "WheelMR", &truck.transform());
    visual->transform().SetLocalPosition(
        {left ? -tuning.trackWidth * 0.5f : tuning.trackWidth * 0.5f, tuning.mountHeight - hang, z});
    tandem->wheels.push_back({visual, left});
  }
}

void AddTruckModel(GameObject& truck, const std::string& style, int variant, const VehicleTuning& tuning,
                   const TruckPaint& paint) {
  Frame f = FrameOf(tuning, style);
  std::vector<GameObject*> wheelObjects = WheelObjects(truck);
  std::vector<float> axles = AxlesOf(wheelObjects);
  if (axles.empty()) axles = {f.zF, f.zR};
  ModelKit k;
  AddUnderbody(k, f, axles);
  if (style == "van")
    BuildVan(k, f, variant);
  else if (style == "hauler")
    BuildHauler(k, f, axles.back(), variant);
  else if (style == "buggy")
    BuildBuggy(k, f);
  else
    BuildPickup(k, f, style == "monster", variant);

  const SharedMaterials& shared = SharedMaterials::Get();
  auto trim = TrimMaterial(paint.trim);
  GameObject* body = GameObject::Create("Body", &truck.transform());
  body->AddComponent<MeshRenderer>(k.Bake(), std::shared_ptr<Material>())
      ->SetSharedMaterials({paint.body, trim, shared.steel, shared.glass, shared.lamp, shared.tailLamp, paint.tyre});

  for (GameObject* wheel : wheelObjects) {
    GameObject* tyre = GameObject::Create("Tyre", &wheel->transform());
    tyre->AddComponent<MeshRenderer>(TyreMesh(f.r), std::shared_ptr<Material>())
        ->SetSharedMaterials({paint.tyre, trim, shared.steel});
  }
}

}  // namespace tf
