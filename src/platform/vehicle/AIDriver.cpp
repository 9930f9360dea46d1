#include "platform/vehicle/AIDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheels.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

constexpr float kGravity = 9.81f;
// Below this speed (m/s) while asking for throttle the truck counts as pinned.
constexpr float kPinnedSpeed = 1.0f;
// How far ahead (m, beyond the braking distance) bends are looked for.
constexpr float kBendHorizon = 40;
constexpr int kMaxBendsAhead = 12;
// m/s the overtaking offset moves by, so the truck does not jink.
constexpr float kOffsetRate = 2.5f;
// Trucks closer than this across the route (m) are in the way.
constexpr float kLaneHalfWidth = 2.6f;
constexpr float kOnRoute = 0.5f;  // m off the route within which a truck runs on it
// A detour after backing out goes wider than an overtake: an obstacle is wider than a truck.
constexpr float kDetourScale = 2.0f;
constexpr float kDetourRateScale = 3.0f;
// Backing out turns the nose only part of the way; full lock spins the truck round.
constexpr float kReverseSteer = 0.5f;
// Obstacle probes: from bumper height, this far plus this many seconds of travel.
constexpr float kProbeHeight = 1.0f;
constexpr float kProbeMin = 7.0f;
constexpr float kProbeTime = 1.0f;
constexpr float kProbeSideAngle = 0.5f;  // rad either side of the heading
// A hit whose normal is steeper than this is a wall, not a slope or a ramp.
constexpr float kWallNormalY = 0.6f;
// Planned grip follows the surface under the wheels, measured against dirt.
constexpr float kMinGripScale = 0.25f;
constexpr float kMaxGripScale = 1.2f;
// Front side slip (in peak slips) beyond which the driver eases off.
constexpr float kUndersteerSlip = 1.4f;

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

float FlatLength(const glm::vec3& v) { return glm::length(Flat(v)); }

// Angle (radians, 0..pi) between two headings on the ground plane.
float TurnAngle(const glm::vec3& in, const glm::vec3& out) {
  glm::vec3 a = Flat(in), b = Flat(out);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-3f || lb < 1e-3f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

}  // namespace

void AIDriver::SetRoute(WaypointContainer* route, int firstWaypoint) {
  route_ = route;
  int count = route ? route->count() : 0;
  firstWaypoint_ = waypoint_ = count > 0 ? std::clamp(firstWaypoint, 0, count - 1) : 0;
  passed_ = 0;
  finished_ = false;
  started_ = false;
  mode_ = Mode::Driving;
  stuckTimer_ = sinceProgress_ = rolledTimer_ = detourTimer_ = 0;
  backOutAttempts_ = 0;
  lateralOffset_ = 0;
}

void AIDriver::JoinRoute(WaypointContainer* route) {
  if (!route || route->count() == 0) return SetRoute(route, 0);
  const Transform& self = transform();
  int nearest = route->Nearest(self.position());
  bool behind = glm::dot(Flat(route->position(nearest) - self.position()), Flat(self.forward())) < 0;
  int next = route->Next(nearest);
  SetRoute(route, behind && next >= 0 ? next : nearest);
}

int AIDriver::lapsCompleted() const {
  WaypointContainer* route = route_.get();
  if (!route || !route->closed || route->count() == 0) return 0;
  return std::max(passed_ - 1, 0) / route->count();
}

VehicleControls AIDriver::Drive(VehicleController& vehicle) {
  WaypointContainer* route = route_.get();
  if (!route || route->count() == 0 || !vehicle.canControl) return {};
  float dt = Time::fixedDeltaTime();
  glm::vec3 position = vehicle.transform().position();
  if (!started_) {
    segmentStart_ = position;
    started_ = true;
  }
  Advance(position);
  if (finished_) {
    bool rolling = vehicle.forwardSpeed() > 0.5f;
    return VehicleControls{.brake = rolling ? 1.0f : 0.0f, .handbrake = 1};
  }
  sinceProgress_ += dt;
  if (RecoverIfRolled(vehicle, dt)) return {};
  return mode_ == Mode::Reversing ? BackOut(vehicle, dt) : DriveTowards(vehicle, dt);
}

