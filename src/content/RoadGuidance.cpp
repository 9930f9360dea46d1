/*
 * Turns a sampled centre line into roadside meshes, one per stretch of road. Dresser answers where
 * the road lies and which way it faces at a distance, and adds shapes there; Pieces gathers those
 * shapes, already coloured, into one mesh. Build walks the route by distance, using the same
 * figure to pose an item and to pick its stretch. Nothing enters the scene until the last loop, so
 * all geometry has to be added before AddTo runs.
 */
#include "content/RoadGuidance.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

constexpr double kChunkLength = 100;     // m of road per mesh, so stretches out of view are culled
constexpr double kPostSpacing = 25;      // m between posts on each verge
constexpr double kBendLookAhead = 50;    // m over which a sharp bend turns
// An arc that turns 25 degrees in 50 m has a radius of about 115 m; wider bends get no boards.
constexpr float kSharpBendDegrees = 25;  // turn within kBendLookAhead that earns chevrons
constexpr double kChevronSpacing = 80;   // m between two bends' boards
constexpr glm::vec4 kPostWhite{0.92f, 0.92f, 0.9f, 1}, kReflector{0.95f, 0.3f, 0.1f, 1};
constexpr glm::vec4 kSnowPole{0.95f, 0.45f, 0.05f, 1}, kDark{0.08f, 0.08f, 0.09f, 1};
constexpr glm::vec4 kChevron{1.0f, 0.78f, 0.1f, 1}, kGateColour{0.1f, 0.75f, 0.95f, 1};
constexpr glm::vec4 kFinishRed{0.85f, 0.12f, 0.1f, 1};
// m: above the start camera, which hangs 6 m over the lap line of a closed route.
constexpr float kGantryHeight = 7.5f;

// One stretch of road's pieces, merged.
class Pieces {
 public:
  void Box(glm::vec3 size, const glm::mat4& at, glm::vec4 colour) {
    auto box = MeshBuilder::Box(size);
    box->SetColor(colour);
    mesh_->Append(*box, at);
    any_ = true;
  }
  void Strip(const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& path, glm::vec4 colour) {
    if (path.size() < 2) return;
    auto strip = MeshBuilder::Extrude(profile, path);
    strip->SetColor(colour);
    mesh_->Append(*strip, glm::mat4(1));
    any_ = true;
  }
  void AddTo(Transform& parent, int index, const std::shared_ptr<Material>& material) {
    // A stretch without shapes makes no object. Bounds are taken after the last Append, since
    // culling needs them to cover the whole merged mesh.
    if (!any_) return;
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
    GameObject* o = GameObject::Create("Guidance" + std::to_string(index), &parent);
    o->AddComponent<MeshRenderer>(mesh_, material)->castShadows = false;
  }

 private:
  // Default construction gives each Pieces its own mesh; a copy would share the pointer and append
  // into the same one.
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("RoadGuidance");
  bool any_ = false;
};

struct Frame {
  glm::vec3 at, forward, right;
};

// Keeps a reference to the path, so the vector must outlive it. half_ reaches the road's edge and
// edge_ the outside of the shoulder; a null location means no snow.
class Dresser {
 public:
  Dresser(const std::vector<glm::vec3>& path, double step, const Track& layout, const Location* location)
      : path_(path),
        step_(step),
        half_(static_cast<float>(layout.width / 2)),
        edge_(static_cast<float>(layout.width / 2 + layout.shoulder)),
        snow_(location && location->id == "snow"),
        closed_(layout.closed) {}

  Frame At(double distance) const {
    const double length = step_ * static_cast<double>(path_.size() - 1);
    // fmod keeps the sign of its input, hence the second pass: on a 400 m lap, -5 becomes 395 and
    // 410 becomes 10.
    distance = closed_ ? std::fmod(std::fmod(distance, length) + length, length) : std::clamp(distance, 0.0, length);
    // At the very end the quotient is the last index; the cap keeps i + 1 valid and lets t reach
    // 1.
    const size_t i = std::min(static_cast<size_t>(distance / step_), path_.size() - 2);
    const float t = static_cast<float>(distance / step_ - static_cast<double>(i));
    const glm::vec3 a = path_[i], b = path_[i + 1];
    glm::vec3 forward = b - a;
    forward.y = 0;
    // Repeated points give no level direction to normalize, so +Z is used.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    return {glm::mix(a, b, t), forward, glm::vec3(forward.z, 0, -forward.x)};
  }
  double length() const { return step_ * static_cast<double>(path_.size() - 1); }

