/*
 * Turns each wheel's command and a downward ray into forces on the truck's body. The ray gives
 * spring compression, the spring force becomes the tyre's load, and SolveTyre turns load, slip and
 * command into ground forces. Results stay in the wheel's state, which the anti-roll step, the
 * effect values and the visual placement read afterwards. Commands persist between steps until
 * someone overwrites or releases them.
 */
#include "platform/vehicle/VehicleWheels.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TyreModel.h"
#include "platform/vehicle/VehicleSettings.h"

namespace tf {

// A null rigidbody means the ground is treated as standing still and receives no reaction force.
struct VehicleWheels::GroundHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0, 1, 0};
  float distance = 0;
  Rigidbody* rigidbody = nullptr;
  Surface surface = Surface::Dirt;
};

namespace {

// A wheel spinning freely in the air slows down per step by this factor.
constexpr float kAirSpinDecay = 0.98f;
// rad/s added per unit of wheelspin, so a spinning tyre looks it.
constexpr float kWheelspinSpin = 20.0f;

Surface SurfaceOf(const Collider* collider) {
  const auto& material = collider ? collider->material() : nullptr;
  return material ? SurfaceFromName(material->name) : Surface::Dirt;
}

}  // namespace

void VehicleWheels::AddWheel(const WheelLayout& layout) { wheels_.push_back(Wheel{layout, layout.visual, {}, {}}); }

// The default command also puts sideGripScale back to 1, so a handbrake slide does not linger.
void VehicleWheels::ReleaseCommands() {
  for (Wheel& w : wheels_) w.command = {};
}

int VehicleWheels::groundedCount() const {
  return static_cast<int>(
      std::count_if(wheels_.begin(), wheels_.end(), [](const Wheel& w) { return w.state.grounded; }));
}

float VehicleWheels::groundGrip() const {
  float sum = 0;
  int grounded = 0;
  for (const Wheel& w : wheels_) {
    if (!w.state.grounded) continue;
    sum += PropertiesOf(w.state.surface).grip;
    ++grounded;
  }
  return grounded > 0 ? sum / static_cast<float>(grounded) : 0.0f;
}

float VehicleWheels::skidIntensity(int index) const {
  const WheelState& s = state(index);
  if (VehicleSettings::Get().noSkidmarks || !s.grounded) return 0;
  return s.skid;
}

float VehicleWheels::dustIntensity(int index) const {
  const WheelState& s = state(index);
  if (VehicleSettings::Get().noParticleEffects || !s.grounded) return 0;
  // Speed alone gives full dust at 20 m/s in either direction; 10 m/s with a skid of 0.2 gives 0.7
  // before the surface's factor.
  float motion = std::clamp(std::fabs(s.forwardSpeed) / 20.0f + s.skid, 0.0f, 1.0f);
  return PropertiesOf(s.surface).dust * motion;
}

void VehicleWheels::Awake() { body_ = GetComponent<Rigidbody>(); }

void VehicleWheels::FixedUpdate() {
  if (!body_ || body_->isKinematic()) return;
  float dt = Time::fixedDeltaTime();
  for (Wheel& w : wheels_) StepWheel(w, dt);
  // Runs after the loop because it compares compressions that must all come from this step.
  ApplyAntiRoll();
}

bool VehicleWheels::CastToGround(const glm::vec3& origin, const glm::vec3& down, float length, GroundHit& hit) const {
  RaycastHit h;
  if (!Physics::Raycast(origin, down, h, length, Physics::AllLayers, false, body_.get())) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.rigidbody = h.rigidbody;
  hit.surface = SurfaceOf(h.collider);
  return true;
}

