// Shapes a level's centre line: an open point-to-point road whose heading
// sweeps in smooth waves, or a closed loop around a wobbly oval, then lays an
// elevation profile on it. Twist sets how tight the turns get; the grade cap
// keeps hills drivable for a heavy truck.
#pragma once

#include <cstdint>
#include <vector>

#include "content/LevelContent.h"

namespace tf::levelgen {

struct ShapeRequest {
  bool closed = false;
  double length = 1500;    // m, wanted route length (the result is close to it)
  double twist = 0.5;      // 0 gentle sweeps .. 1 tight, frequent turns
  double hillHeight = 8;   // m, amplitude of the road's rise and fall
  double maxGrade = 0.08;  // rise over run the profile may reach
  uint64_t seed = 1;
};

std::vector<ControlPoint> ShapeCentreLine(const ShapeRequest& request);

}  // namespace tf::levelgen