  // Turn in degrees (positive to the right) over the next stretch.
  float TurnAhead(double distance) const {
    const glm::vec3 f0 = At(distance).forward, f1 = At(distance + kBendLookAhead).forward;
    // Turning from +Z to +X gives sine -1 and dot product 0, so atan2(1, 0) yields +90 degrees.
    const float sine = f0.x * f1.z - f0.z * f1.x;  // negative turning right (x to z)
    return glm::degrees(std::atan2(-sine, glm::dot(f0, f1)));
  }

  static glm::mat4 Pose(const Frame& f, glm::vec3 offset) {
    glm::mat4 m(1);
    m[0] = glm::vec4(f.right, 0);
    m[1] = glm::vec4(0, 1, 0, 0);
    m[2] = glm::vec4(f.forward, 0);
    m[3] = glm::vec4(f.at + f.right * offset.x + glm::vec3(0, offset.y, 0) + f.forward * offset.z, 1);
    return m;
  }

  void EdgeLines(Pieces& pieces, size_t from, size_t to) const {
    // Both end points are included: the next stretch starts on the point where this one stops, so
    // the lines join without a gap.
    const std::vector<glm::vec3> stretch(path_.begin() + static_cast<long>(from),
                                         path_.begin() + static_cast<long>(std::min(to + 1, path_.size())));
    const glm::vec4 line = snow_ ? kReflector : kPostWhite;
    pieces.Strip({{-half_ + 0.2f, 0.04f}, {-half_ + 0.5f, 0.04f}}, stretch, line);
    pieces.Strip({{half_ - 0.5f, 0.04f}, {half_ - 0.2f, 0.04f}}, stretch, line);
  }

  void Post(Pieces& pieces, const Frame& f, float side) const {
    const float x = side * (edge_ + 0.6f);
    if (snow_) {
      // With the box centred on its pose, the pole runs from 0.8 - 1.1 = -0.3 m to 1.9 m, leaving
      // its foot below road height. The band is 0.02 m wider, so it shows around the pole.
      pieces.Box({0.1f, 2.2f, 0.1f}, Pose(f, {x, 0.8f, 0}), kSnowPole);
      pieces.Box({0.12f, 0.3f, 0.12f}, Pose(f, {x, 1.8f, 0}), kDark);
      return;
    }
    pieces.Box({0.14f, 1.1f, 0.14f}, Pose(f, {x, 0.25f, 0}), kPostWhite);
    pieces.Box({0.16f, 0.18f, 0.16f}, Pose(f, {x, 0.65f, 0}), side > 0 ? kReflector : kPostWhite * 0.9f);
  }

  // A board on the outside of the bend, facing the driver, with a dark ">" pointing into the turn.
  void Chevron(Pieces& pieces, const Frame& f, float turn) const {
    const float outside = turn > 0 ? -1.0f : 1.0f, x = outside * (edge_ + 1.0f);
    pieces.Box({0.12f, 1.2f, 0.12f}, Pose(f, {x, 0.3f, 0.1f}), kDark);
    pieces.Box({1.6f, 0.8f, 0.08f}, Pose(f, {x, 1.2f, 0}), kChevron);
    for (float s : {-1.0f, 1.0f}) {
      // Local z of -0.06 lies on the oncoming driver's side of the board. In a right turn outside
      // is -1: the upper stroke tilts -40 degrees and falls to the right, the lower tilts +40 and
      // rises, so they meet at the right. A left turn mirrors both.
      glm::mat4 stroke = glm::translate(Pose(f, {x, 1.2f, -0.06f}), {-outside * 0.1f, s * 0.14f, 0});
      stroke = glm::rotate(stroke, glm::radians(outside * s * 40.0f), glm::vec3(0, 0, 1));
      pieces.Box({0.55f, 0.12f, 0.04f}, stroke, kDark);
    }
  }

