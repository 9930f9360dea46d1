// The ground around a track as a height grid: rolling hills of the level's
// relief far from the road, flattened to just under the road surface across the
// road and its shoulders, and blended smoothly in between so a truck that
// leaves the road can drive back onto it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "content/LevelContent.h"
#include "content/Route.h"

namespace tf {

struct TerrainGrid {
  glm::dvec2 origin{0};  // world x, z of the grid's first corner
  int columns = 0, rows = 0;
  double cell = 4;             // m between grid points
  std::vector<float> heights;  // row-major, rows along +Z, columns along +X

  float At(int column, int row) const { return heights[static_cast<size_t>(row * columns + column)]; }
  // Bilinear height under a world point, clamped to the grid.
  float HeightAt(double x, double z) const;
};

// How far below the road surface the ground under the road lies, so the road
// mesh is never hidden by it.
constexpr float kGroundBelowRoad = 0.15f;

TerrainGrid ShapeTerrain(const Track& track, const Route& route, unsigned seed);

}  // namespace tf
