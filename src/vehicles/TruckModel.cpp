#include "vehicles/TruckModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/BodyMud.h"
#include "vehicles/TandemAxle.h"
#include "vehicles/TruckLamps.h"
#include "vehicles/TruckModelKit.h"

namespace tf {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kRestSag = 0.35f;       // of the suspension travel, at rest
constexpr float kDamping = 0.35f;       // of critical
constexpr float kTandemSpacing = 1.3f;  // m between the two rear axles of a six-wheeler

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
                                    16);
  auto knob = MeshBuilder::Box({1, 1, 1});
  auto rim = MeshBuilder::Lathe({{0.0f, -h * 0.8f},
                                 {0.58f * r, -h * 0.8f},
                                 {0.6f * r, -h * 0.95f},
                                 {0.6f * r, h * 0.95f},
                                 {0.58f * r, h * 0.8f},
                                 {0.0f, h * 0.8f}},
                                12);
  auto hub = MeshBuilder::Cylinder(0.2f * r, 0.16f * r, w * 1.02f, 6);
  // A bolted beadlock ring on each face, in steel against the trim-coloured rim.
  auto beadlock = MeshBuilder::Lathe(
      {{0.57f * r, h * 0.96f}, {0.57f * r, h * 1.04f}, {0.69f * r, h * 1.04f}, {0.69f * r, h * 0.96f}}, 8);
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
  for (float turn : {0.0f, glm::pi<float>()})
    tyre->Append(*beadlock, axleAlongX * glm::rotate(glm::mat4(1), turn, glm::vec3(1, 0, 0)), 2);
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

// A wheel-arch flare: a chamfered strip bent round the top of the wheel centred at `centre`.
void AddArch(ModelKit& k, glm::vec3 centre, float radius) {
  constexpr int kSegments = 5;
  constexpr float kFrom = 10, kTo = 170;  // degrees from the front
  float step = (kTo - kFrom) / kSegments;
  float length = radius * glm::radians(step) * 1.08f;
  for (int i = 0; i < kSegments; ++i) {
    float a = kFrom + step * (static_cast<float>(i) + 0.5f);
    glm::vec3 at = centre + glm::vec3(0, radius * std::sin(glm::radians(a)), radius * std::cos(glm::radians(a)));
    k.BevelBox(kTrim, {0.34f, 0.09f, length}, at, 0.03f, {90 - a, 0, 0});
  }
}

// Frame rails, the sills between and beyond the wheel arches, and an arched flare over each wheel.
void AddUnderbody(ModelKit& k, const Frame& f, const std::vector<float>& axles) {
  float y0 = f.yW - 0.1f;
  for (float x : {-0.51f, 0.51f}) k.Box(kSteel, {0.18f, 0.2f, f.L - 0.4f}, {x, f.yW + 0.05f, 0});
  float halfW = f.W * 0.5f - 0.08f;
  float arch = f.r + 0.12f;
  // Sills between neighbouring axles (a thin strip between tandem wheels), then ahead and behind.
  for (size_t i = 0; i + 1 < axles.size(); ++i) {
    float bottom = i == 0 ? y0 : f.yTop - 0.12f;
    k.BevelBox(kMud, {2 * halfW, f.yTop - bottom, axles[i] - axles[i + 1] - 2 * arch},
               {0, (f.yTop + bottom) * 0.5f, (axles[i] + axles[i + 1]) * 0.5f}, 0.06f);
  }
  float yLow = y0 + 0.15f, zNose = f.front() - 0.12f, zTail = f.back() + 0.1f;
  k.BevelBox(kMud, {2 * halfW, f.yTop - yLow, zNose - axles.front() - arch},
             {0, (f.yTop + yLow) * 0.5f, (zNose + axles.front() + arch) * 0.5f}, 0.06f);
  k.BevelBox(kMud, {2 * halfW, f.yTop - yLow, axles.back() - arch - zTail},
             {0, (f.yTop + yLow) * 0.5f, (zTail + axles.back() - arch) * 0.5f}, 0.06f);
  // A ribbed steel valance on the tail, where the chase camera looks.
  k.Box(kSteel, {2 * halfW - 0.2f, f.yTop - yLow - 0.06f, 0.04f}, {0, (f.yTop + yLow) * 0.5f, zTail - 0.01f});
  for (float x = -halfW + 0.3f; x < halfW - 0.2f; x += 0.3f)
    k.Box(kSteel, {0.05f, f.yTop - yLow - 0.1f, 0.05f}, {x, (f.yTop + yLow) * 0.5f, zTail - 0.04f});
  float flareX = f.track * 0.5f + f.tyreW * 0.5f - 0.14f;
  for (float z : axles)
    for (float side : {-1.0f, 1.0f}) AddArch(k, {side * flareX, f.yW, z}, f.r + 0.14f);
}

