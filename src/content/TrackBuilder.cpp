/*
 * Turns level content into game objects: ground, road, trigger volumes, spawns, pickups, props,
 * fences and ramps, gathered in a BuiltTrack. An Assembly holds the route and the growing result
 * for one build, and its steps place things by distance along the route and offset from the centre
 * line. Visible pieces add a Look, and TrackLooks::Dress gets the result once those pieces exist.
 * The ground has to come before the map edge, which is measured from it. A stunt course is wrapped
 * as a LevelContent and takes a shorter path through the same steps.
 */
#include "content/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/LevelKind.h"
#include "content/RoadGuidance.h"
#include "content/Route.h"
#include "content/TerrainShaper.h"
#include "content/TrackLayers.h"
#include "content/TrackLooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

constexpr float kEdgeWallHeight = 40;  // m above the highest ground (and as far below the lowest)

constexpr float kVolumeHeight = 5;    // m, tall enough for a truck in the air over a bump
constexpr float kVolumeDepth = 2;     // m along the road
constexpr float kVolumeOverhang = 3;  // m of volume beyond both verges together
constexpr float kFenceHeight = 1.2f;

glm::vec3 ToVec(const glm::dvec3& v) { return glm::vec3(v); }

using Look = BuiltTrack::Look;

// Triangles of a cross-section swept along a path: vertices per path point in
// profile order, two triangles per profile segment and path step.
void SweepTriangles(const std::vector<glm::vec3>& path, const std::vector<glm::vec3>& rights,
                    const std::vector<glm::vec2>& profile, std::vector<glm::vec3>& vertices,
                    std::vector<std::uint32_t>& indices) {
  // The indices below count from 0, so vertices must be empty on entry. Each path point also needs
  // its own entry in rights.
  const std::uint32_t width = static_cast<std::uint32_t>(profile.size());
  for (size_t i = 0; i < path.size(); ++i)
    for (const glm::vec2& p : profile) vertices.push_back(path[i] + rights[i] * p.x + glm::vec3(0, p.y, 0));
  // Adding 1 on the left avoids size() - 1, which would wrap to a huge number for an empty path.
  for (std::uint32_t i = 0; i + 1 < path.size(); ++i)
    for (std::uint32_t k = 0; k + 1 < width; ++k) {
      // With 4 profile points, path step 1 and segment 2 give a 6, b 7, c 10 and d 11. The order
      // a, c, b turns from forward to right, so a profile listed left to right faces up.
      const std::uint32_t a = i * width + k, b = a + 1, c = a + width, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});
    }
}

std::shared_ptr<PhysicsMaterial> Surface(const std::string& name, float friction) {
  auto m = std::make_shared<PhysicsMaterial>();
  m->name = name;
  m->dynamicFriction = m->staticFriction = friction;
  return m;
}

// Builds the objects of one level; a helper object so the pieces share the route.
class Assembly {
 public:
  // Keeps references to the level and its track, so the level must outlive the Assembly. A
  // non-null obstacle list, even an empty one, makes Build take the stunt path.
  Assembly(const LevelContent& level, const Location* location, Transform* parent,
           const std::vector<StuntObstacle>* obstacles = nullptr)
      : level_(level),
        track_(level.track),
        route_(track_.points, track_.closed),
        location_(location),
        obstacles_(obstacles) {
    built_.root = GameObject::Create(level.name.empty() ? "Track" : level.name, parent);
  }

  // Meant for one call per Assembly: the steps append to built_, so a second call would build the
  // objects again under the same root.
  BuiltTrack Build() {
    if (obstacles_) return BuildStuntCourse();
    // Comes before MarkerSet, which puts each truck's markers on a layer.
    track_layers::ConfigureTrackLayers();
    BuildGround();
    BuildMapEdge();
    BuildRoad();
    BuildTrackVolumes();
    BuildMarkers();
    BuildResetPoints();
    BuildStart();
    BuildPickups();
    BuildBreakables();
    BuildFencesAndRamps();
    TrackLooks::Dress(built_, location_, track_);
    BuildGuidance();
    return built_;
  }

