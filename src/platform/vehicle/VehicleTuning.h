// Every tunable of a truck, with its unit and typical values. Defaults are a
// heavy four-wheel-drive off-road truck; data/vehicles.json overrides them per
// vehicle. Validate() names the first bad field so a loader can report it with
// the file it came from.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace tf {

// Wheels, springs and tyres (VehicleWheels).
struct ChassisTuning {
  float wheelRadius = 0.52f;        // m; 0.4 (pickup) .. 0.7 (monster truck)
  float suspensionTravel = 0.55f;   // m from full droop to bump stop; 0.3 road .. 0.7 trophy truck
  float springRate = 30000;         // N/m per wheel; sag ~ mass*g/4/springRate, aim for ~35% of travel
  float damperRate = 3800;          // N·s/m per wheel; ~0.35 of critical (2*sqrt(k*m/4))
  float bumpStopRate = 160000;      // N/m over the last 12% of travel, so landings do not bottom out
  float antiRollRate = 14000;       // N/m of left-right compression difference per axle; 0 = none
  float tyreGrip = 1.05f;           // peak friction coefficient on road; 0.8 worn .. 1.2 sticky
  float peakSlip = 0.14f;           // lateral slip (tan of slip angle) where grip peaks; 0.08 .. 0.2
  float slidingGrip = 0.8f;         // fraction of peak grip left once fully sliding; 0.6 .. 0.95
  float handbrakeRearGrip = 0.45f;  // fraction of rear side grip with the handbrake on
};

// Engine, brakes and steering (VehicleController).
struct DriveTuning {
  // Starting values of VehicleController::engineTorque and ::maxspeed, which
  // the game's speed tiers and nitro then change.
  float engineTorque = 1600;       // N·m at the crank; 1000 sluggish .. 2600 quick (0-60 km/h ~7.8 .. 2.7 s)
  float maxspeed = 120;            // km/h, hard cap of the drive; 60 slow truck .. 180 fast
  float driveRatio = 3.4f;         // overall gear reduction crank -> wheels
  float frontTorqueShare = 0.45f;  // 4WD split; 0 = rear drive, 1 = front drive
  float torqueFadeStart = 0.85f;   // fraction of maxspeed where drive starts fading to 0 at the cap
  float reverseMaxSpeed = 25;      // km/h
  float brakeForce = 26000;        // N for all wheels at full brake (~1 g for a 2.5 t truck)
  float frontBrakeShare = 0.6f;
  float handbrakeForce = 14000;    // N on the rear wheels
  float maxSteerAngle = 34;        // degrees at low speed
  float highSpeedSteerAngle = 11;  // degrees at steerFadeSpeed and above
  float steerFadeSpeed = 110;      // km/h
  float steerRate = 3.5f;          // full-lock fractions per second the wheels can turn
  float aeroDrag = 1.9f;           // N/(m/s)^2; 0.5*rho*Cd*A, ~1.5 .. 2.5 for a truck
  float pushAcceleration = 14;     // m/s^2 cap for a raised current speed (nitro shove)
  float uprightAssist = 5;         // rad/s^2 rolling a slow, upside-down truck back over; 0 = off
  float idleRpm = 900;
  float maxRpm = 4200;
  int gears = 5;  // virtual gears, only for engine rpm and sound
};

struct VehicleTuning {
  float mass = 2600;                       // kg; 1800 pickup .. 4000 heavy truck
  glm::vec3 centerOfMass{0, 0.25f, 0.1f};  // m, local; low keeps it upright at speed
  glm::vec3 bodySize{2.1f, 1.1f, 4.6f};    // m, collision box
  float bodyBottom = 0.55f;                // m, local height of the box's underside
  float wheelbase = 3.1f;                  // m between axles
  float trackWidth = 1.95f;                // m between left and right wheels
  float mountHeight = 0.5f;                // m, local height where the springs attach
  float cameraDistance = 7;                // m behind, for the chase camera
  float cameraHeight = 2.6f;               // m above
  ChassisTuning chassis;
  DriveTuning drive;

  // "" when every value is usable, else "field: reason (value)".
  std::string Validate() const;
};

}  // namespace tf