// Bumper with a tubular bull bar and skid plate, grille and round headlamps on a nose at zNose.
void AddFront(ModelKit& k, const Frame& f, float zNose, float yGrille) {
  float zBar = f.front() + 0.16f;
  for (float x : {-0.55f, 0.55f}) k.Tube(kSteel, {x, f.yW - 0.05f, zBar}, {x, yGrille + 0.25f, zBar - 0.05f}, 0.05f);
  k.Tube(kSteel, {-0.75f, yGrille + 0.22f, zBar - 0.04f}, {0.75f, yGrille + 0.22f, zBar - 0.04f}, 0.05f);
  k.BevelBox(kSteel, {f.W - 0.05f, 0.24f, 0.26f}, {0, f.yW + 0.12f, f.front()}, 0.07f);
  k.Tube(kSteel, {-0.3f, f.yW + 0.12f, zBar}, {-0.2f, yGrille + 0.22f, zBar - 0.04f}, 0.035f);
  k.Tube(kSteel, {0.3f, f.yW + 0.12f, zBar}, {0.2f, yGrille + 0.22f, zBar - 0.04f}, 0.035f);
  k.Box(kSteel, {1.2f, 0.06f, 0.7f}, {0, f.yW - 0.12f, f.front() - 0.2f}, {-12, 0, 0});
  k.BevelBox(kTrim, {1.0f, 0.34f, 0.08f}, {0, yGrille, zNose + 0.02f}, 0.03f);
  for (float y : {yGrille - 0.08f, yGrille + 0.02f, yGrille + 0.12f})
    k.Box(kSteel, {0.9f, 0.03f, 0.04f}, {0, y, zNose + 0.07f});
  for (float x : {-0.72f, 0.72f}) {
    k.BevelBox(kSteel, {0.34f, 0.3f, 0.08f}, {x, yGrille + 0.02f, zNose + 0.02f}, 0.04f);
    k.Tube(kLamp, {x, yGrille + 0.02f, zNose + 0.04f}, {x, yGrille + 0.02f, zNose + 0.1f}, 0.12f);
  }
}

// Tail lamps, rear bumper, mud flaps behind the rearmost wheels and a tail pipe.
void AddTail(ModelKit& k, const Frame& f, float yLamps, float zRearAxle) {
  float halfW = f.W * 0.5f;
  for (float x : {-halfW + 0.2f, halfW - 0.2f}) {
    k.BevelBox(kTailLamp, {0.24f, 0.3f, 0.08f}, {x, yLamps, f.back() - 0.02f}, 0.03f);
    k.Box(kLamp, {0.1f, 0.08f, 0.04f}, {x, yLamps - 0.1f, f.back() - 0.05f});  // reversing lamp
  }
  k.BevelBox(kSteel, {f.W - 0.1f, 0.2f, 0.24f}, {0, f.yW + 0.05f, f.back() - 0.02f}, 0.06f);
  for (float x : {-f.track * 0.5f, f.track * 0.5f})  // mud flaps
    k.Box(kSteel, {f.tyreW * 0.9f, 0.42f, 0.04f}, {x, f.yW - 0.02f, zRearAxle - f.r - 0.12f});
  k.Tube(kSteel, {halfW - 0.45f, f.yW - 0.02f, f.back() + 0.6f}, {halfW - 0.45f, f.yW - 0.02f, f.back() - 0.12f},
         0.055f);
}