 private:
  Transform* Group(const std::string& name) {
    return &GameObject::Create(name, &built_.root->transform())->transform();
  }

  // An object on the road at a distance, facing along the route.
  GameObject* Place(const std::string& name, const RouteSpot& spot, float lift, Transform* parent) {
    GameObject* o = GameObject::Create(name, parent);
    const glm::vec3 p = ToVec(route_.PlaceAt(spot)) + glm::vec3(0, lift, 0);
    const glm::dvec2 dir = route_.DirectionAt(spot.distance);
    o->transform().SetPosition(p);
    // The target lies at the object's own height, so the object stays level on a slope. Its Z axis
    // then points along the road and its X axis across it, which the box sizes in this class rely
    // on.
    o->transform().LookAt(p + glm::vec3(dir.x, 0, dir.y));
    return o;
  }

  void AddLook(GameObject* o, const glm::vec3& size, const glm::vec3& colour) {
    Look look;
    look.object = o;
    look.size = size;
    look.colour = glm::vec4(colour, 1);
    built_.looks.push_back(look);
  }

  // A swept piece (road, fence) with its collider.
  void AddSweep(GameObject* o, const std::vector<double>& distances, double offset,
                const std::vector<glm::vec2>& profile, const glm::vec3& colour,
                std::shared_ptr<PhysicsMaterial> surface) {
    Look look;
    look.object = o;
    look.shape = Look::Shape::Sweep;
    look.colour = glm::vec4(colour, 1);
    look.profile = profile;
    std::vector<glm::vec3> rights;
    for (double d : distances) {
      look.path.push_back(ToVec(route_.PlaceAt({d, offset})));
      const glm::dvec2 dir = route_.DirectionAt(d);
      // The route direction turned a quarter to the right: heading along +Z gives +X. Positive
      // offsets and profile x values go this way.
      rights.emplace_back(dir.y, 0, -dir.x);
    }
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    // Collider and look use the same path and profile, so what is hit matches what is seen. This
    // has to run before the look is moved away below.
    SweepTriangles(look.path, rights, profile, vertices, indices);
    auto* collider = o->AddComponent<MeshCollider>();
    collider->SetMesh(std::move(vertices), std::move(indices));
    // A null surface leaves the collider with the material it already has.
    if (surface) collider->SetMaterial(std::move(surface));
    built_.looks.push_back(std::move(look));
  }

  // Steps of 2 m plus the exact end: 0 to 5 gives 0, 2, 4, 5. The strict comparison keeps an end
  // such as 4 from being listed twice.
  std::vector<double> Distances(double from, double to) const {
    std::vector<double> out;
    for (double d = from; d < to; d += 2) out.push_back(d);
    out.push_back(to);
    return out;
  }

  // A trigger box across the road.
  GameObject* Volume(const std::string& name, const std::string& tag, double distance, float depth, Transform* parent) {
    // Lifted by half its height so that the box stands on the road.
    GameObject* o = Place(name, {distance, 0}, kVolumeHeight / 2, parent);
    o->SetTag(tag);
    // A 14 m road with 3 m shoulders gets a box 14 + 6 + 3 = 23 m wide, 1.5 m beyond the verge on
    // each side.
    auto* box = o->AddComponent<BoxCollider>();
    // A little wider than the verges, so a truck cutting a corner still passes
    // through; the route check keeps other stretches of road farther away.
    box->SetSize({static_cast<float>(track_.width + 2 * track_.shoulder + kVolumeOverhang), kVolumeHeight, depth});
    box->SetIsTrigger(true);
    return o;
  }

