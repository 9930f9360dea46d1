#include "content/MountainBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tf {
namespace {

constexpr int kSegments = 144;
constexpr float kTwoPi = 6.2831853f;

// Ridge height in [0.25, 1] of the peak height round the ring, from a few waves.
float Ridge(float angle, unsigned seed) {
  float h = 0;
  const float waves[][2] = {{3, 0.4f}, {7, 0.3f}, {13, 0.2f}, {29, 0.1f}};
  for (const auto& w : waves) h += w[1] * std::sin(angle * w[0] + static_cast<float>(seed % 97) * w[0] * 0.37f);
  return 0.25f + 0.75f * std::clamp(0.5f + h, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Mesh> MountainBackdrop::BuildRing(const Location& location, unsigned seed) {
  auto mesh = std::make_shared<Mesh>("MountainRing");
  const float peak = static_cast<float>(location.mountainHeight);
  const bool snowy = location.id == "snow";
  const glm::vec4 foot(0.8f, 0.8f, 0.8f, 1),
      cap = snowy ? glm::vec4(1.25f, 1.25f, 1.3f, 1) : glm::vec4(1.1f, 1.1f, 1.1f, 1);
  // Per column: skirt bottom, foot, shoulder, crest; the crest leans back a little.
  for (int i = 0; i <= kSegments; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / kSegments;
    const glm::vec3 out(std::sin(a), 0, std::cos(a));
    const float crest = peak * Ridge(a, seed);
    const float u = static_cast<float>(i) / kSegments * 24.0f;
    auto add = [&](float r, float y, const glm::vec4& colour, float v) {
      mesh->vertices().push_back({out * (kRingRadius * r) + glm::vec3(0, y, 0), -out, {u, v}, colour});
    };
    add(1.0f, -kRingRadius * 0.35f, foot, 0);
    add(1.0f, 0, foot, 0.5f);
    add(1.04f, crest * 0.6f, glm::mix(foot, cap, 0.4f), 1.5f);
    add(1.08f, crest, cap, 2.5f);
  }
  for (std::uint32_t i = 0; i < kSegments; ++i)
    for (std::uint32_t k = 0; k < 3; ++k) {
      const std::uint32_t a = i * 4 + k, b = a + 1, c = a + 4, d = c + 1;
      // Faces point in, towards the camera at the centre.
      mesh->AddTriangle(a, b, c);
      mesh->AddTriangle(b, d, c);
    }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

void MountainBackdrop::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  // Just inside the far plane, or the ridges would be cut away.
  const float r = std::min(radius, camera->farClipPlane * 0.9f);
  const glm::vec3 eye = camera->transform().position();
  transform().SetPosition({eye.x, groundHeight, eye.z});
  transform().SetLocalScale(glm::vec3(r / kRingRadius));
}

}  // namespace tf