// Lower panels, a raked glass greenhouse drawn in at the top, the pillars and a roof.
void AddCab(ModelKit& k, float width, float zFront, float zBack, float yBase, float height, float rake) {
  float yBelt = yBase + height * 0.45f, yRoof = yBase + height - 0.08f;
  float hw = width * 0.5f, inTop = 0.1f;
  k.Loft(kPaint, {{zFront, yBase, yBelt, hw, hw, 0.08f}, {zBack, yBase, yBelt, hw, hw, 0.08f}});
  float zScreenTop = zFront - rake;
  k.Loft(kGlass, {{zFront - 0.02f, yBelt - 0.01f, yBelt + 0.01f, hw - 0.04f, 0, 0},
                  {zScreenTop, yBelt - 0.01f, yRoof, hw - 0.04f, hw - inTop, 0.04f},
                  {zBack + 0.04f, yBelt - 0.01f, yRoof, hw - 0.04f, hw - inTop, 0.04f}});
  for (float side : {-1.0f, 1.0f}) {
    k.Tube(kPaint, {side * (hw - 0.05f), yBelt, zFront - 0.03f}, {side * (hw - inTop), yRoof, zScreenTop}, 0.055f);
    k.Tube(kPaint, {side * (hw - 0.04f), yBelt, zBack + 0.1f}, {side * (hw - inTop), yRoof, zBack + 0.1f}, 0.07f);
    k.Box(kTrim, {0.04f, 0.12f, 0.2f}, {side * (hw + 0.02f), yBelt + 0.12f, zFront - 0.12f});  // mirror
    for (float z = zScreenTop - 1.1f; z > zBack + 0.6f; z -= 1.1f)
      k.Box(kPaint, {0.1f, yRoof - yBelt, 0.14f}, {side * (hw - 0.07f), (yBelt + yRoof) * 0.5f, z}, {0, 0, side * 4});
  }
  k.BevelBox(kPaint, {2 * (hw - inTop) + 0.1f, 0.12f, zScreenTop - zBack + 0.08f},
             {0, yRoof + 0.04f, (zScreenTop + zBack) * 0.5f}, 0.05f);
}

// A wide-nosed hood from the nose back to zBack, rising slightly to the cab.
void AddHood(ModelKit& k, const Frame& f, float zBack, float yHood) {
  float hw = f.W * 0.5f - 0.06f;
  k.Loft(kPaint, {{f.front() - 0.08f, f.yTop + 0.02f, yHood - 0.14f, hw - 0.08f, hw - 0.16f, 0.12f},
                  {f.front() - 0.35f, f.yTop, yHood - 0.04f, hw, hw - 0.06f, 0.12f},
                  {zBack, f.yTop, yHood, hw, hw - 0.06f, 0.1f}});
}

// The livery along flanks at halfWidth: variant 0 a stripe at yStripe, variant 1 a two-tone lower body.
void AddFlankLivery(ModelKit& k, const Frame& f, int variant, float zFrom, float zTo, float yStripe, float halfWidth) {
  float x = halfWidth + 0.005f, length = zFrom - zTo, zMid = (zFrom + zTo) * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    if (variant == 0)
      k.Box(kLivery, {0.05f, 0.11f, length}, {side * x, yStripe, zMid});
    else
      k.Box(kLivery, {0.05f, 0.2f, length}, {side * x, f.yTop + 0.13f, zMid});
  }
}

// A band of the livery across the tail, between the lamps.
void AddTailBand(ModelKit& k, const Frame& f, float y) {
  k.Box(kLivery, {f.W - 0.75f, 0.12f, 0.04f}, {0, y, f.back() - 0.01f});
}