  void BuildGround() {
    // The seed comes from the level itself, so a level gets the same hills each time it is built:
    // 12 points at location 2 give 12 * 131 + 2 = 1574.
    built_.ground = ShapeTerrain(track_, route_, static_cast<unsigned>(track_.points.size() * 131 + level_.location));
    const TerrainGrid& grid = built_.ground;
    GameObject* ground = GameObject::Create("Ground", &built_.root->transform());
    ground->SetTag("Ground");
    // The grid heights are already world heights, so y stays 0. The origin is a 2D point whose y
    // is the world z.
    ground->transform().SetPosition({static_cast<float>(grid.origin.x), 0, static_cast<float>(grid.origin.y)});
    built_.terrain = ground->AddComponent<TerrainCollider>();
    built_.terrain->SetHeights(grid.columns, grid.rows, static_cast<float>(grid.cell), grid.heights);
    built_.terrain->SetMaterial(Surface(GroundSurface(), 0.7f));
    Look look;
    look.object = ground;
    look.shape = Look::Shape::Ground;
    look.colour = glm::vec4(location_ ? location_->ground.colour : glm::vec3(0.3f, 0.45f, 0.2f), 1);
    built_.looks.push_back(look);
  }

  // Unseen walls round the terrain: nothing drives off into the void.
  void BuildMapEdge() {
    const TerrainGrid& grid = built_.ground;
    // An empty route gives an empty grid, and minmax_element would then return end iterators that
    // must not be dereferenced.
    if (grid.heights.empty()) return;
    const float width = static_cast<float>((grid.columns - 1) * grid.cell),
                depth = static_cast<float>((grid.rows - 1) * grid.cell);
    const glm::vec3 corner{static_cast<float>(grid.origin.x), 0, static_cast<float>(grid.origin.y)};
    const auto [low, high] = std::minmax_element(grid.heights.begin(), grid.heights.end());
    // For ground between 0 and 10 m the walls start at -40 and are 90 m high, which puts their
    // centres at 5 m.
    const float bottom = *low - kEdgeWallHeight, height = *high + kEdgeWallHeight - bottom, thick = 2;
    Transform* group = Group("MapEdge");
    // Each centre lies half a thickness outside the grid, so the inner faces stand right on its
    // border. The first two walls run 2 m past both ends and so close the corners. The y values
    // stay 0 here, as the loop fills in the height.
    const struct {
      glm::vec3 centre, size;
    } walls[] = {{{-thick / 2, 0, depth / 2}, {thick, 0, depth + 2 * thick}},
                 {{width + thick / 2, 0, depth / 2}, {thick, 0, depth + 2 * thick}},
                 {{width / 2, 0, -thick / 2}, {width, 0, thick}},
                 {{width / 2, 0, depth + thick / 2}, {width, 0, thick}}};
    for (const auto& wall : walls) {
      GameObject* o = GameObject::Create("EdgeWall", group);
      o->transform().SetPosition(corner + wall.centre + glm::vec3(0, bottom + height / 2, 0));
      o->AddComponent<BoxCollider>()->SetSize({wall.size.x, height, wall.size.z});
    }
  }

  std::string GroundSurface() const {
    if (!location_) return "grass";
    if (location_->id == "snow") return "snow";
    if (location_->id == "desert") return "sand";
    return "grass";
  }

  void BuildRoad() {
    // The profile drops 0.3 m from half to edge, while the ground beside the road lies about 0.15
    // m down, so the outer part of the shoulder ends below the ground.
    const float half = static_cast<float>(track_.width / 2),
                edge = static_cast<float>(track_.width / 2 + track_.shoulder);
    GameObject* road = GameObject::Create("Road", &built_.root->transform());
    road->SetTag("Ground");
    // Left to right so the surface faces up; the shoulders dip into the ground.
    AddSweep(road, Distances(0, route_.length()), 0, {{-edge, -0.3f}, {-half, 0}, {half, 0}, {edge, -0.3f}},
             location_ ? location_->road.colour : glm::vec3(0.4f, 0.33f, 0.22f), Surface(track_.surface, 0.8f));
  }

