/*
 * Draws tyre marks as strips of quads in one mesh whose size is fixed at start. Each frame
 * LateUpdate checks every wheel's skid and passes the sliding ones to Lay, which decides when a
 * strip has grown enough for AddQuad to write a new piece. The quads form a ring, so once it is
 * full new marks replace the oldest.
 */
#include "vehicles/SkidMarks.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {
namespace {

constexpr float kLift = 0.03f;  // m above the ground, against z-fighting

// Created on first use and shared by all SkidMarks components.
std::shared_ptr<Material> MarkMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("SkidMark");
    m->SetColor({0.06f, 0.05f, 0.05f, 0.7f});
    m->SetBlend(BlendMode::Transparent);
    return m;
  }();
  return material;
}

}  // namespace

void SkidMarks::Start() {
  wheels_ = GetComponent<VehicleWheels>();
  if (!wheels_) return;
  strips_.resize(static_cast<size_t>(wheels_->wheelCount()));
  mesh_ = std::make_shared<Mesh>("SkidMarks");
  mesh_->vertices().resize(kMaxQuads * 4);
  // Zero alpha keeps quads that have not been laid yet invisible.
  for (Vertex& v : mesh_->vertices()) v.color = glm::vec4(0.0f);
  mesh_->BeginSubMesh();
  for (std::uint32_t q = 0; q < kMaxQuads; ++q) {
    // The indices stay fixed and AddQuad rewrites only vertices; quad 1 uses 4, 5, 6 and 4, 6, 7.
    mesh_->AddTriangle(q * 4, q * 4 + 1, q * 4 + 2);
    mesh_->AddTriangle(q * 4, q * 4 + 2, q * 4 + 3);
  }
  mesh_->MarkChanged();
  // Not under the truck: the marks stay where they were laid.
  GameObject* marks = GameObject::Create("SkidMarks");
  auto* renderer = marks->AddComponent<MeshRenderer>(mesh_, MarkMaterial());
  renderer->castShadows = false;
  marks_ = marks;
}

void SkidMarks::OnDestroy() {
  // The marks object is not a child of the truck, so it has to be destroyed explicitly.
  if (marks_) Destroy(marks_.get());
}

void SkidMarks::LateUpdate() {
  if (!wheels_) return;
  for (int i = 0; i < wheels_->wheelCount(); ++i) {
    Strip& strip = strips_[static_cast<size_t>(i)];
    float skid = wheels_->skidIntensity(i);
    if (skid < minSkid) {
      // Ends the strip, so the next skid starts afresh instead of being joined to this one across
      // the gap.
      strip.active = false;
      continue;
    }
    const WheelState& state = wheels_->state(i);
    Lay(strip, state.contactPoint, state.contactNormal, std::min(1.0f, skid));
  }
  if (dirty_) mesh_->MarkChanged();
  dirty_ = false;
}

void SkidMarks::Lay(Strip& strip, const glm::vec3& point, const glm::vec3& normal, float alpha) {
  glm::vec3 side = glm::normalize(glm::cross(normal, transform().forward())) * (markWidth * 0.5f);
  glm::vec3 centre = point + normal * kLift;
  glm::vec3 left = centre - side, right = centre + side;
  if (strip.active) {
    // Keeps the old edge, so short movements add up over several frames until they reach
    // minSegment.
    if (glm::distance((strip.left + strip.right) * 0.5f, centre) < minSegment) return;
    AddQuad(strip, left, right, alpha);
  }
  // The first contact only records an edge; later ones replace it after AddQuad has read the old
  // one.
  strip = {true, left, right, alpha};
}

void SkidMarks::AddQuad(const Strip& from, const glm::vec3& left, const glm::vec3& right, float alpha) {
  std::vector<Vertex>& v = mesh_->vertices();
  size_t base = static_cast<size_t>(next_) * 4;
  glm::vec3 up = glm::normalize(glm::cross(right - from.left, from.right - from.left));
  // Keeps the normal pointing upwards whichever way the corners wind.
  if (up.y < 0) up = -up;
  const glm::vec3 corners[4] = {from.left, left, right, from.right};
  const float alphas[4] = {from.alpha, alpha, alpha, from.alpha};
  for (size_t c = 0; c < 4; ++c) {
    v[base + c].position = corners[c];
    v[base + c].normal = up;
    v[base + c].color = glm::vec4(1, 1, 1, alphas[c]);
  }
  next_ = (next_ + 1) % kMaxQuads;
  quads_ = std::min(quads_ + 1, kMaxQuads);
  dirty_ = true;
}

}  // namespace tf