// Twin racing stripes over a hood whose top is at yHood by the cab.
void AddHoodStripes(ModelKit& k, const Frame& f, float zCab, float yHood) {
  float zFrom = f.front() - 0.35f;
  for (float x : {-0.22f, 0.22f})
    k.Box(kLivery, {0.2f, 0.04f, zFrom - zCab}, {x, yHood - 0.01f, (zFrom + zCab) * 0.5f});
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
  AddHood(k, f, cabFront, yHood);
  AddCab(k, f.W - 0.1f, cabFront, cabBack, f.yTop, 1.15f, 0.5f);
  AddFlankLivery(k, f, variant, f.front() - 0.35f, f.back() + 0.05f, yHood - 0.16f, f.W * 0.5f - 0.06f);
  if (variant == 0) AddHoodStripes(k, f, cabFront, yHood);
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
  float bedLength = cabBack - f.back() - 0.05f;
  for (float side : {-1.0f, 1.0f})
    k.BevelBox(kPaint, {0.1f, 0.5f, bedLength}, {side * (hw - 0.05f), f.yTop + 0.25f, cabBack - bedLength * 0.5f},
               0.03f);
  k.BevelBox(kPaint, {2 * hw, 0.5f, 0.1f}, {0, f.yTop + 0.25f, f.back() + 0.05f}, 0.03f);  // tailgate
  float zBar = cabBack - 0.25f;
  if (!crew) {
    for (float x : {-hw + 0.1f, hw - 0.1f})
      k.Tube(kSteel, {x, f.yTop + 0.45f, zBar}, {x * 0.9f, yRoof + 0.15f, zBar}, 0.05f);
    k.Tube(kSteel, {-hw * 0.9f, yRoof + 0.15f, zBar}, {hw * 0.9f, yRoof + 0.15f, zBar}, 0.05f);
    AddLightBar(k, yRoof + 0.2f, zBar, 1.4f);
  }
  AddSpare(k, f.r, Pose({0, f.yTop + 0.3f, (cabBack + f.back()) * 0.5f}, {0, 0, 90}));
  // Snorkel up the right A-pillar.
  k.Tube(kTrim, {hw + 0.02f, f.yTop + 0.35f, cabFront + 0.2f}, {hw - 0.06f, yRoof + 0.1f, cabFront - 0.45f}, 0.06f);
  AddFront(k, f, f.front() - 0.1f, f.yTop + 0.22f);
  AddTail(k, f, f.yTop + 0.3f, f.zR);
  AddTailBand(k, f, f.yTop + 0.3f);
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
  AddHood(k, f, cabFront, yHood);
  AddCab(k, f.W - 0.1f, cabFront, f.back() + 0.02f, f.yTop, 1.3f, 0.55f);
  AddFlankLivery(k, f, variant, f.front() - 0.35f, f.back() + 0.05f, yHood - 0.14f, f.W * 0.5f - 0.06f);
  if (variant == 0) AddHoodStripes(k, f, cabFront, yHood);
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
    k.Tube(kTrim, {f.W * 0.5f - 0.03f, f.yTop + 0.3f, cabFront + 0.2f},
           {f.W * 0.5f - 0.11f, yRoof + 0.1f, cabFront - 0.5f}, 0.06f);
  } else {
    k.Box(kTrim, {1.2f, 0.18f, 1.1f}, {0, yRoof + 0.2f, f.back() + 1.3f});  // roof box
  }
  AddLightBar(k, yRoof + 0.12f, cabFront - 0.3f, 1.5f);
  AddSpare(k, f.r, Pose({0.35f, f.yTop + 0.55f, f.back() - 0.25f}, {90, 0, 0}));
  for (float x : {-0.75f, -0.45f})
    k.Tube(kSteel, {x, f.yTop, f.back() - 0.06f}, {x, yRoof, f.back() - 0.06f}, 0.025f);  // ladder
  AddFront(k, f, f.front() - 0.1f, f.yTop + 0.2f);
  AddTail(k, f, f.yTop + 0.25f, f.zR);
  AddTailBand(k, f, f.yTop + 0.25f);
}