void AIDriver::Advance(const glm::vec3& position) {
  WaypointContainer& route = *route_;
  for (int guard = 0; guard < route.count() && !finished_; ++guard) {
    glm::vec3 target = route.position(waypoint_);
    glm::vec3 segment = Flat(target - segmentStart_);
    float segmentLength2 = glm::dot(segment, segment);
    bool near = FlatLength(target - position) < waypointRadius;
    bool beyond = segmentLength2 > 1e-4f && glm::dot(Flat(position - segmentStart_), segment) >= segmentLength2;
    if (!near && !beyond) return;
    segmentStart_ = target;
    ++passed_;
    sinceProgress_ = 0;
    backOutAttempts_ = 0;
    int next = route.Next(waypoint_);
    if (next < 0)
      finished_ = true;
    else
      waypoint_ = next;
  }
}

glm::vec3 AIDriver::PointAhead(const glm::vec3& position, float distance) const {
  const WaypointContainer& route = *route_;
  glm::vec3 target = route.position(waypoint_);
  glm::vec3 segment = target - segmentStart_;
  float length2 = glm::dot(Flat(segment), Flat(segment));
  float t = length2 > 1e-4f ? std::clamp(glm::dot(Flat(position - segmentStart_), Flat(segment)) / length2, 0.0f, 1.0f)
                            : 1.0f;
  glm::vec3 at = segmentStart_ + segment * t;
  int next = waypoint_;
  for (int guard = 0; guard <= route.count() && next >= 0; ++guard) {
    glm::vec3 to = route.position(next) - at;
    float length = glm::length(to);
    if (length >= distance) return at + to * (distance / length);
    distance -= length;
    at = route.position(next);
    next = route.Next(next);
  }
  return at;
}

float AIDriver::BendSpeed(int waypoint, const glm::vec3& before, float gripScale) const {
  const WaypointContainer& route = *route_;
  int after = route.Next(waypoint);
  if (after < 0) return 0;  // the end of an open route: stop there
  glm::vec3 at = route.position(waypoint);
  glm::vec3 in = at - before, out = route.position(after) - at;
  float angle = TurnAngle(in, out);
  if (angle < 0.02f) return std::numeric_limits<float>::infinity();
  // The arc that meets both legs at their middles (or sooner on a long leg).
  float leg = std::min(FlatLength(in), FlatLength(out)) * 0.5f;
  float radius = leg / std::tan(angle * 0.5f);
  return std::sqrt(corneringGrip * gripScale * kGravity * radius);
}

float AIDriver::SafeSpeed(const glm::vec3& position, float speed, float gripScale) const {
  float decel = brakingDecel * gripScale;
  const WaypointContainer& route = *route_;
  float horizon = speed * speed / (2 * decel) + kBendHorizon;
  float safe = std::numeric_limits<float>::infinity();
  glm::vec3 before = segmentStart_;
  float distance = FlatLength(route.position(waypoint_) - position);
  int waypoint = waypoint_;
  for (int i = 0; i < kMaxBendsAhead && waypoint >= 0 && distance < horizon; ++i) {
    float bend = BendSpeed(waypoint, before, gripScale);
    safe = std::min(safe, std::sqrt(bend * bend + 2 * decel * distance));
    before = route.position(waypoint);
    waypoint = route.Next(waypoint);
    if (waypoint >= 0) distance += FlatLength(route.position(waypoint) - before);
  }
  return safe;
}