  // Two pillars and a beam across the road.
  void Gantry(Pieces& pieces, const Frame& f, float height, glm::vec4 pillars, glm::vec4 beam) const {
    const float x = edge_ + 0.8f;
    for (float side : {-1.0f, 1.0f})
      pieces.Box({0.5f, height + 0.5f, 0.5f}, Pose(f, {side * x, height / 2 - 0.25f, 0}), pillars);
    pieces.Box({2 * x + 0.5f, 1.0f, 0.5f}, Pose(f, {0, height, 0}), beam);
    // Fits between the pillars' inner faces and is 0.05 m deeper than the beam, so it stands out
    // on both sides.
    pieces.Box({2 * x - 0.5f, 0.3f, 0.55f}, Pose(f, {0, height, 0}), kPostWhite);
  }

 private:
  const std::vector<glm::vec3>& path_;
  double step_;
  float half_, edge_;
  bool snow_, closed_;
};

}  // namespace

void RoadGuidance::Build(const std::vector<glm::vec3>& path, double step, const Track& layout, const Location* location,
                         const std::vector<double>& gates, double start, double finish, Transform& parent) {
  if (path.size() < 2 || step <= 0) return;
  const Dresser road(path, step, layout, location);
  const double length = road.length();
  const int chunks = static_cast<int>(std::ceil(length / kChunkLength));
  std::vector<Pieces> pieces(static_cast<size_t>(std::max(chunks, 1)));
  auto chunkOf = [&](double d) {
    // Negative distances are raised to 0 before the unsigned cast. The upper clamp matters at the
    // end: 200 m of road has 2 chunks, and d = 200 would otherwise give index 2.
    return std::clamp(static_cast<size_t>(std::max(d, 0.0) / kChunkLength), size_t{0}, pieces.size() - 1);
  };
  const size_t perChunk = static_cast<size_t>(kChunkLength / step);
  for (size_t c = 0; c < pieces.size(); ++c) road.EdgeLines(pieces[c], c * perChunk, (c + 1) * perChunk);
  for (double d = kPostSpacing / 2; d < length; d += kPostSpacing)
    for (float side : {-1.0f, 1.0f}) road.Post(pieces[chunkOf(d)], road.At(d), side);
  // Starting last one spacing back lets a bend at 0 have boards. An open road stops 50 m early,
  // because At clamps there and the look-ahead would shrink; a closed one wraps.
  for (double d = 0, last = -kChevronSpacing; d + kBendLookAhead < length || (layout.closed && d < length); d += step) {
    const float turn = road.TurnAhead(d);
    if (std::fabs(turn) < kSharpBendDegrees || d - last < kChevronSpacing) continue;
    last = d;
    for (double k = 0; k < 3; ++k) road.Chevron(pieces[chunkOf(d + 10 * k)], road.At(d + 10 * k), turn);
  }
  road.Gantry(pieces[chunkOf(start)], road.At(start), kGantryHeight, kDark, kFinishRed);
  // A finish within 1 m of the start, as on a lap line, shares the first gantry instead of
  // overlapping it with a second.
  if (finish >= 0 && std::fabs(finish - start) > 1)
    road.Gantry(pieces[chunkOf(finish)], road.At(finish), kGantryHeight, kDark, kFinishRed);
  for (double g : gates) road.Gantry(pieces[chunkOf(g)], road.At(g), 8, kGateColour, kGateColour);

  GameObject* group = GameObject::Create("RoadGuidance", &parent);
  auto material = std::make_shared<Material>("RoadGuidance");
  for (size_t c = 0; c < pieces.size(); ++c) pieces[c].AddTo(group->transform(), static_cast<int>(c), material);
}

}  // namespace tf