// variant 1: a flatbed with a headache rack and lashed crates instead of the box.
void BuildHauler(ModelKit& k, const Frame& f, float zRearmost, int variant) {
  float cabBack = f.front() - 1.85f;
  AddCab(k, f.W, f.front() - 0.05f, cabBack, f.yTop - 0.1f, 1.75f, 0.25f);
  AddFlankLivery(k, f, variant, f.front() - 0.1f, cabBack + 0.05f, f.yTop + 0.45f, f.W * 0.5f);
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
  // Roll cage hoops at zA and zB.
  float zA = f.zF - 0.7f, zB = f.zR + 0.9f, yCage = f.yW + 1.55f;
  // A raked nose rising to the dash, a low open tub behind it and side pods between the wheels.
  float yFloor = f.yW - 0.05f, yDash = f.yW + 0.62f, yTub = f.yW + 0.35f;
  k.Loft(kPaint, {{f.front() - 0.2f, f.yW + 0.05f, yTub, hw - 0.2f, hw - 0.32f, 0.1f},
                  {f.front() - 0.9f, yFloor, yDash, hw - 0.05f, hw - 0.2f, 0.12f},
                  {zA + 0.1f, yFloor, yDash, hw - 0.05f, hw - 0.2f, 0.12f},
                  {zA + 0.1f, yFloor, yTub, hw, hw - 0.05f, 0.08f},
                  {f.back() + 0.3f, yFloor, yTub, hw, hw - 0.05f, 0.08f}});
  float podLength = f.zF - f.zR - 2 * f.r - 0.3f, zPods = (f.zF + f.zR) * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    k.BevelBox(kPaint, {0.35f, 0.4f, podLength}, {side * (hw + 0.1f), f.yW + 0.35f, zPods}, 0.08f);
    k.Box(kLivery, {0.03f, 0.1f, podLength - 0.2f}, {side * (hw + 0.28f), f.yW + 0.38f, zPods});
  }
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

// The body of a style and dressing on a frame, built once and shared by every
// truck built on it (nothing edits a body mesh), so restarting a level rebuilds no geometry.
std::shared_ptr<Mesh> BodyMesh(const std::string& style, int variant, const Frame& f, const std::vector<float>& axles) {
  using Key = std::tuple<std::string, int, std::vector<float>>;
  static std::map<Key, std::shared_ptr<Mesh>> bodies;
  std::vector<float> shape = {f.L, f.W, f.r, f.yW, f.zF, f.zR, f.track};
  shape.insert(shape.end(), axles.begin(), axles.end());
  auto& body = bodies[{style, variant, shape}];
  if (body) return body;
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
  body = k.Bake();
  return body;
}

// Light the lamps throw after dark, drawn additively: sub-mesh 0 the headlamps'
// beams and the pool on the road ahead, sub-mesh 1 the tail lamps' red glow.
// Vertex alpha fades each out with distance.
class GlowWriter {
 public:
  explicit GlowWriter(Mesh& mesh) : mesh_(mesh) {}
  void Quad(std::array<glm::vec3, 4> corners, std::array<float, 4> alpha) {
    auto base = static_cast<std::uint32_t>(mesh_.vertices().size());
    for (int i = 0; i < 4; ++i) {
      Vertex v;
      v.position = corners[i];
      v.color = {1, 1, 1, alpha[i]};
      mesh_.vertices().push_back(v);
    }
    mesh_.AddTriangle(base, base + 1, base + 2);
    mesh_.AddTriangle(base, base + 2, base + 3);
  }
  // Rows of {z, half width, alpha} across the road at `ground`, fading out to both edges.
  void Pool(float ground, std::initializer_list<std::array<float, 3>> rows) {
    const std::array<float, 3>* last = nullptr;
    for (const auto& row : rows) {
      if (last) {
        const auto &a = *last, &b = row;
        for (float side : {-1.0f, 1.0f})
          Quad({glm::vec3(0, ground, a[0]), glm::vec3(side * a[1], ground, a[0]), glm::vec3(side * b[1], ground, b[0]),
                glm::vec3(0, ground, b[0])},
               {a[2], 0, 0, b[2]});
      }
      last = &row;
    }
  }
  // A round glow facing along z, brightest at its centre.
  void Halo(glm::vec3 centre, float radius, float alpha) {
    constexpr int kSides = 8;
    for (int i = 0; i < kSides; ++i) {
      float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSides, a1 = a0 + glm::two_pi<float>() / kSides;
      glm::vec3 p0 = centre + radius * glm::vec3(std::cos(a0), std::sin(a0), 0);
      glm::vec3 p1 = centre + radius * glm::vec3(std::cos(a1), std::sin(a1), 0);
      Quad({centre, p0, p1, centre}, {alpha, 0, 0, alpha});
    }
  }