  void BuildTrackVolumes() {
    Transform* volumes = Group("TrackVolumes");
    const LevelKind kind = ResolveLevelKind(level_);
    // A closed track gets the three lap volumes and an open one a finish line. A finishDistance of
    // 0 on an open track means no finish volume.
    if (track_.closed) {
      Volume("Lapcheck", "Lapcheck", 0, kVolumeDepth, volumes);
      Volume("lapbooltwo", "lapbooltwo", track_.lapDisarm, kVolumeDepth, volumes);
      Volume("lapbool", "lapbool", track_.lapArm, kVolumeDepth, volumes);
    } else if (track_.finishDistance > 0) {
      Volume("FinishLine", "FinishLine", track_.finishDistance, 4, volumes);
    }
    const char* checkpointTag = kind == LevelKind::CombatCheckpoint ? "CombatCheckPoint" : "RaceCheckPoints";
    // The smaller of the listed distances and the level's count wins. Without the max a negative
    // count would turn into a huge size_t.
    const size_t checkpoints = std::min(track_.checkpointDistances.size(),
                                        static_cast<size_t>(std::max(0, level_.checkpoints)));
    for (size_t i = 0; i < checkpoints; ++i)
      Volume("CheckPoint" + std::to_string(i), checkpointTag, track_.checkpointDistances[i], 4, volumes);
    for (size_t i = 0; i < track_.water.size(); ++i) {
      const WaterPatch& w = track_.water[i];
      // A patch starts at its distance while a volume is centred, hence the half length: a patch
      // at 100 of length 20 is centred at 110 and covers 100 to 120.
      GameObject* water = Volume("Water" + std::to_string(i), "Water", w.distance + w.length / 2,
                                 static_cast<float>(w.length), volumes);
      auto* surface = GameObject::Create("Surface", &water->transform());
      // Half the volume's height below its centre is the road; the extra 5 cm keep the water
      // visible above it.
      surface->transform().SetLocalPosition({0, -kVolumeHeight / 2 + 0.05f, 0});
      Look look;
      look.object = surface;
      look.size = {static_cast<float>(track_.width + 2 * track_.shoulder), 0.02f, static_cast<float>(w.length)};
      look.colour = {0.25f, 0.35f, 0.4f, 0.7f};
      built_.looks.push_back(look);
    }
  }

  std::vector<GameObject*> MarkerSet(int truck, Transform* parent) {
    std::vector<GameObject*> markers;
    // Markers past the finish line would never count.
    const double end = track_.closed ? route_.length() - 1 : track_.finishDistance;
    // The first marker stands one spacing in: a spacing of 50 with the finish at 200 gives 50, 100
    // and 150. The spacing must be above 0 or the loop would not end.
    for (double d = track_.markerSpacing; d < end; d += track_.markerSpacing) {
      GameObject* m = Volume("Marker" + std::to_string(markers.size()), "PositionSystem", d, kVolumeDepth, parent);
      // Trucks have separate marker sets at the same distances, told apart by layer.
      m->SetLayer(track_layers::MarkerLayer(truck));
      markers.push_back(m);
    }
    return markers;
  }

  void BuildMarkers() {
    Transform* group = Group("PositionMarkers");
    // Truck 0 is the player and opponent i is truck i + 1, while enemyMarkers itself is indexed
    // from 0 like level_.opponents.
    built_.playerMarkers = MarkerSet(0, &GameObject::Create("Player", group)->transform());
    for (size_t i = 0; i < level_.opponents.size(); ++i)
      built_.enemyMarkers.push_back(
          MarkerSet(static_cast<int>(i) + 1, &GameObject::Create("Enemy" + std::to_string(i), group)->transform()));
  }

