// The maths of one raycast wheel, kept free of the physics engine so it can be
// tested on its own: the spring-damper force of the suspension and the tyre's
// contact forces from slip, limited by a friction circle. Forces are solved for
// a fixed step so that braking and side grip settle a wheel instead of making
// it oscillate at low speed.
#pragma once

#include "platform/vehicle/VehicleTuning.h"

namespace tf {

// N pushing the body up along the suspension; never pulls. compression is
// metres from full droop (0) to the bump stop (suspensionTravel); speed is
// m/s, positive while compressing.
float SuspensionForce(const ChassisTuning& tuning, float compression, float compressionSpeed);

struct TyreInput {
  float load = 0;           // N, the suspension force pressing the tyre down
  float forwardSpeed = 0;   // m/s of the contact point along the wheel's heading
  float sideSpeed = 0;      // m/s across it, + to the right
  float driveForce = 0;     // N the engine asks for, + forward
  float brakeForce = 0;     // N available to stop the wheel rolling (>= 0)
  float grip = 1;           // friction coefficient: tyre grip x surface grip
  float sideGripScale = 1;  // handbrake on the rear wheels lowers it
  float massShare = 0;      // kg of the body this wheel carries
  float dt = 0.02f;         // s
};

struct TyreForces {
  float forward = 0;    // N along the heading
  float side = 0;       // N across it, + to the right
  float sideSlip = 0;   // slip / peakSlip: > 1 means the tyre slides sideways
  float wheelspin = 0;  // demanded / available longitudinal force beyond 1 (spin or lock), 0 ..
  float skid = 0;       // 0..1, how hard the tyre scrubs (skid marks, tyre squeal)
};

TyreForces SolveTyre(const ChassisTuning& tuning, const TyreInput& in);

}  // namespace tf