 private:
  Mesh& mesh_;
};

std::shared_ptr<Mesh> LampGlowMesh(const Frame& f) {
  auto mesh = std::make_shared<Mesh>("LampGlow");
  GlowWriter out(*mesh);
  const float ground = f.yW - f.r + 0.05f, yLamp = f.yTop + 0.25f, zNose = f.front() + 0.1f;
  mesh->BeginSubMesh();
  // The pool on the road: bright by the bumper, gone 30 m out.
  out.Pool(ground,
           {{zNose + 0.4f, 1.1f, 0.55f}, {zNose + 7, 3.2f, 0.45f}, {zNose + 18, 5.5f, 0.22f}, {zNose + 30, 7, 0}});
  // A faint open cone from each lamp, for the haze the beams light.
  for (float x : {-0.72f, 0.72f}) {
    glm::vec3 lamp(x, yLamp, zNose);
    const float zFar = zNose + 12, spread = 1.7f;
    glm::vec3 far[4] = {{x - spread, ground, zFar},
                        {x + spread, ground, zFar},
                        {x + spread, yLamp + 1.0f, zFar},
                        {x - spread, yLamp + 1.0f, zFar}};
    for (int i = 0; i < 4; ++i) {
      glm::vec3 a = far[i], b = far[(i + 1) % 4];
      glm::vec3 nearA = lamp + (a - lamp) * 0.02f, nearB = lamp + (b - lamp) * 0.02f;
      out.Quad({nearA, nearB, b, a}, {0.16f, 0.16f, 0, 0});
    }
  }
  mesh->BeginSubMesh();
  float halfW = f.W * 0.5f, zTail = f.back() - 0.08f;
  for (float x : {-halfW + 0.2f, halfW - 0.2f}) out.Halo({x, yLamp, zTail}, 0.4f, 0.5f);
  out.Pool(ground, {{zTail, halfW, 0.16f}, {zTail - 3, halfW + 0.6f, 0}});
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Material> GlowMaterial(const char* name, glm::vec4 colour) {
  auto m = std::make_shared<Material>(name, ShaderKind::Unlit);
  m->SetColor(colour);
  m->SetBlend(BlendMode::Additive);
  m->SetDoubleSided(true);
  return m;
}

// The lamps' glow under the truck, hidden until TruckLamps finds it dark.
void AddLampGlow(GameObject& truck, const Frame& f) {
  static const auto head = GlowMaterial("HeadlampGlow", {1.0f, 0.95f, 0.82f, 1});
  static const auto tail = GlowMaterial("TailLampGlow", {1.0f, 0.08f, 0.04f, 1});
  GameObject* glow = GameObject::Create("LampGlow", &truck.transform());
  auto* renderer = glow->AddComponent<MeshRenderer>(LampGlowMesh(f), std::shared_ptr<Material>());
  renderer->SetSharedMaterials({head, tail});
  renderer->castShadows = false;
  glow->SetActive(false);
  truck.AddComponent<TruckLamps>()->glow = glow;
}

struct SharedMaterials {
  std::shared_ptr<Material> steel = Plain("TruckSteel", {0.2f, 0.2f, 0.22f, 1}, 0.45f);
  std::shared_ptr<Material> glass = Plain("TruckGlass", {0.14f, 0.22f, 0.3f, 1}, 0.95f);
  std::shared_ptr<Material> lamp = Plain("TruckLamp", {1.0f, 0.96f, 0.82f, 1}, 0.9f, 1.0f);
  std::shared_ptr<Material> tailLamp = Plain("TruckTailLamp", {0.85f, 0.06f, 0.04f, 1}, 0.8f, 0.7f);
  static const SharedMaterials& Get() {
    static SharedMaterials m;
    return m;
  }
};

// One material per colour for the trim and livery of every truck, kept for the run.
std::shared_ptr<Material> ColourMaterial(const glm::vec3& colour) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<Material>> colours;
  auto& material = colours[{colour.x, colour.y, colour.z}];
  if (!material) material = Plain("TruckTrim", glm::vec4(colour, 1), 0.5f);
  return material;
}

