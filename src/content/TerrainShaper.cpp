/*
 * Makes the height grid around a route and reads heights back from it. ShapeTerrain sizes the grid
 * from the route's extent, spreads the road's height to the grid points near it, then mixes that
 * height with seeded hills by distance from the road. HeightAt interpolates in the finished grid.
 * The same track, route and seed give the same ground.
 */
#include "content/TerrainShaper.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr double kMargin = 140;  // m of ground beyond the route's extent
constexpr int kMaxCells = 400;   // per side; large tracks get coarser cells

// The slope is 0 at both ends, so the blend meets the road bed and the hills without a crease.
// Clamping lets callers pass values far outside 0 to 1.
double Smoothstep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Rolling hills in [-1, 1] from a few crossing waves.
struct Hills {
  explicit Hills(unsigned seed) {
    unsigned s = seed * 2654435761u + 1u;
    auto next = [&] {
      s = s * 1664525u + 1013904223u;
      return (s >> 8) / 16777216.0;
    };
    // The waves draw from one number sequence, so changing the order or count of the next() calls
    // changes the hills of every seed.
    for (Wave& w : waves) {
      const double angle = next() * 6.2831853;
      const double wavelength = 120 + next() * 380;
      w = {std::cos(angle) * 6.2831853 / wavelength, std::sin(angle) * 6.2831853 / wavelength, next() * 6.2831853,
           0.4 + next() * 0.6};
    }
    for (const Wave& w : waves) total += w.amplitude;
  }
  double operator()(double x, double z) const {
    double h = 0;
    for (const Wave& w : waves) h += w.amplitude * std::sin(w.kx * x + w.kz * z + w.phase);
    // The sines together cannot exceed the summed amplitudes, which keeps the result in [-1, 1].
    return h / total;
  }

  struct Wave {
    double kx, kz, phase, amplitude;
  };
  Wave waves[5];
  double total = 0;
};

}  // namespace

float TerrainGrid::HeightAt(double x, double z) const {
  if (columns < 2 || rows < 2) return 0;
  const double fx = std::clamp((x - origin.x) / cell, 0.0, columns - 1.0);
  const double fz = std::clamp((z - origin.y) / cell, 0.0, rows - 1.0);
  // The cap keeps c + 1 and r + 1 inside the grid: with 10 columns the far edge has fx 9, which
  // becomes c 8 and u 1.
  const int c = std::min(static_cast<int>(fx), columns - 2), r = std::min(static_cast<int>(fz), rows - 2);
  const double u = fx - c, v = fz - r;
  const double a = At(c, r) * (1 - u) + At(c + 1, r) * u;
  const double b = At(c, r + 1) * (1 - u) + At(c + 1, r + 1) * u;
  return static_cast<float>(a * (1 - v) + b * v);
}

TerrainGrid ShapeTerrain(const Track& track, const Route& route, unsigned seed) {
  TerrainGrid grid;
  if (route.empty()) return grid;
  glm::dvec2 lo(1e18), hi(-1e18);
  double meanElevation = 0;
  for (const Route::Sample& s : route.samples()) {
    lo = glm::min(lo, glm::dvec2(s.position.x, s.position.z));
    hi = glm::max(hi, glm::dvec2(s.position.x, s.position.z));
    meanElevation += s.position.y;
  }
  meanElevation /= static_cast<double>(route.samples().size());
  lo -= kMargin;
  hi += kMargin;
  const glm::dvec2 extent = hi - lo;
  // An extent of 2000 m gives 5 m cells; up to 1600 m the cells stay at 4 m.
  grid.cell = std::max(4.0, std::max(extent.x, extent.y) / kMaxCells);
  grid.origin = lo;
  grid.columns = static_cast<int>(std::ceil(extent.x / grid.cell)) + 1;
  grid.rows = static_cast<int>(std::ceil(extent.y / grid.cell)) + 1;

  // Nearest road distance and road height for every grid point near the road,
  // splatted outwards from the route.
  const double flat = track.width / 2;
  // Higher hills get a longer slope down to the road: a shoulder of 3 and a relief of 6 give 45 m.
  const double blend = track.shoulder + 30 + 2 * track.relief;
  const double reach = flat + blend;
  const size_t count = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
  // Points the road never reaches keep 1e18, so their t clamps to 1 and they become pure hills.
  std::vector<double> nearest(count, 1e18), roadHeight(count, meanElevation);
  const int span = static_cast<int>(std::ceil(reach / grid.cell));
  // Half-cell steps put a sample within a quarter cell, along the route, of the true nearest
  // point.
  for (double d = 0; d <= route.length(); d += grid.cell / 2) {
    const glm::dvec3 p = route.PointAt(d);
    const int c0 = static_cast<int>(std::lround((p.x - lo.x) / grid.cell));
    const int r0 = static_cast<int>(std::lround((p.z - lo.y) / grid.cell));
    for (int r = std::max(0, r0 - span); r <= std::min(grid.rows - 1, r0 + span); ++r)
      for (int c = std::max(0, c0 - span); c <= std::min(grid.columns - 1, c0 + span); ++c) {
        const size_t i = static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c);
        const double dist = std::hypot(lo.x + c * grid.cell - p.x, lo.y + r * grid.cell - p.z);
        // Where two stretches of road come near each other, the closer one sets the height.
        if (dist < nearest[i]) {
          nearest[i] = dist;
          roadHeight[i] = p.y;
        }
      }
  }

  const Hills hills(seed);
  grid.heights.resize(count);
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const size_t i = static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c);
      const double x = lo.x + c * grid.cell, z = lo.y + r * grid.cell;
      // Hills rise away from the road more than they dip, so the road runs in a valley.
      const double natural = meanElevation + track.relief * (0.35 + 0.65 * hills(x, z));
      // Up to the road's edge t is 0 and the ground follows the road; from flat + blend outwards
      // it is all hills. With relief 6 those run from 1.8 m below the mean road height to 6 m
      // above it.
      const double t = Smoothstep((nearest[i] - flat) / blend);
      grid.heights[i] = static_cast<float>((roadHeight[i] - kGroundBelowRoad) * (1 - t) + natural * t);
    }
  return grid;
}

}  // namespace tf
