/*
 * Each physics step first asks whether the truck may be moved, then tests for fallen, off road,
 * rolled and stuck in that order; the first that holds is the reason handed to PutBack. The timers
 * and the stuck anchor carry the state between steps, and a step without control or a reset zeroes
 * the timers, so counting starts afresh.
 */
#include "vehicles/TruckRecovery.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace tf {
namespace {

constexpr float kResetLift = 3;  // m above the reset point, as the reset button places it

// Ignores height. The clamp keeps the nearest spot between the ends, and a segment of no length
// counts as the point a.
float FlatDistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec2 q{p.x, p.z}, s{a.x, a.z}, e{b.x, b.z};
  const glm::vec2 along = e - s;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0 ? std::clamp(glm::dot(q - s, along) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(q, s + along * t);
}

}  // namespace

void TruckRecovery::FixedUpdate() {
  auto* vehicle = GetComponent<VehicleController>();
  // Before the start, after the finish and while frozen the truck is not ours to move.
  if (!resetPoints || resetPoints->childCount() == 0 || !vehicle || !vehicle->canControl || !vehicle->enabled()) {
    ClearTimers();
    return;
  }
  const Reason why = Check(Time::fixedDeltaTime());
  if (why != Reason::None) PutBack(why);
}

TruckRecovery::Reason TruckRecovery::Check(float dt) {
  const glm::vec3 here = transform().position();
  float lowest = std::numeric_limits<float>::infinity(), fromRoute = std::numeric_limits<float>::infinity();
  const int n = resetPoints->childCount();
  for (int i = 0; i < n; ++i) {
    const glm::vec3 point = resetPoints->GetChild(i)->position();
    lowest = std::min(lowest, point.y);
    // The last point is paired with itself, so a single reset point still yields a distance.
    const glm::vec3 next = resetPoints->GetChild(std::min(i + 1, n - 1))->position();
    fromRoute = std::min(fromRoute, FlatDistanceToSegment(here, point, next));
  }
  if (here.y < lowest - floorDepth) return Reason::Fallen;
  // One step back within range drops the whole count; only unbroken time off the road adds up.
  offRoadTimer_ = fromRoute > offRoadDistance ? offRoadTimer_ + dt : 0.0f;
  if (offRoadTimer_ >= offRoadSeconds) return Reason::OffRoad;
  auto* vehicle = GetComponent<VehicleController>();
  rolledTimer_ = vehicle->isUpsideDown() ? rolledTimer_ + dt : 0.0f;
  if (rolledTimer_ >= rolledSeconds) return Reason::Rolled;
  if (!idleCounts) return Reason::None;
  // A zero timer means no anchor is set yet. The anchor moves only once the truck is over
  // stuckDistance away, so circling within 4 m for 6 s counts as stuck, while getting 4.5 m away
  // restarts the count.
  if (stuckTimer_ == 0 || glm::distance(here, stuckAnchor_) > stuckDistance) {
    stuckAnchor_ = here;
    stuckTimer_ = dt;
  } else {
    stuckTimer_ += dt;
  }
  return stuckTimer_ >= stuckSeconds ? Reason::Stuck : Reason::None;
}

void TruckRecovery::PutBack(Reason why) {
  // The reset button's rule: the strictly nearest point, ties keep the earlier one.
  const glm::vec3 here = transform().position();
  // Stays null without reset points; FixedUpdate has ruled that out before calling.
  Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < resetPoints->childCount(); ++i) {
    Transform* point = resetPoints->GetChild(i);
    const glm::vec3 d = point->position() - here;
    if (glm::dot(d, d) < bestDistance) {
      bestDistance = glm::dot(d, d);
      best = point;
    }
  }
  // Only the point's yaw is used, so the truck lands upright even where the point is tilted.
  transform().SetPositionAndRotation(best->position() + glm::vec3(0, kResetLift, 0),
                                     Transform::EulerToQuat({0, best->eulerAngles().y, 0}));
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  if (auto* driver = GetComponent<AIDriver>(); driver && driver->enabled() && driver->route())
    driver->JoinRoute(driver->route());
  ClearTimers();
  ++resets_;
  lastReason_ = why;
}

void TruckRecovery::ClearTimers() { offRoadTimer_ = rolledTimer_ = stuckTimer_ = 0; }

}  // namespace tf