void VehicleWheels::StepWheel(Wheel& w, float dt) {
  Rigidbody& body = *body_;
  const Transform& t = transform();
  WheelState& s = w.state;
  glm::vec3 up = t.up();
  glm::vec3 mount = t.TransformPoint(w.layout.mount);
  float rayLength = tuning.suspensionTravel + tuning.wheelRadius;

  GroundHit hit;
  if (!CastToGround(mount, -up, rayLength, hit)) {
    // Resets everything but spin and surface, so compression drops to 0: the visual hangs at full
    // droop and the anti-roll step sees an unloaded wheel.
    s = WheelState{.spinSpeed = s.spinSpeed * kAirSpinDecay, .spinAngle = s.spinAngle, .surface = s.surface};
    s.spinAngle = std::fmod(s.spinAngle + glm::degrees(s.spinSpeed * dt), 360.0f);
    return;
  }

  glm::vec3 contactVelocity = body.GetPointVelocity(hit.point);
  // Slip and damping are measured relative to whatever the wheel stands on, so riding on a moving
  // body does not count as sliding.
  if (hit.rigidbody) contactVelocity -= hit.rigidbody->GetPointVelocity(hit.point);
  s.grounded = true;
  s.surface = hit.surface;
  s.contactPoint = hit.point;
  s.contactNormal = hit.normal;
  // With 0.55 m travel and a 0.52 m radius the ray is 1.07 m; a hit at 0.87 m means 0.20 m of
  // compression. Hits closer than the radius stay at full travel.
  s.compression = std::clamp(rayLength - hit.distance, 0.0f, tuning.suspensionTravel);
  // The minus makes the speed positive while the mount closes on the ground, that is, while the
  // spring is being compressed.
  s.suspensionForce = SuspensionForce(tuning, s.compression, -glm::dot(contactVelocity, up));

  glm::vec3 heading = glm::angleAxis(glm::radians(w.command.steerAngle), up) * t.forward();
  // Lays the steered heading flat on the ground plane. Almost nothing is left when the heading
  // runs along the normal, and normalizing that would fail, hence the fallback.
  glm::vec3 forward = heading - hit.normal * glm::dot(heading, hit.normal);
  forward = glm::dot(forward, forward) > 1e-6f ? glm::normalize(forward) : t.forward();
  glm::vec3 side = glm::normalize(glm::cross(hit.normal, forward));

  const SurfaceProperties& ground = PropertiesOf(hit.surface);
  TyreInput in;
  in.load = s.suspensionForce;
  in.forwardSpeed = glm::dot(contactVelocity, forward);
  in.sideSpeed = glm::dot(contactVelocity, side);
  in.driveForce = w.command.driveForce;
  // Rolling resistance acts as a small brake that grows with load, so a coasting truck slows down.
  in.brakeForce = w.command.brakeForce + ground.rollingResistance * s.suspensionForce;
  in.grip = tuning.tyreGrip * ground.grip;
  in.sideGripScale = w.command.sideGripScale;
  // An equal split whatever the load: 2600 kg on four wheels gives 650 kg each.
  in.massShare = body.mass() / static_cast<float>(wheels_.size());
  in.dt = dt;
  TyreForces f = SolveTyre(tuning, in);
  s.forwardSpeed = in.forwardSpeed;
  s.sideSlip = f.sideSlip;
  s.wheelspin = f.wheelspin;
  s.skid = f.skid;

  glm::vec3 springForce = up * s.suspensionForce;
  glm::vec3 tyreForce = forward * f.forward + side * f.side;
  // Tyre forces act at the contact patch, so cornering and braking roll and
  // pitch the body the way a tall truck does.
  body.AddForceAtPosition(springForce + tyreForce, hit.point);
  // The equal and opposite reaction pushes a movable body the truck stands on.
  if (hit.rigidbody && !hit.rigidbody->isKinematic())
    hit.rigidbody->AddForceAtPosition(-(springForce + tyreForce), hit.point);

  s.spinSpeed = in.forwardSpeed / tuning.wheelRadius;
  // The solver's wheelspin covers both spinning and locking, so the larger commanded force tells
  // them apart. Rolling resistance is left out and cannot lock a wheel.
  bool locked = w.command.brakeForce > std::fabs(w.command.driveForce);
  if (f.wheelspin > 0)
    s.spinSpeed = locked
                      ? 0.0f
                      : s.spinSpeed + std::copysign(std::min(f.wheelspin, 1.0f) * kWheelspinSpin, w.command.driveForce);
  // Wrapping keeps the angle small, so it does not lose float precision over a long drive.
  s.spinAngle = std::fmod(s.spinAngle + glm::degrees(s.spinSpeed * dt), 360.0f);
}

void VehicleWheels::ApplyAntiRoll() {
  if (tuning.antiRollRate <= 0) return;
  glm::vec3 up = transform().up();
  for (Wheel& left : wheels_) {
    if (!left.layout.left) continue;
    for (Wheel& right : wheels_) {
      if (right.layout.left || right.layout.front != left.layout.front) continue;
      // Compressions of 0.30 m left and 0.20 m right at 14000 N/m give 1400 N, up on the left and
      // down on the right, which resists the lean. An airborne wheel counts as 0 but gets no
      // force.
      float force = (left.state.compression - right.state.compression) * tuning.antiRollRate;
      if (left.state.grounded) body_->AddForceAtPosition(up * force, left.state.contactPoint);
      if (right.state.grounded) body_->AddForceAtPosition(-up * force, right.state.contactPoint);
    }
  }
}

void VehicleWheels::LateUpdate() {
  for (const Wheel& w : wheels_) PlaceVisual(w);
}

void VehicleWheels::PlaceVisual(const Wheel& w) const {
  if (!w.visual) return;
  Transform& visual = w.visual->transform();
  float hang = tuning.suspensionTravel - w.state.compression;
  visual.SetLocalPosition(w.layout.mount - glm::vec3(0, hang, 0));
  // Spin is applied first, about the wheel's own axle, and steering then turns the spinning wheel;
  // the other order would make a steered wheel wobble.
  visual.SetLocalRotation(glm::angleAxis(glm::radians(w.command.steerAngle), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(w.state.spinAngle), glm::vec3(1, 0, 0)));
}

}  // namespace tf
