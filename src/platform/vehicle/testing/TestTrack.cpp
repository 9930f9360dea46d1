/*
 * Builds a drivable test scene from plain formulas: one function gives the ground height, two
 * curves give the routes. BuildTestTrack samples the height function into a terrain collider, then
 * places waypoints, boxes and trigger volumes at heights from the same function, so they agree
 * with the ground. The curves work in 2D, where the second coordinate is world z. StartPose and
 * closedRouteLength read the finished routes afterwards, so they need a built track.
 */
#include "platform/vehicle/testing/TestTrack.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kLoopWaypoints = 40;
constexpr int kOpenWaypoints = 16;

// Deterministic, so every run builds the same track.
class Lcg {
 public:
  explicit Lcg(unsigned seed) : state_(seed * 2654435761u + 1) {}
  float Next() {  // 0..1
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly. The largest result is (2^24
    // - 1) / 2^24, so 1 is never reached.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_;
};

// The loop: an ellipse with a third harmonic, so its bends differ in radius.
glm::vec2 LoopPoint(float t) {
  // One lap is t from 0 to 1, and values beyond 1 wrap round because the curve is periodic. For
  // example, t = 0 gives (78, 0) and t = 0.25 gives (0, 48 - 12) = (0, 36).
  float a = 2 * kPi * t;
  return {78.0f * std::cos(a), 48.0f * std::sin(a) + 12.0f * std::sin(3 * a)};
}

glm::vec2 OpenPoint(float t) {
  // Runs from x = -60 at t = 0 to x = 60 at t = 1; the ends lie near z = 16.4 and z = -16.4.
  // Unlike the loop it does not wrap.
  float x = -60.0f + 120.0f * t;
  return {x, 18.0f * std::sin(x / 14.0f)};
}

GameObject* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, float yawDegrees) {
  GameObject* box = GameObject::Create(name);
  box->transform().SetPositionAndRotation(position, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

GameObject* MakeTrigger(const std::string& tag, const glm::vec3& position, const glm::vec3& size, float yawDegrees) {
  // The tag doubles as the object's name.
  GameObject* volume = MakeBox(tag, position, size, yawDegrees);
  volume->SetTag(tag);
  volume->GetComponent<BoxCollider>()->SetIsTrigger(true);
  return volume;
}

// Angle from +z towards +x, matching a turn about the y axis: (0, 1) gives 0 degrees and (1, 0)
// gives 90. The swapped atan2 arguments are therefore intended.
float YawAlong(const glm::vec2& direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

// Far enough from both routes that nothing scattered blocks a driver.
bool ClearOfRoutes(const glm::vec2& p) {
  // Samples both curves instead of solving for the nearest point. Neighbouring loop samples are
  // less than 3 m apart, small against the 12 m limit.
  for (int i = 0; i < 200; ++i) {
    float t = static_cast<float>(i) / 200.0f;
    if (glm::length(p - LoopPoint(t)) < 12 || glm::length(p - OpenPoint(t)) < 12) return false;
  }
  return true;
}

}  // namespace

float TestTrack::HeightAt(float x, float z) const {
  // Depends on the options as well as the point, so they must be set before the first call. The
  // hills repeat over roughly 200 m and the bumps over 8 m or so; with the default heights the
  // result stays within 1.32 m of zero.
  const TestTrackOptions& o = options;
  float hills = o.hillHeight * std::sin(x * 0.031f + 0.4f) * std::cos(z * 0.027f);
  float bumps = o.bumpHeight * std::sin(x * 0.83f) * std::sin(z * 0.71f + 1.3f);
  return hills + bumps;
}

void TestTrack::StartPose(const WaypointContainer& route, int slot, glm::vec3& position, glm::quat& rotation) const {
  // The route needs at least two waypoints, and the first two must differ in x or z: the direction
  // is flattened and then normalised, which has no meaning for a zero vector.
  glm::vec3 first = route.position(0);
  glm::vec3 direction = route.position(1) - first;
  direction.y = 0;
  direction = glm::normalize(direction);
  glm::vec3 right(direction.z, 0, -direction.x);
  // Slot 0 is 8 m back and 2.6 m to the left; slot 3 is in row 1, so 16 m back and 2.6 m to the
  // right.
  int row = slot / 2;
  float side = (slot % 2 == 0) ? -2.6f : 2.6f;
  glm::vec3 flat = first - direction * (8.0f + 8.0f * static_cast<float>(row)) + right * side;
  // The height is taken under the slot itself, since the ground there differs from that at the
  // waypoint.
  position = {flat.x, HeightAt(flat.x, flat.z) + 0.7f, flat.z};
  rotation = glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
}

float TestTrack::closedRouteLength() const {
  float length = 0;
  // Next wraps from the last waypoint to 0, so the closing leg is counted. The sum follows
  // straight legs between waypoints, including their height differences, not the smooth curve.
  for (int i = 0; i < closedRoute->count(); ++i)
    length += glm::length(closedRoute->position(closedRoute->Next(i)) - closedRoute->position(i));
  return length;
}

TestTrack BuildTestTrack(const TestTrackOptions& options) {
  TestTrack track;
  // HeightAt reads these options, so they go in before any height is asked for.
  track.options = options;
  Lcg random(options.seed);

  // There is one cell fewer than samples: 128 samples at 2 m span 254 m, and the origin of -127
  // centres the ground on the world origin.
  float extent = static_cast<float>(options.gridSize - 1) * options.cellSize;
  float origin = -extent * 0.5f;
  std::vector<float> heights(static_cast<size_t>(options.gridSize) * options.gridSize);
  for (int row = 0; row < options.gridSize; ++row)
    for (int column = 0; column < options.gridSize; ++column)
      heights[static_cast<size_t>(row) * options.gridSize + column] = track.HeightAt(origin + column * options.cellSize,
                                                                                     origin + row * options.cellSize);
  track.terrain = GameObject::Create("Terrain");
  track.terrain->SetTag("Ground");
  // Placed at the corner with the lowest x and z, where row 0 and column 0 were sampled. Its y
  // stays 0 because the samples already are world heights.
  track.terrain->transform().SetPosition({origin, 0, origin});
  auto* ground = track.terrain->AddComponent<TerrainCollider>();
  ground->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.8f, 0.8f, 0.0f, options.surface}));
  ground->SetHeights(options.gridSize, options.gridSize, options.cellSize, std::move(heights));

