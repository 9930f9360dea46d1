#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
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

void ChaseCamera::SetTarget(Transform* target) {
  target_ = target ? &target->gameObject() : nullptr;
  if (!target) return;
  if (auto* vehicle = target->gameObject().GetComponent<VehicleController>()) {
    distance = vehicle->cameraDistance;
    height = vehicle->cameraHeight;
  }
}

Transform* ChaseCamera::target() const { return target_ ? &target_->transform() : nullptr; }

glm::vec3 ChaseCamera::DesiredPosition(const Transform& target) const {
  glm::vec3 heading = target.forward();
  heading.y = 0;
  if (glm::dot(heading, heading) < 1e-4f) heading = transform().forward();  // nose straight up or down
  heading.y = 0;
  heading = glm::dot(heading, heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
  return target.position() - heading * distance + glm::vec3(0, height, 0);
}

glm::vec3 ChaseCamera::KeepClear(const glm::vec3& focus, glm::vec3 wanted) const {
  const Rigidbody* targetBody = target_ ? target_->GetComponent<Rigidbody>() : nullptr;
  glm::vec3 toCamera = wanted - focus;
  float reach = glm::length(toCamera);
  RaycastHit hit;
  if (reach > 1e-3f && Physics::Raycast(focus, toCamera, hit, reach, Physics::AllLayers, false, targetBody))
    wanted = focus + toCamera / reach * std::max(hit.distance - groundClearance, 0.5f);
  // Down from the focus height, so a roof above the camera does not count as ground.
  glm::vec3 above(wanted.x, std::max(focus.y, wanted.y) + 1.0f, wanted.z);
  float drop = above.y - wanted.y + groundClearance;
  if (Physics::Raycast(above, glm::vec3(0, -1, 0), hit, drop, Physics::AllLayers, false, targetBody))
    wanted.y = std::max(wanted.y, hit.point.y + groundClearance);
  return wanted;
}

void ChaseCamera::LateUpdate() {
  Transform* target = this->target();
  if (!target) return;
  float dt = Time::deltaTime();
  glm::vec3 focus = target->position() + glm::vec3(0, lookHeight, 0);
  glm::vec3 wanted = DesiredPosition(*target);
  glm::vec3 position = transform().position();
  bool snap = glm::length(position - focus) > snapDistance;
  position = snap ? wanted : position + (wanted - position) * Ease(followRate, dt);
  position = KeepClear(focus, position);
  glm::vec3 look = focus - position;
  if (glm::dot(look, look) < 1e-4f) return;
  glm::quat facing = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0));
  glm::quat rotation = snap ? facing : glm::slerp(transform().rotation(), facing, Ease(lookRate, dt));
  transform().SetPositionAndRotation(position, rotation);
}

}  // namespace tf
