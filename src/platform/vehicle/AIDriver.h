// A computer driver that follows a WaypointContainer from a given first
// waypoint. It steers at a point a speed-dependent distance ahead on the
// route and slows for the bends and the end of an open route it sees coming
// (sooner on slippery ground); it eases off when the front tyres wash out,
// swings out to pass a truck in front or round a wall its probes see, backs
// out and re-aims when it is stuck, and rights the truck after a roll; as a
// last resort it is put back on the route a little further on. Its pace comes
// only from the truck's engineTorque and maxspeed: it never looks at where
// the others are in the race. Enabled on the player's truck it takes over as
// the autopilot.
#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/vehicle/VehicleDriver.h"

namespace tf {

class WaypointContainer;

class AIDriver : public VehicleDriver {
 public:
  float lookAheadMin = 9;       // m
  float lookAheadTime = 0.55f;  // s of travel added to the look-ahead
  float waypointRadius = 7;     // m; a waypoint counts as reached within it
  float corneringGrip = 0.6f;   // g of side force it plans bends with on dirt
  float brakingDecel = 5;       // m/s² it plans to brake with on dirt
  float overtakeOffset = 3.5f;  // m beside the route while passing
  float awarenessRange = 24;    // m ahead it watches for trucks
  float stuckTime = 1.5f;       // s pinned before backing out
  float reverseTime = 2.4f;     // s of backing out
  float rolledTime = 2;         // s on its side or roof before it rights itself
  int backOutsBeforeReset = 2;  // failed back-outs before it is put back on the route
  float detourTime = 3;         // s it keeps beside the route after backing out
  // A careful driver: a speed it never goes above (km/h), and a route it
  // trusts to be clear of walls, so its probes do not swerve it off the line.
  float topSpeed = std::numeric_limits<float>::infinity();
  bool watchForWalls = true;

  // Follows `route` heading first for waypoint `firstWaypoint`.
  void SetRoute(WaypointContainer* route, int firstWaypoint);
  // Follows `route` from the nearest waypoint that is not behind the truck
  // (the autopilot joining mid-race).
  void JoinRoute(WaypointContainer* route);
  WaypointContainer* route() const { return route_.get(); }
  int currentWaypoint() const { return waypoint_; }
  int waypointsPassed() const { return passed_; }
  // Closed routes: full rounds back to the first waypoint.
  int lapsCompleted() const;
  // Open routes: the last waypoint was reached; the truck stops there.
  bool finished() const { return finished_; }
  // Seconds of control since the last waypoint was reached: how long it has
  // made no progress.
  float secondsSinceProgress() const { return sinceProgress_; }

  VehicleControls Drive(VehicleController& vehicle) override;

 private:
  enum class Mode { Driving, Reversing };

  void Advance(const glm::vec3& position);
  glm::vec3 PointAhead(const glm::vec3& position, float distance) const;
  // m/s it can go now and still make the bends ahead; gripScale: surface against dirt.
  float SafeSpeed(const glm::vec3& position, float speed, float gripScale) const;
  float BendSpeed(int waypoint, const glm::vec3& before, float gripScale) const;
  static float SurfaceGripScale(const VehicleController& vehicle);
  float AvoidTraffic(const VehicleController& vehicle, float dt);
  // Metres free of walls from bumper height along the heading turned by yaw (rad, + right).
  float ClearDistance(const VehicleController& vehicle, float yaw, float range) const;
  void ChooseDetourSide(const VehicleController& vehicle, float range);
  // Starts a detour round a wall ahead; returns the speed (m/s) to take it at.
  float WatchForObstacles(const VehicleController& vehicle);
  VehicleControls DriveTowards(VehicleController& vehicle, float dt);
  void EaseOffWhenSliding(const VehicleController& vehicle, VehicleControls& c) const;
  VehicleControls BackOut(VehicleController& vehicle, float dt);
  bool RecoverIfRolled(VehicleController& vehicle, float dt);
  void PutBackOnRoute(VehicleController& vehicle);

  Ref<WaypointContainer> route_;
  int waypoint_ = 0;
  int firstWaypoint_ = 0;
  int passed_ = 0;
  bool finished_ = false;
  bool started_ = false;
  glm::vec3 segmentStart_{0.0f};
  Mode mode_ = Mode::Driving;
  float modeTimer_ = 0;
  float stuckTimer_ = 0;
  float sinceProgress_ = 0;
  float rolledTimer_ = 0;
  int backOutAttempts_ = 0;
  float reverseSteer_ = 0;
  float lateralOffset_ = 0;
  float detourTimer_ = 0;
  float detourSide_ = 1;
  float steerToTarget_ = 0;
};

}  // namespace tf
