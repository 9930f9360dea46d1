/*
 * Moves the camera rig once per LateUpdate, after SetTarget has given it something to follow. Each
 * frame it eases a followed height, derives the wanted position from it, pulls that clear of
 * colliders, turns towards the target, and then updates scenery fading and field of view. The
 * eased position and rotation live in the rig's own transform, so each frame starts from wherever
 * the rig was left.
 */
#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleController.h"

namespace tf {
namespace {

// Fraction of the way to go this frame for an exponential ease at `rate`.
float Ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace

void ChaseCamera::Awake() {
  Transform* existing = transform().Find("Camera");
  camera_ = existing ? &existing->gameObject() : GameObject::Create("Camera", &transform());
}

// Distance and height are copied here once; a target without a VehicleController leaves them as
// they were. Clearing following_ makes the next LateUpdate start at the new target's height
// instead of easing from the old one's.
void ChaseCamera::SetTarget(Transform* target) {
  target_ = target ? &target->gameObject() : nullptr;
  vehicle_ = target ? target->gameObject().GetComponent<VehicleController>() : nullptr;
  following_ = false;
  if (vehicle_) {
    distance = vehicle_->cameraDistance;
    height = vehicle_->cameraHeight;
  }
}

Transform* ChaseCamera::target() const { return target_ ? &target_->transform() : nullptr; }

glm::vec3 ChaseCamera::focus() const {
  return target_ ? target_->transform().position() + glm::vec3(0, lookHeight, 0) : transform().position();
}

// The heading is flattened so that pitch does not change the distance behind the target. If
// nothing is left of it, the rig's own heading serves, then +z.
glm::vec3 ChaseCamera::DesiredPosition(const Transform& target, float followedY) const {
  glm::vec3 heading = target.forward();
  heading.y = 0;
  if (glm::dot(heading, heading) < 1e-4f) heading = transform().forward();  // nose straight up or down
  heading.y = 0;
  heading = glm::dot(heading, heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
  glm::vec3 behind = target.position() - heading * distance;
  return {behind.x, followedY + height, behind.z};
}

glm::vec3 ChaseCamera::KeepClear(const glm::vec3& focus, glm::vec3 wanted) const {
  const Rigidbody* targetBody = target_ ? target_->GetComponent<Rigidbody>() : nullptr;
  glm::vec3 toCamera = wanted - focus;
  float reach = glm::length(toCamera);
  RaycastHit hit;
  // With the defaults, a hit at 5 m puts the camera 5 - 0.7 + 0.4 = 4.7 m from the focus, and
  // never nearer than 0.5 m.
  if (reach > 1e-3f &&
      Physics::SphereCast(focus, sightRadius, toCamera / reach, hit, reach, Physics::AllLayers, targetBody))
    wanted = focus + toCamera / reach * std::max(hit.distance - groundClearance + sightRadius, 0.5f);
  // Down from the focus height, so a roof above the camera does not count as ground.
  glm::vec3 above(wanted.x, std::max(focus.y, wanted.y) + 1.0f, wanted.z);
  // The ray ends groundClearance below the wanted point. With focus at y 3 and wanted at y 5 it
  // runs from 6 down to 4.3; ground at 4.5 lifts the camera to 5.2.
  float drop = above.y - wanted.y + groundClearance;
  if (Physics::Raycast(above, glm::vec3(0, -1, 0), hit, drop, Physics::AllLayers, false, targetBody))
    wanted.y = std::max(wanted.y, hit.point.y + groundClearance);
  return wanted;
}

float ChaseCamera::WantedFieldOfView() const {
  if (!vehicle_) return fieldOfView;
  // The floor of 1 avoids dividing by a zero maxspeed. By default, half of top speed with nitro
  // gives 60 + 3 + 5 = 68 degrees.
  float speed = std::clamp(vehicle_->currentSpeed() / std::max(vehicle_->maxspeed, 1.0f), 0.0f, 1.0f);
  float nitro = vehicle_->controls().nitroMultiplier > 1.0f ? 1.0f : 0.0f;
  return fieldOfView + speedWidening * speed + nitroWidening * nitro;
}

void ChaseCamera::Widen(float dt) {
  auto* camera = camera_ ? camera_->GetComponent<Camera>() : nullptr;
  if (!camera) return;
  camera->fieldOfView += (WantedFieldOfView() - camera->fieldOfView) * Ease(widenRate, dt);
}

void ChaseCamera::LateUpdate() {
  Transform* target = this->target();
  if (!target) return;
  float dt = Time::deltaTime();
  glm::vec3 focus = this->focus();
  glm::vec3 position = transform().position();
  // Game code that moved the rig (the start glide) is followed from there.
  bool snap = glm::length(position - focus) > snapDistance;
  float y = target->position().y;
  followedY_ = snap || !following_ ? y : followedY_ + (y - followedY_) * Ease(heightRate, dt);
  // Easing alone would fall behind on a sudden climb: if the target rises 2 m in one frame, the
  // clamp brings the followed height to within 0.5 m of it.
  followedY_ = std::clamp(followedY_, y - heightLag, y + heightLag);
  following_ = true;
  glm::vec3 wanted = DesiredPosition(*target, followedY_);
  position = snap ? wanted : position + (wanted - position) * Ease(followRate, dt);
  // Runs after the easing, because the eased point can itself lie inside a wall or below ground.
  position = KeepClear(focus, position);
  glm::vec3 look = glm::vec3(focus.x, followedY_ + lookHeight, focus.z) - position;
  // Too short a vector cannot be normalized, so the rig keeps its last pose for this frame.
  if (glm::dot(look, look) < 1e-4f) return;
  glm::quat facing = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0));
  glm::quat rotation = snap ? facing : glm::slerp(transform().rotation(), facing, Ease(lookRate, dt));
  transform().SetPositionAndRotation(position, rotation);
  // Must follow the move above, as it reads the camera child's world position.
  fade_.Update(camera_->transform().position(), focus, sightRadius, dt);
  Widen(dt);
}

void ChaseCamera::OnDisable() { fade_.RestoreAll(); }

}  // namespace tf
