/*
 * Swaps renderers on the sight line to transparent material copies, and swaps the originals back
 * once they are solid again. Update rebuilds the grid if it is stale, refreshes the flags of
 * current fades, adds new ones from nearby cells, then moves each opacity on by dt. The saved
 * originals live in faded_, so an entry whose renderer still exists must hand them back before it
 * is dropped.
 */
#include "platform/vehicle/SceneryFade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

constexpr float kCell = 16.0f;         // m
constexpr float kLargest = 40.0f;      // m; larger renderers are ground, road or backdrop
constexpr float kStep = 0.5f;          // m between the points tested along a sight line
constexpr float kRebuildEvery = 2.0f;  // s; plants stand still, so a late grid only misses newcomers

// z goes through an unsigned type so that a negative z does not spread its sign bits over x in the
// upper half.
std::int64_t Key(int x, int z) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z); }
// Rounds down, so -1 m falls in cell -1; truncating would put it in cell 0 with +1 m.
int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

}  // namespace

SceneryFade::~SceneryFade() { RestoreAll(); }

bool SceneryFade::IsFadeable(const MeshRenderer& renderer) {
  const Bounds& b = renderer.bounds();
  if (b.empty() || std::max({b.size().x, b.size().y, b.size().z}) > kLargest) return false;
  return !renderer.GetComponentInParent<Collider>() && !renderer.GetComponentInParent<Rigidbody>();
}

bool SceneryFade::Blocks(const MeshRenderer& renderer, const glm::vec3& eye, const glm::vec3& focus, float radius) {
  const Bounds& b = renderer.bounds();
  float length = glm::length(focus - eye);
  // At least one step keeps the division below valid when eye and focus coincide. A 1.2 m line
  // gets 3 steps, so 4 points 0.4 m apart.
  int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
  for (int i = 0; i <= steps; ++i)
    if (b.Distance(eye + (focus - eye) * (static_cast<float>(i) / static_cast<float>(steps))) <= radius) return true;
  return false;
}

void SceneryFade::Rebuild() {
  RestoreAll();
  grid_.clear();
  const std::vector<MeshRenderer*>& all = MeshRenderer::all();
  builtFor_ = all.size();
  builtAt_ = Time::unscaledTime();
  for (MeshRenderer* renderer : all) {
    if (!IsFadeable(*renderer)) continue;
    const Bounds& b = renderer->bounds();
    // A renderer is listed in each cell its bounds touch: x from 10 to 30 m covers cells 0 and 1.
    // Near therefore has to drop duplicates.
    for (int x = CellOf(b.min.x); x <= CellOf(b.max.x); ++x)
      for (int z = CellOf(b.min.z); z <= CellOf(b.max.z); ++z) grid_[Key(x, z)].push_back(renderer);
  }
}

std::vector<MeshRenderer*> SceneryFade::Near(const glm::vec3& eye, const glm::vec3& focus, float radius) {
  std::vector<MeshRenderer*> found;
  // Widening the box by the radius also reaches scenery in a neighbouring cell. Height plays no
  // part in the grid; Blocks does the exact test.
  glm::vec3 lo = glm::min(eye, focus) - radius, hi = glm::max(eye, focus) + radius;
  for (int x = CellOf(lo.x); x <= CellOf(hi.x); ++x)
    for (int z = CellOf(lo.z); z <= CellOf(hi.z); ++z) {
      auto cell = grid_.find(Key(x, z));
      if (cell == grid_.end()) continue;
      for (const Ref<MeshRenderer>& r : cell->second)
        if (r && std::find(found.begin(), found.end(), r.get()) == found.end()) found.push_back(r.get());
    }
  return found;
}

void SceneryFade::Fade(MeshRenderer& renderer) {
  Faded faded{&renderer, renderer.sharedMaterials(), {}, 1.0f, true};
  for (const std::shared_ptr<Material>& m : faded.original) {
    // Other renderers may share the original material, so the blend mode and opacity are changed
    // on a copy.
    auto copy = std::make_shared<Material>(*m);
    copy->SetBlend(BlendMode::Transparent);
    faded.seeThrough.push_back(std::move(copy));
  }
  renderer.SetSharedMaterials(faded.seeThrough);
  faded_.push_back(std::move(faded));
}

bool SceneryFade::Step(Faded& f, float dt) {
  // 0.75 over 0.2 s is 3.75 per second, so a 0.02 s step moves the opacity by 0.075 and a full
  // fade takes ten steps.
  const float rate = (1.0f - kAlpha) / kFadeSeconds;
  f.opacity = f.inTheWay ? std::max(kAlpha, f.opacity - rate * dt) : std::min(1.0f, f.opacity + rate * dt);
  if (!f.inTheWay && f.opacity >= 1.0f) return false;
  for (size_t i = 0; i < f.seeThrough.size(); ++i) {
    // Starts from the original colour each time, so the fade does not compound: an alpha of 0.8 at
    // opacity 0.25 gives 0.2.
    glm::vec4 color = f.original[i]->color();
    f.seeThrough[i]->SetColor({color.r, color.g, color.b, color.a * f.opacity});
  }
  return true;
}

void SceneryFade::Update(const glm::vec3& eye, const glm::vec3& focus, float radius, float dt) {
  if (MeshRenderer::all().size() != builtFor_ && Time::unscaledTime() - builtAt_ >= kRebuildEvery) Rebuild();
  // Must run before new fades are added. IsFaded is false for a renderer on its way back, so
  // without this refresh one that blocks again would get a second entry, with see-through copies
  // saved as its originals.
  for (Faded& f : faded_)
    if (f.renderer) f.inTheWay = Blocks(*f.renderer, eye, focus, radius);
  for (MeshRenderer* renderer : Near(eye, focus, radius))
    if (!IsFaded(*renderer) && Blocks(*renderer, eye, focus, radius)) Fade(*renderer);
  std::erase_if(faded_, [&](Faded& f) {
    if (!f.renderer) return true;
    if (Step(f, dt)) return false;
    f.renderer->SetSharedMaterials(std::move(f.original));
    return true;
  });
}

void SceneryFade::RestoreAll() {
  for (Faded& f : faded_)
    if (f.renderer) f.renderer->SetSharedMaterials(std::move(f.original));
  faded_.clear();
}

bool SceneryFade::IsFaded(const MeshRenderer& renderer) const {
  return std::any_of(faded_.begin(), faded_.end(),
                     [&](const Faded& f) { return f.renderer.get() == &renderer && f.inTheWay; });
}

}  // namespace tf
