/*
 * Finds or adds the drop emitter in Awake, then in LateUpdate sets its emission and places the
 * object over the camera in use.
 */
#include "platform/render/RainEffect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticlePresets.h"

namespace tf {

void RainEffect::Awake() {
  ParticleSystem* drops = GetComponent<ParticleSystem>();
  if (!drops) drops = gameObject().AddComponent<ParticleSystem>(ParticlePresets::Rain());
  particles_ = drops;
}

void RainEffect::LateUpdate() {
  if (particles_) particles_->emissionScale = std::clamp(intensity, 0.0f, 1.0f);
  Camera* view = camera ? camera.get() : Camera::main();
  if (!view) return;
  glm::vec3 ahead = view->transform().forward();
  ahead.y = 0;
  const float length = glm::length(ahead);
  // Looking straight up or down leaves no level direction; the box then hangs right above the
  // camera instead of dividing by zero.
  ahead = length > 1e-4f ? ahead / length : glm::vec3(0.0f);
  // The drops' box sits level whatever the camera's tilt.
  transform().SetPosition(view->transform().position() + ahead * lead + glm::vec3(0, height, 0));
  transform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace tf
