#include "CentreLine.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"
#include "content/Route.h"
#include "content/RouteMeasures.h"

namespace tf::levelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kControlSpacing = 40;  // m between control points

struct Wave {
  double amplitude, wavelength, phase;
};

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Heading waves scaled so that the sharpest possible bend has the design
// radius: one long sweep that changes the course's overall direction, and
// three shorter waves for the bends.
std::vector<Wave> HeadingWaves(Rng& rng, double twist) {
  std::vector<Wave> waves{{rng.Range(0.6, 1.4), rng.Range(1400, 2600), rng.Range(0, 2 * kPi)}};
  for (int i = 0; i < 3; ++i)
    waves.push_back(
        {rng.Range(0.4, 1.0), rng.Range(Lerp(520, 260, twist), Lerp(900, 420, twist)), rng.Range(0, 2 * kPi)});
  double curvature = 0;
  for (const Wave& w : waves) curvature += w.amplitude * 2 * kPi / w.wavelength;
  const double wanted = 1.0 / Lerp(150, 40, twist);
  // The sweep keeps its amplitude; only the bends are scaled to the design.
  const double sweep = waves[0].amplitude * 2 * kPi / waves[0].wavelength;
  const double bendScale = std::max(0.0, wanted - sweep) / (curvature - sweep);
  for (size_t i = 1; i < waves.size(); ++i) waves[i].amplitude *= bendScale;
  return waves;
}

std::vector<ControlPoint> OpenShape(Rng& rng, const ShapeRequest& req) {
  const std::vector<Wave> waves = HeadingWaves(rng, req.twist);
  // Bends come in bunches, with calmer stretches between them.
  const Wave bunching{1, rng.Range(700, 1200), rng.Range(0, 2 * kPi)};
  std::vector<ControlPoint> points{{0, 0, 0}};
  double x = 0, z = 0;
  const double ds = 2;
  for (double s = ds; s <= req.length + 1e-6; s += ds) {
    const double envelope = 0.6 + 0.4 * std::sin(2 * kPi * s / bunching.wavelength + bunching.phase);
    double heading = waves[0].amplitude * std::sin(2 * kPi * s / waves[0].wavelength + waves[0].phase);
    for (size_t i = 1; i < waves.size(); ++i)
      heading += envelope * waves[i].amplitude * std::sin(2 * kPi * s / waves[i].wavelength + waves[i].phase);
    x += std::sin(heading) * ds;
    z += std::cos(heading) * ds;
    if (std::fmod(s, kControlSpacing) < ds / 2) points.push_back({x, z, 0});
  }
  return points;
}

struct Loop {
  double stretch;
  std::vector<Wave> harmonics;  // amplitude, harmonic number (as wavelength), phase
};

std::vector<ControlPoint> LoopPoints(const Loop& loop, double amplitudeScale, double length) {
  // A star-shaped loop (radius a positive function of angle) never crosses itself.
  auto unit = [&](double theta) {
    double r = 1;
    for (const Wave& h : loop.harmonics) r += amplitudeScale * h.amplitude * std::cos(h.wavelength * theta + h.phase);
    return glm::dvec2(r * std::sin(theta) * loop.stretch, r * std::cos(theta));
  };
  double perimeter = 0;
  const int fine = 2000;
  for (int i = 0; i < fine; ++i) perimeter += glm::length(unit(2 * kPi * (i + 1) / fine) - unit(2 * kPi * i / fine));
  const double scale = length / perimeter;
  const int count = std::max(8, static_cast<int>(std::lround(length / kControlSpacing)));
  std::vector<ControlPoint> points;
  // Start at the bottom of the loop.
  for (int i = 0; i < count; ++i) {
    const glm::dvec2 p = unit(kPi + 2 * kPi * i / count) * scale;
    points.push_back({p.x, p.y, 0});
  }
  return points;
}

std::vector<ControlPoint> ClosedShape(Rng& rng, const ShapeRequest& req) {
  Loop loop{rng.Range(0.6, 1.0), {}};
  const int highest = 3 + static_cast<int>(std::lround(3 * req.twist));
  double sum = 0;
  for (int k = 2; k <= highest; ++k) {
    loop.harmonics.push_back({rng.Range(0.3, 1.0) / k, static_cast<double>(k), rng.Range(0, 2 * kPi)});
    sum += loop.harmonics.back().amplitude;
  }
  // Keep the radius well above zero, then find the amplitude that gives the
  // design's tightest bend.
  const double maxScale = 0.6 / sum;
  // Small loops are round already; ask for bends well inside their mean radius.
  const double wantedRadius = std::min(Lerp(120, 38, req.twist), 0.6 * req.length / (2 * kPi));
  double lo = 0, hi = maxScale;
  for (int i = 0; i < 14; ++i) {
    const double mid = (lo + hi) / 2;
    const Route route(LoopPoints(loop, mid, req.length), true);
    (TightestTurn(route).value > wantedRadius ? lo : hi) = mid;
  }
  return LoopPoints(loop, lo, req.length);
}

void LayElevation(Rng& rng, const ShapeRequest& req, std::vector<ControlPoint>& points) {
  const Route flat(points, req.closed);
  const double length = flat.length();
  std::vector<Wave> waves;
  for (int i = 0; i < 3; ++i) {
    // Closed loops need whole waves per lap so the road meets itself.
    const double wavelength = req.closed ? length / rng.Int(1 + i, 2 + 2 * i) : rng.Range(260, 900);
    waves.push_back({rng.Range(0.3, 1.0), wavelength, rng.Range(0, 2 * kPi)});
  }
  auto height = [&](double s) {
    double h = 0;
    for (const Wave& w : waves) h += w.amplitude * std::sin(2 * kPi * s / w.wavelength + w.phase);
    return h;
  };
  double peak = 1e-9, steepest = 1e-9;
  for (double s = 0; s < length; s += 2) {
    peak = std::max(peak, std::abs(height(s) - height(0)));
    steepest = std::max(steepest, std::abs(height(s + 10) - height(s)) / 10);
  }
  const double scale = std::min(req.hillHeight / peak, req.maxGrade / steepest);
  // Match each control point to its distance along the curve.
  size_t sample = 0;
  const auto& samples = flat.samples();
  for (ControlPoint& p : points) {
    double best = 1e18;
    for (size_t i = sample; i < samples.size(); ++i) {
      const double d = std::hypot(samples[i].position.x - p.x, samples[i].position.z - p.z);
      if (d < best) {
        best = d;
        sample = i;
      }
      if (d > best + kControlSpacing) break;
    }
    p.elevation = (height(samples[sample].distance) - height(0)) * scale;
  }
}

}  // namespace

std::vector<ControlPoint> ShapeCentreLine(const ShapeRequest& req) {
  Rng rng(req.seed);
  std::vector<ControlPoint> points = req.closed ? ClosedShape(rng, req) : OpenShape(rng, req);
  LayElevation(rng, req, points);
  // Centimetres are plenty, and keep the files short.
  for (ControlPoint& p : points) {
    p.x = std::round(p.x * 100) / 100;
    p.z = std::round(p.z * 100) / 100;
    p.elevation = std::round(p.elevation * 100) / 100;
  }
  return points;
}

}  // namespace tf::levelgen
