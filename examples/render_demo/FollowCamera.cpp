/*
 * Finds a spot from the target's heading flattened to horizontal, raises it to at least 1.5 units
 * above the terrain, and eases the camera toward it.
 */
#include "FollowCamera.h"

#include <cmath>

#include "DemoTerrain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace tf::demo {

void FollowCamera::LateUpdate() {
  GameObject* target = target_.get();
  if (!target) return;
  const Transform& t = target->transform();
  glm::vec3 flat = t.forward();
  flat.y = 0;
  flat = glm::normalize(flat);
  glm::vec3 wanted = t.position() - flat * distance + glm::vec3(0, height, 0);
  wanted.y = std::max(wanted.y, DemoTerrain::Height(wanted.x, wanted.z) + 1.5f);
  // Exponential easing keeps the lag alike at different frame rates: at 1/60 s it closes about
  // 6.4% of the gap.
  float follow = placed_ ? 1.0f - std::exp(-4.0f * Time::deltaTime()) : 1.0f;
  placed_ = true;
  transform().SetPosition(glm::mix(transform().position(), wanted, follow));
  transform().LookAt(t.position() + flat * 8.0f + glm::vec3(0, 1.2f, 0));
}

}  // namespace tf::demo
