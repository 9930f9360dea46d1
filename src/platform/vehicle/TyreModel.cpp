#include "platform/vehicle/TyreModel.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// Below this speed the slip angle is meaningless; side slip is measured
// against it instead so a parked truck does not jitter.
constexpr float kSlipReferenceSpeed = 4.0f;

// Grip over normalised side slip: linear to the peak, then easing down to the
// sliding grip by three times the peak slip.
float SideGripCurve(float normalisedSlip, float slidingGrip) {
  float x = std::fabs(normalisedSlip);
  if (x <= 1.0f) return x;
  return 1.0f - (1.0f - slidingGrip) * std::min((x - 1.0f) / 2.0f, 1.0f);
}

// The force that stops `speed` within one step, but no more than `limit`.
float StoppingForce(float speed, float massShare, float dt, float limit) {
  return std::clamp(-speed * massShare / dt, -limit, limit);
}

}  // namespace

float SuspensionForce(const ChassisTuning& t, float compression, float compressionSpeed) {
  float force = t.springRate * compression + t.damperRate * compressionSpeed;
  float bumpStart = t.suspensionTravel * 0.88f;
  if (compression > bumpStart) force += t.bumpStopRate * (compression - bumpStart);
  return std::max(force, 0.0f);
}

TyreForces SolveTyre(const ChassisTuning& t, const TyreInput& in) {
  TyreForces out;
  float available = std::max(in.grip * in.load, 0.0f);
  if (available <= 0.0f || in.massShare <= 0.0f || in.dt <= 0.0f) return out;

  float slip = in.sideSpeed / std::max(std::fabs(in.forwardSpeed), kSlipReferenceSpeed);
  out.sideSlip = std::fabs(slip) / t.peakSlip;
  float sideLimit = available * in.sideGripScale;
  float side = -std::copysign(sideLimit * SideGripCurve(slip / t.peakSlip, t.slidingGrip), slip);
  // Never push the contact past standing still sideways within one step.
  float sideStop = std::fabs(in.sideSpeed) * in.massShare / in.dt;
  side = std::clamp(side, -sideStop, sideStop);

  float forward = in.driveForce + StoppingForce(in.forwardSpeed, in.massShare, in.dt, in.brakeForce);
  out.wheelspin = std::max(std::fabs(forward) / available - 1.0f, 0.0f);

  float demanded = std::hypot(forward, side);
  if (demanded > available) {
    float scale = available / demanded;
    forward *= scale;
    side *= scale;
  }
  out.forward = forward;
  out.side = side;
  float sideScrub = std::clamp((out.sideSlip - 1.0f) / 2.0f, 0.0f, 1.0f);
  out.skid = std::clamp(std::max(sideScrub, out.wheelspin), 0.0f, 1.0f);
  return out;
}

}  // namespace tf
