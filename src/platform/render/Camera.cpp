/*
 * Keeps the list of enabled cameras, picks the main one and converts between world and screen
 * space. Both conversions use the same view and projection matrices, so they stay inverse to each
 * other as long as the pose, lens and screen size do not change.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/LiveList.h"

namespace tf {

Camera::~Camera() { LiveList<Camera>::Remove(this); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : all()) {
    bool tagged = c->CompareTag("MainCamera");
    bool bestTagged = best && best->CompareTag("MainCamera");
    // The tag outranks depth: a tagged camera at depth 0 beats an untagged one at depth 5. On a
    // full tie the earlier camera stays, and an empty list gives null.
    if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) best = c;
  }
  return best;
}

const std::vector<Camera*>& Camera::all() { return LiveList<Camera>::items(); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

glm::mat4 Camera::viewMatrix() const {
  // Rigid pose only: scale on a camera object must not skew the view.
  const Transform& t = transform();
  glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  // Left-handed, so +Z is ahead, with depth running from -1 to 1; ScreenPointToRay relies on that
  // range.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = projectionMatrix() * view;
  // Points behind the camera still get a finite position; z < 0 tells them apart.
  float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  glm::vec2 ndc = glm::vec2(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * Screen::width(), (ndc.y * 0.5f + 0.5f) * Screen::height(), view.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  glm::vec2 ndc = screen / glm::vec2(Screen::width(), Screen::height()) * 2.0f - 1.0f;
  glm::mat4 inv = glm::inverse(viewProjectionMatrix());
  // Unprojects the pixel at both ends of the depth range, so the ray starts on the near plane
  // rather than at the camera. At 1920 pixels wide, x = 1440 becomes 0.5.
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  return Ray{a, glm::normalize(b - a)};
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }

}  // namespace tf