  void BuildGuidance() {
    constexpr double kStep = 2;
    std::vector<glm::vec3> path;
    for (double d = 0; d < route_.length(); d += kStep) path.push_back(ToVec(route_.PlaceAt({d, 0})));
    // Far enough ahead that the start camera sees it whole and the chase camera passes under it late.
    const double start = track_.closed ? 0 : level_.playerSpawn.distance + 40;
    // On a closed track -1 stands for no finish. Checkpoints past distance 0 are more than 1 m
    // from it, so they keep their gates.
    const double finish = track_.closed ? -1 : track_.finishDistance;
    std::vector<double> gates;
    // The same limit as in BuildTrackVolumes, so that gates stand just where checkpoint volumes
    // were built. Change both together.
    const size_t checkpoints = std::min(track_.checkpointDistances.size(),
                                        static_cast<size_t>(std::max(0, level_.checkpoints)));
    // The last checkpoint of a checkpoint race is its finish, under the finish gantry.
    for (size_t i = 0; i < checkpoints; ++i)
      if (std::fabs(track_.checkpointDistances[i] - finish) > 1) gates.push_back(track_.checkpointDistances[i]);
    RoadGuidance::Build(path, kStep, track_, location_, gates, start, finish, built_.root->transform());
  }

  void BuildResetPoints() {
    // The result holds the group itself; the reset points are its children, in order along the
    // route.
    built_.playerResetSpawnPoint = Group("Player_ResetSpawnPoint");
    int n = 0;
    // The first point stands at distance 0. As with the markers, the spacing must be above 0.
    for (double d = 0; d < route_.length(); d += track_.resetSpacing)
      Place("ResetPoint" + std::to_string(n++), {d, 0}, 0.5f, built_.playerResetSpawnPoint);
  }

  void BuildStart() {
    Transform* start = Group("Start");
    built_.playerSpawnPoint = &Place("playerspawnPoint", level_.playerSpawn, 0.6f, start)->transform();
    // A closed route leaves out the waypoint at its end, which would fall on the first one: 990 m
    // at a spacing of 30 gives 33 waypoints, 0 to 960. An open route of that length gets 34, the
    // last at 990.
    const int waypoints = static_cast<int>(std::floor(route_.length() / track_.waypointSpacing)) +
                          (track_.closed ? 0 : 1);
    // Spawn points, waypoint containers and first waypoints grow together, so index i is the same
    // opponent in each list.
    for (size_t i = 0; i < level_.opponents.size(); ++i) {
      const Opponent& o = level_.opponents[i];
      built_.enemySpawnPoints.push_back(
          &Place("EnemySpawnpoint" + std::to_string(i), o.spawn, 0.6f, start)->transform());
      auto* route = GameObject::Create("Waypoints" + std::to_string(i), start)->AddComponent<WaypointContainer>();
      route->closed = track_.closed;
      // The min keeps rounding from carrying the last waypoint past the end of the route. The
      // opponent's lineOffset shifts the whole line sideways, so opponents can drive beside each
      // other.
      for (int k = 0; k < waypoints; ++k)
        route->AddWaypoint(
            ToVec(route_.PlaceAt({std::min(k * track_.waypointSpacing, route_.length()), o.lineOffset})));
      built_.waypointContainers.push_back(route);
      built_.currentWaypoints.push_back(o.firstWaypoint);
    }
    // The start camera hangs behind and above the player, looking down the road.
    const glm::dvec2 dir = route_.DirectionAt(level_.playerSpawn.distance);
    // Read back from the spawn object, so the camera height includes its 0.6 m lift. The player's
    // spawn has to be placed before this.
    const glm::vec3 spawn = built_.playerSpawnPoint->position();
    GameObject* cam = GameObject::Create("camref", start);
    // The camera stands 14 m back and 6 m up, and aims at a point 12 m ahead of the truck at spawn
    // height.
    cam->transform().SetPosition(spawn + glm::vec3(-dir.x * 14, 6, -dir.y * 14));
    cam->transform().LookAt(spawn + glm::vec3(dir.x * 12, 0, dir.y * 12));
    built_.camref = &cam->transform();
  }

