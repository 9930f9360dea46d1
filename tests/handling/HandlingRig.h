// Drives one truck on flat ground through scripted steering, the way a player
// on the keyboard would (full steps of the steering input), and measures how
// it answers: the time from a steering step to 63 % of the yaw rate it
// settles at (or peaks at, where the next step comes first), the overshoot
// of the yaw rate past where it settles, and the lateral acceleration.
// Manoeuvres: a step steer at 60 km/h, the same with half a stick (an
// analogue gamepad, wheel or tilt), a slalom (1 s left, 1 s right), a lane
// change (left, right, straight) at 70 km/h and a hairpin (full lock for
// half a turn) at 35 km/h.
#pragma once

#include <string>
#include <vector>

#include "scenes/TruckTemplates.h"

namespace tf::handling {

struct Response {
  float delay63 = 0;    // s, the slowest of the manoeuvre's steps
  float overshoot = 0;  // fraction of the settled yaw rate, the largest
  float lateralG = 0;   // peak, in g
};

struct Report {
  Response step, halfStick, slalom, laneChange, hairpin;
  float hairpinSeconds = 0;     // s to turn the heading through 180 degrees
  float laneChangeHeading = 0;  // degrees the heading is off 2 s after the lane change
};

// The truck is built from `recipe` in a fresh world of its own, on ground of
// the surface named (a PhysicsMaterial name: "dirt", "snow", "road", ...).
Report Measure(const Template& recipe, const char* surface = "dirt");

// The race line-up from `dataDir`/vehicles.json, with the trucks' names.
struct LineUp {
  std::vector<std::string> names;
  TruckTemplates templates;
};
LineUp LoadLineUp(const std::string& dataDir);

}  // namespace tf::handling