  auto addRoute = [&](const char* name, bool closed, int count, glm::vec2 (*shape)(float)) {
    auto* route = GameObject::Create(name)->AddComponent<WaypointContainer>();
    route->closed = closed;
    for (int i = 0; i < count; ++i) {
      // A closed route divides by the count, so its last waypoint (39/40) stops one step short of
      // the first instead of doubling it. An open route divides by count - 1, so its last (15/15)
      // lands on the end of the curve.
      glm::vec2 p = shape(static_cast<float>(i) / static_cast<float>(closed ? count : count - 1));
      route->AddWaypoint({p.x, track.HeightAt(p.x, p.y), p.y});
    }
    return route;
  };
  track.closedRoute = addRoute("ClosedRoute", true, kLoopWaypoints, LoopPoint);
  track.openRoute = addRoute("OpenRoute", false, kOpenWaypoints, OpenPoint);

  for (int i = 0; i < options.propsBesideRoute; ++i) {
    // The half step puts each box in the middle of its share of the lap: with 12 boxes the first
    // is at t = 0.5/12, about 0.042.
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(options.propsBesideRoute);
    glm::vec2 p = LoopPoint(t), along = LoopPoint(t + 0.005f) - p;
    // A quarter turn of the travel direction, scaled to 9 m. Even boxes stand outside the loop,
    // odd ones inside.
    glm::vec2 out = glm::normalize(glm::vec2(along.y, -along.x)) * ((i % 2 == 0) ? 9.0f : -9.0f);
    glm::vec2 at = p + out;
    track.props.push_back(MakeBox("Prop" + std::to_string(i), {at.x, track.HeightAt(at.x, at.y) + 0.9f, at.y},
                                  glm::vec3(2.0f), YawAlong(along)));
  }
  auto scatter = [&](int count, auto make) {
    // Draws points until enough are clear of the routes, with a budget of 50 tries per item in
    // total. Crowded ground can therefore yield fewer items than asked for. Both scatter calls
    // share one random stream, so changing the number of props also moves the triggers.
    for (int placed = 0, tries = 0; placed < count && tries < count * 50; ++tries) {
      glm::vec2 p(random.Range(origin + 4, -origin - 4), random.Range(origin + 4, -origin - 4));
      if (!ClearOfRoutes(p)) continue;
      // The index advances only on success, so names stay consecutive. Both kinds of box have a
      // square footprint, so a quarter turn covers every distinct yaw.
      make(placed++, glm::vec3(p.x, track.HeightAt(p.x, p.y), p.y), random.Range(0, 90));
    }
  };
  scatter(options.scatteredProps, [&](int i, glm::vec3 at, float yaw) {
    track.props.push_back(MakeBox("Scattered" + std::to_string(i), at + glm::vec3(0, 0.9f, 0), glm::vec3(1.8f), yaw));
  });
  scatter(options.scatteredTriggers, [&](int i, glm::vec3 at, float yaw) {
    track.triggers.push_back(MakeTrigger(i % 2 ? "PositionSystem" : "Water", at + glm::vec3(0, 1, 0), {6, 3, 6}, yaw));
  });

  for (int i = 0; i < options.waterVolumes; ++i) {
    // The first two volumes sit at t = 0.3 and 0.7; a third would be at 1.1, the same place as
    // 0.1.
    float t = 0.3f + 0.4f * static_cast<float>(i);
    glm::vec2 p = LoopPoint(t), along = LoopPoint(t + 0.005f) - p;
    track.triggers.push_back(
        MakeTrigger("Water", {p.x, track.HeightAt(p.x, p.y) + 0.8f, p.y}, {14, 2, 8}, YawAlong(along)));
  }
  if (options.ramp) {
    // On the long straight at the far side: a shallow wedge, half buried.
    glm::vec2 p = LoopPoint(0.69f), along = glm::normalize(LoopPoint(0.695f) - p);
    // The yaw of 0 is a placeholder, since the full rotation is set below.
    GameObject* ramp = MakeBox("Ramp", {p.x, track.HeightAt(p.x, p.y) - 0.2f, p.y}, {7, 1.2f, 8}, 0);
    glm::quat yaw = glm::angleAxis(glm::radians(YawAlong(along)), glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(glm::radians(-9.0f), glm::vec3(1, 0, 0));
    // The pitch acts first, about the box's own x axis, and the yaw then turns it along the route;
    // the other order would tip it sideways. The negative angle lifts the far end. For a box
    // centred on its object, the near top edge is about 0.2 m below the centre's ground height and
    // the far one about 1 m above it, so a truck meets no step.
    ramp->transform().SetRotation(yaw * pitch);
    // The ramp counts as a prop too, so the list holds one more entry than the boxes asked for.
    track.props.push_back(ramp);
  }
  return track;
}

}  // namespace tf