  void BuildPickups() {
    Transform* group = Group("Pickups");
    built_.levelBullets = GameObject::Create("levelBullets", group);
    built_.levelaunchers = GameObject::Create("levelaunchers", group);
    for (size_t i = 0; i < track_.pickups.size(); ++i) {
      const Pickup& p = track_.pickups[i];
      // Weapon and missile pickups hang under their own parents, which the result also exposes, so
      // each kind can be reached as a group. Other kinds sit directly under Pickups.
      Transform* parent = p.kind == "Weapon"    ? &built_.levelBullets->transform()
                          : p.kind == "missile" ? &built_.levelaunchers->transform()
                                                : group;
      GameObject* o = Place(p.kind + std::to_string(i), p.at, 1.0f, parent);
      o->SetTag(p.kind);
      // Centred 1 m up, the 2 m box reaches down to the road and stands out half a metre round the
      // 1 m look, so a near pass still touches it.
      auto* box = o->AddComponent<BoxCollider>();
      box->SetSize({2, 2, 2});
      box->SetIsTrigger(true);
      AddLook(o, {1, 1, 1}, PickupColour(p.kind));
    }
  }

  static glm::vec3 PickupColour(const std::string& kind) {
    if (kind == "Nitro") return {0.2f, 0.6f, 1.0f};
    if (kind == "Weapon") return {1.0f, 0.8f, 0.1f};
    if (kind == "missile") return {1.0f, 0.3f, 0.1f};
    // Any kind not named above gets this green.
    return {0.3f, 1.0f, 0.4f};
  }

  // A prop with intact, wreck and bar children for a Damageable.
  BuiltTrack::Breakable Breakable(const std::string& name, const RouteSpot& at, const glm::vec3& size, float value,
                                  const glm::vec3& colour, Transform* parent) {
    // Inside this class the plain name Breakable means this method, so the type has to be written
    // as BuiltTrack::Breakable.
    BuiltTrack::Breakable b;
    // No collider is added here. The callers do that, since a mine needs a trigger and a prop a
    // solid box.
    b.object = Place(name, at, size.y / 2, parent);
    b.value = value;
    GameObject* intact = GameObject::Create("mainmodel", &b.object->transform());
    AddLook(intact, size, colour);
    GameObject* wreck = GameObject::Create("destroyed", &b.object->transform());
    // Lowers the flat wreck to the road: for a rock 2 m high the object's centre is at 1 m and the
    // wreck's at 0.33 m, and the wreck is 0.6 m high, so it spans about 0.03 to 0.63 m.
    wreck->transform().SetLocalPosition({0, -size.y / 3, 0});
    AddLook(wreck, size * glm::vec3(1.3f, 0.3f, 1.3f), colour * 0.3f);
    // Starts hidden because the intact model occupies the same spot.
    wreck->SetActive(false);
    GameObject* bar = GameObject::Create("bar", &b.object->transform());
    bar->transform().SetLocalPosition({0, size.y / 2 + 0.6f, 0});
    AddLook(bar, {size.x, 0.12f, 0.05f}, {0.1f, 0.9f, 0.2f});
    b.intact = {intact};
    b.wreck = {wreck};
    b.bars = {bar};
    return b;
  }