float AIDriver::AvoidTraffic(const VehicleController& vehicle, float dt) {
  const Transform& self = vehicle.transform();
  float speedLimit = std::numeric_limits<float>::infinity();
  float nearest = awarenessRange;
  detourTimer_ = std::max(detourTimer_ - dt, 0.0f);
  float wanted = detourTimer_ > 0 ? detourSide_ * overtakeOffset * kDetourScale : 0.0f;
  for (const VehicleController* other : VehicleController::All()) {
    if (other == &vehicle || !other->gameObject().activeInHierarchy()) continue;
    glm::vec3 local = self.InverseTransformDirection(other->transform().position() - self.position());
    if (local.z <= 1.0f || local.z >= nearest || std::fabs(local.x) > kLaneHalfWidth + std::fabs(lateralOffset_))
      continue;
    nearest = local.z;
    // Pass a full offset beside it, wherever it runs: its offset off our route
    // is ours plus local.x. Pass on the side of the route it leaves free; one
    // on the route itself on the side already chosen.
    const float theirOffset = lateralOffset_ + local.x;
    float side = lateralOffset_ != 0 ? std::copysign(1.0f, lateralOffset_) : (local.x > 0 ? -1.0f : 1.0f);
    if (std::fabs(theirOffset) > kOnRoute) side = theirOffset > 0 ? -1.0f : 1.0f;
    const float reach = overtakeOffset * kDetourScale;
    wanted = std::clamp(theirOffset + side * overtakeOffset, -reach, reach);
    float theirSpeed = glm::dot(other->body().velocity(), self.forward());
    // Only a truck straight ahead holds us back; one we are already beside is being passed.
    if (local.z < 9.0f && std::fabs(local.x) < kLaneHalfWidth)
      speedLimit = std::max(theirSpeed + (local.z - 5.0f) * 0.6f, 0.0f);
  }
  float step = kOffsetRate * dt * (detourTimer_ > 0 ? kDetourRateScale : 1.0f);
  lateralOffset_ += std::clamp(wanted - lateralOffset_, -step, step);
  if (std::fabs(lateralOffset_) < step && wanted == 0) lateralOffset_ = 0;
  return speedLimit;
}

float AIDriver::ClearDistance(const VehicleController& vehicle, float yaw, float range) const {
  const Transform& self = vehicle.transform();
  glm::vec3 heading = Flat(self.forward());
  if (glm::dot(heading, heading) < 1e-4f) return range;
  heading = glm::normalize(heading);
  glm::vec3 direction = heading * std::cos(yaw) + glm::vec3(heading.z, 0, -heading.x) * std::sin(yaw);
  RaycastHit hit;
  glm::vec3 origin = self.position() + glm::vec3(0, kProbeHeight, 0);
  if (!Physics::Raycast(origin, direction, hit, range, Physics::AllLayers, false, &vehicle.body())) return range;
  bool wall = std::fabs(hit.normal.y) < kWallNormalY;
  bool truck = hit.rigidbody && hit.rigidbody->GetComponent<VehicleController>();  // traffic is handled apart
  return wall && !truck ? hit.distance : range;
}

void AIDriver::ChooseDetourSide(const VehicleController& vehicle, float range) {
  float left = ClearDistance(vehicle, -kProbeSideAngle, range);
  float right = ClearDistance(vehicle, kProbeSideAngle, range);
  detourSide_ = right >= left ? 1.0f : -1.0f;
}

float AIDriver::WatchForObstacles(const VehicleController& vehicle) {
  float range = kProbeMin + std::max(vehicle.forwardSpeed(), 0.0f) * kProbeTime;
  float clear = ClearDistance(vehicle, 0, range);
  if (clear >= range) return std::numeric_limits<float>::infinity();
  if (detourTimer_ <= 0) ChooseDetourSide(vehicle, range);
  detourTimer_ = std::max(detourTimer_, detourTime);
  // Slow enough to steer round it, not to a stop.
  return std::max(std::sqrt(2 * brakingDecel * std::max(clear - kProbeMin, 0.0f)), 3.0f);
}