// The trim colour where it stands out from the paint, else cream on dark paint and charcoal on light.
glm::vec3 LiveryColour(const TruckPaint& paint) {
  auto luma = [](glm::vec3 c) { return glm::dot(c, glm::vec3(0.3f, 0.59f, 0.11f)); };
  float body = paint.body ? luma(glm::vec3(paint.body->color())) : 0.5f;
  if (std::abs(luma(paint.trim) - body) >= 0.25f) return paint.trim;
  return body < 0.5f ? glm::vec3(0.92f, 0.88f, 0.78f) : glm::vec3(0.12f, 0.12f, 0.13f);
}

std::shared_ptr<Mesh> BuildArmour(const glm::vec3& size) {
  ModelKit k;
  float thin = std::min({size.x, size.y, size.z});
  k.BevelBox(kPaint, size, glm::vec3(0), thin * 0.4f);
  bool plate = size.y > 0.25f;
  bool plateAlongZ = plate && size.x == thin, plateAlongX = plate && size.z == thin;
  if (plateAlongZ || plateAlongX) {
    float length = plateAlongZ ? size.z : size.x;
    int bolts = std::max(2, static_cast<int>(length / 0.7f));
    for (int i = 0; i < bolts; ++i) {
      float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(bolts) * length - length * 0.5f;
      for (float edge : {-1.0f, 1.0f})
        for (float face : {-1.0f, 1.0f}) {
          glm::vec3 at = plateAlongZ ? glm::vec3(face * size.x * 0.5f, edge * (size.y * 0.5f - 0.07f), along)
                                     : glm::vec3(along, edge * (size.y * 0.5f - 0.07f), face * size.z * 0.5f);
          k.Box(kPaint, glm::vec3(0.05f), at, {0, 45, 0});
        }
    }
  }
  return k.BakeSingle();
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

std::shared_ptr<Mesh> ArmourMesh(const glm::vec3& size) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<Mesh>> plates;
  auto& cached = plates[{size.x, size.y, size.z}];
  if (!cached) cached = BuildArmour(size);
  return cached;
}

void AddTruckModel(GameObject& truck, const std::string& style, int variant, const VehicleTuning& tuning,
                   const TruckPaint& paint) {
  Frame f = FrameOf(tuning, style);
  std::vector<GameObject*> wheelObjects = WheelObjects(truck);
  std::vector<float> axles = AxlesOf(wheelObjects);
  if (axles.empty()) axles = {f.zF, f.zR};

  const SharedMaterials& shared = SharedMaterials::Get();
  auto trim = ColourMaterial(paint.trim);
  GameObject* body = GameObject::Create("Body", &truck.transform());
  body->AddComponent<MeshRenderer>(BodyMesh(style, variant, f, axles), std::shared_ptr<Material>())
      ->SetSharedMaterials({paint.body, trim, shared.steel, shared.glass, shared.lamp, shared.tailLamp, paint.tyre,
                            ColourMaterial(LiveryColour(paint)), paint.body});
  truck.AddComponent<BodyMud>();
  AddLampGlow(truck, f);

  for (GameObject* wheel : wheelObjects) {
    GameObject* tyre = GameObject::Create("Tyre", &wheel->transform());
    tyre->AddComponent<MeshRenderer>(TyreMesh(f.r), std::shared_ptr<Material>())
        ->SetSharedMaterials({paint.tyre, trim, shared.steel});
  }
}

}  // namespace tf