  void BuildBreakables() {
    Transform* mines = Group("Mines");
    for (size_t i = 0; i < track_.mines.size(); ++i) {
      BuiltTrack::Breakable b = Breakable("Mine" + std::to_string(i), track_.mines[i].at, {1.2f, 0.4f, 1.2f},
                                          static_cast<float>(track_.mines[i].value), {0.6f, 0.1f, 0.1f}, mines);
      b.object->SetTag("Mines");
      // The trigger is larger than the 1.2 by 0.4 m mine, so a wheel passing close beside it still
      // counts as contact.
      auto* box = b.object->AddComponent<BoxCollider>();
      box->SetSize({1.6f, 1.0f, 1.6f});
      box->SetIsTrigger(true);
      built_.mines.push_back(b);
    }
    Transform* props = Group("Props");
    for (size_t i = 0; i < track_.props.size(); ++i) {
      const Prop& p = track_.props[i];
      // X runs across the road, so a log lies crosswise and takes up 5 m of its width.
      const glm::vec3 size = p.kind == "rock"  ? glm::vec3(3, 2, 3)
                             : p.kind == "log" ? glm::vec3(5, 0.8f, 0.8f)
                                               : glm::vec3(1, 1.3f, 1);
      const glm::vec3 colour = p.kind == "rock"  ? glm::vec3(0.45f)
                               : p.kind == "log" ? glm::vec3(0.35f, 0.22f, 0.1f)
                                                 : glm::vec3(0.2f, 0.35f, 0.6f);
      // A value above 0 makes the prop breakable, with wreck and bar. The others become one plain
      // solid object and do not appear in breakableProps.
      if (p.value > 0) {
        BuiltTrack::Breakable b = Breakable(p.kind + std::to_string(i), p.at, size, static_cast<float>(p.value), colour,
                                            props);
        b.object->AddComponent<BoxCollider>()->SetSize(size);
        built_.breakableProps.push_back(b);
        continue;
      }
      GameObject* o = Place(p.kind + std::to_string(i), p.at, size.y / 2, props);
      AddLook(o, size, colour);
      o->AddComponent<BoxCollider>()->SetSize(size);
    }
  }

  void Fence(const FenceRun& run, float side, Transform* parent, int index) {
    // Runs shorter than 2 m, the sweep's step, are dropped. The caller has already used up the
    // index, so fence names can skip a number.
    if (run.to - run.from < 2) return;
    GameObject* fence = GameObject::Create("Fence" + std::to_string(index), parent);
    fence->SetTag("Fence");
    // A wall at the verge's outer edge; its collider meets both faces.
    AddSweep(fence, Distances(run.from, run.to), side * (track_.width / 2 + track_.shoulder),
             {{0, 0}, {0, kFenceHeight}}, {0.55f, 0.5f, 0.45f}, nullptr);
  }

  void BuildFencesAndRamps() {
    Transform* fences = Group("Fences");
    int n = 0;
    for (const FenceRun& run : track_.fences) {
      // Any side other than "left" or "right" gets a fence on both sides, as neither test excludes
      // it.
      if (run.side != "right") Fence(run, -1, fences, n++);
      if (run.side != "left") Fence(run, +1, fences, n++);
    }
    Transform* ramps = Group("Ramps");
    for (size_t i = 0; i < track_.ramps.size(); ++i) Wedge(track_.ramps[i], ramps, static_cast<int>(i));
  }

  // A ramp as a wedge on the road: flush with the road at its foot, rising to
  // the lip, with a drop behind it.
  void Wedge(const Ramp& r, Transform* parent, int index) {
    StuntObstacle ramp;
    // For a ramp ObstacleAcross looks at nothing but the kind and the course width, so the other
    // fields can stay at their defaults. A 14 m road gives a half width of 2.8 m.
    ramp.kind = "ramp";
    const float half = static_cast<float>(ObstacleAcross(ramp, track_.width) / 2);
    const glm::vec3 up(0, 1, 0);
    // Foot and lip each take the road's position and direction at their own distance, so the wedge
    // follows a bend or a slope between them. Heights count from the road surface at that
    // distance.
    auto corner = [&](double along, float side, float height) {
      const glm::dvec2 dir = route_.DirectionAt(along);
      const glm::vec3 right(dir.y, 0, -dir.x);
      return ToVec(route_.PlaceAt({along, r.at.offset})) + right * side + up * height;
    };
    const double foot = r.at.distance, lip = r.at.distance + r.length;
    const float h = static_cast<float>(r.height);
    Look look;
    look.object = GameObject::Create("Ramp" + std::to_string(index), parent);
    look.shape = Look::Shape::Triangles;
    look.colour = {0.5f, 0.4f, 0.3f, 1};
    // 0, 1 foot left/right; 2, 3 lip top left/right; 4, 5 under the lip.
    look.vertices = {corner(foot, -half, 0), corner(foot, half, 0), corner(lip, -half, h),
                     corner(lip, half, h),   corner(lip, -half, 0), corner(lip, half, 0)};
    // The corners are ordered so that each face looks outwards. The underside rests on the road
    // and has no triangles.
    look.indices = {0, 2, 1, 1, 2, 3,   // slope
                    2, 4, 3, 3, 4, 5,   // drop
                    0, 4, 2, 1, 3, 5};  // sides
    look.object->AddComponent<MeshCollider>()->SetMesh(look.vertices, look.indices);
    // Obstacle finds the new ramp through looks.back(), so this look must stay the last one added
    // here.
    built_.looks.push_back(std::move(look));
  }