VehicleControls AIDriver::DriveTowards(VehicleController& vehicle, float dt) {
  const Transform& self = vehicle.transform();
  glm::vec3 position = self.position();
  float speed = vehicle.forwardSpeed();
  float obstacleLimit = watchForWalls ? WatchForObstacles(vehicle) : std::numeric_limits<float>::infinity();
  float trafficLimit = std::min(AvoidTraffic(vehicle, dt), obstacleLimit);

  float lookAhead = lookAheadMin + std::max(speed, 0.0f) * lookAheadTime;
  if (detourTimer_ > 0) lookAhead *= 0.5f;  // swerve now, the obstacle is close
  glm::vec3 target = PointAhead(position, lookAhead);
  glm::vec3 pathDirection = Flat(target - PointAhead(position, 0.0f));
  if (glm::dot(pathDirection, pathDirection) > 1e-4f)
    target += glm::normalize(glm::vec3(pathDirection.z, 0, -pathDirection.x)) * lateralOffset_;
  glm::vec3 local = self.InverseTransformDirection(target - position);
  float angle = glm::degrees(std::atan2(local.x, local.z));
  steerToTarget_ = std::clamp(angle / vehicle.steerAngleLimit(), -1.0f, 1.0f);

  float allowed = std::min({SafeSpeed(position, speed, SurfaceGripScale(vehicle)), trafficLimit,
                            std::min(vehicle.maxspeed, topSpeed) / 3.6f});
  float error = allowed - speed;
  VehicleControls c;
  c.steer = steerToTarget_;
  c.throttle = std::clamp(error / 2.0f, 0.0f, 1.0f);
  if (std::fabs(angle) > 50 && speed > 8) c.throttle = std::min(c.throttle, 0.3f);
  if (error < -1.0f) c.brake = std::clamp(-error / 4.0f, 0.0f, 1.0f);
  EaseOffWhenSliding(vehicle, c);

  bool pinned = c.throttle > 0.3f && std::fabs(speed) < kPinnedSpeed;
  stuckTimer_ = pinned ? stuckTimer_ + dt : 0.0f;
  if (stuckTimer_ > stuckTime) {
    stuckTimer_ = 0;
    if (++backOutAttempts_ > backOutsBeforeReset) {
      PutBackOnRoute(vehicle);
      return {};
    }
    mode_ = Mode::Reversing;
    modeTimer_ = reverseTime;
    // First the side with more room; if that failed, the other one.
    if (backOutAttempts_ == 1)
      ChooseDetourSide(vehicle, kProbeMin * 3);
    else
      detourSide_ = -detourSide_;
    reverseSteer_ = -detourSide_ * kReverseSteer;
  }
  return c;
}

float AIDriver::SurfaceGripScale(const VehicleController& vehicle) {
  const VehicleWheels& wheels = vehicle.wheels();
  const float ground = wheels.groundGrip();
  if (ground <= 0) return 1;
  // Its own tyres count too: stickier ones than the reference take bends faster.
  const float tyres = wheels.tuning.tyreGrip / ChassisTuning{}.tyreGrip;
  return std::clamp(ground / PropertiesOf(Surface::Dirt).grip, kMinGripScale, kMaxGripScale) * tyres;
}

void AIDriver::EaseOffWhenSliding(const VehicleController& vehicle, VehicleControls& c) const {
  const VehicleWheels& wheels = vehicle.wheels();
  float frontSlip = 0;
  for (int i = 0; i < wheels.wheelCount(); ++i)
    if (wheels.layout(i).front && wheels.state(i).grounded) frontSlip = std::max(frontSlip, wheels.state(i).sideSlip);
  if (frontSlip < kUndersteerSlip || vehicle.forwardSpeed() < 6) return;
  // The front is washing out: more lock only scrubs; lift, and brake a little
  // to load the front tyres.
  c.steer *= std::max(kUndersteerSlip / frontSlip, 0.6f);
  c.throttle = std::min(c.throttle, 0.2f);
  c.brake = std::max(c.brake, 0.25f);
}

VehicleControls AIDriver::BackOut(VehicleController&, float dt) {
  modeTimer_ -= dt;
  if (modeTimer_ <= 0) {
    mode_ = Mode::Driving;
    detourTimer_ = detourTime;
    lateralOffset_ = detourSide_ * overtakeOffset * kDetourScale;  // at once: the obstacle is close
  }
  return VehicleControls{.brake = 1, .steer = reverseSteer_};
}

bool AIDriver::RecoverIfRolled(VehicleController& vehicle, float dt) {
  rolledTimer_ = vehicle.isUpsideDown() ? rolledTimer_ + dt : 0.0f;
  if (rolledTimer_ < rolledTime) return rolledTimer_ > 0;
  rolledTimer_ = 0;
  vehicle.Recover(PointAhead(vehicle.transform().position(), lookAheadMin) - vehicle.transform().position());
  return true;
}

void AIDriver::PutBackOnRoute(VehicleController& vehicle) {
  // A little further on, past whatever held the truck.
  glm::vec3 position = vehicle.transform().position();
  glm::vec3 onRoute = PointAhead(position, lookAheadMin);
  glm::vec3 ahead = PointAhead(position, lookAheadMin * 2);
  vehicle.transform().SetPosition(onRoute);
  vehicle.Recover(ahead - onRoute);
  backOutAttempts_ = 0;
  detourTimer_ = 0;
  lateralOffset_ = 0;
  mode_ = Mode::Driving;
}

}  // namespace tf