  // Leaves out the map edge, position markers, reset points, pickups and guidance. StuntAsLevel
  // sets no opponents, so BuildStart makes the player's spawn and the start camera here. The
  // obstacles are added before Dress, so their looks are in the result it receives.
  BuiltTrack BuildStuntCourse() {
    BuildGround();
    BuildRoad();
    Volume("stuntfinishline", "stuntfinishline", track_.finishDistance, 4, Group("TrackVolumes"));
    BuildStart();
    Transform* group = Group("Obstacles");
    for (size_t i = 0; i < obstacles_->size(); ++i) Obstacle((*obstacles_)[i], group, static_cast<int>(i));
    TrackLooks::Dress(built_, location_, track_);
    return built_;
  }

  void Obstacle(const StuntObstacle& o, Transform* parent, int index) {
    if (DrivenOver(o)) {
      // Bumps take this way too and get the same wedge shape as a ramp, with their own length and
      // height.
      Wedge({o.at, o.length, o.height}, parent, index);
      built_.looks.back().object->SetTag(o.tag);
      built_.obstacles.push_back(built_.looks.back().object);
      return;
    }
    const auto across = static_cast<float>(ObstacleAcross(o, track_.width));
    // Place centres the box on its distance, so half the length lies before it and half behind, as
    // PlanStuntLine assumes for solid obstacles.
    const glm::vec3 size(across, static_cast<float>(o.height), static_cast<float>(o.length));
    GameObject* obj = Place(o.kind + std::to_string(index), o.at, size.y / 2, parent);
    obj->SetTag(o.tag);
    obj->AddComponent<BoxCollider>()->SetSize(size);
    AddLook(obj, size, o.tag == "Restfence" ? glm::vec3(0.85f, 0.2f, 0.15f) : glm::vec3(0.75f, 0.6f, 0.2f));
    built_.obstacles.push_back(obj);
  }

  const LevelContent& level_;
  // Must stay declared before route_, which is initialised from it: members are initialised in
  // declaration order, not in the order of the constructor's list.
  const Track& track_;
  Route route_;
  const Location* location_;
  const std::vector<StuntObstacle>* obstacles_;
  BuiltTrack built_;
};

// The parts of a level that a stunt course shares: its road and its spawn.
LevelContent StuntAsLevel(const StuntLevel& s) {
  // Fields not set here keep their defaults, the location among them, so the hill seed of a stunt
  // course varies with its number of points alone.
  LevelContent l;
  l.name = s.name;
  l.playerSpawn = s.spawn;
  l.track.points = s.points;
  l.track.width = s.width;
  l.track.surface = s.surface;
  l.track.shoulder = s.shoulder;
  l.track.relief = 6;
  l.track.finishDistance = s.finishDistance;
  return l;
}

}  // namespace

BuiltTrack TrackBuilder::BuildStunt(const StuntLevel& level, const Location* location, Transform* parent) {
  // Kept in a named variable because Assembly holds references into it until Build returns. The
  // obstacles are passed by pointer from the caller's level, which outlives the call.
  const LevelContent asLevel = StuntAsLevel(level);
  return Assembly(asLevel, location, parent, &level.obstacles).Build();
}

BuiltTrack TrackBuilder::Build(const LevelContent& level, const Location* location, Transform* parent) {
  return Assembly(level, location, parent).Build();
}

}  // namespace tf
