/*
 * Builds shipped levels with their track and environment and checks the result for every location:
 * sky, sun, fog, rain, plants, mountains and puddles. Level data comes from one content library
 * shared by the tests, while scene objects belong to the engine each test creates. The track is
 * built first and the environment second, then a frame is run so that scripts can apply their
 * settings before they are read. Separate tests cover plant density by quality, a track without a
 * location, the mountain backdrop and the distance query used for the plant check.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/MountainBackdrop.h"
#include "content/RoadProximity.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "presentation/LocationEnvironment.h"

namespace tf {
namespace {

// Loaded on the first call and kept until the program ends, so references into it, such as
// BuiltLevel's level, stay valid across engines.
const ContentLibrary& Shipped() {
  static const ContentLibrary lib = ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  return lib;
}

// Gives the lowest level number at that location, or -1 if there is none. Callers must check for
// -1 before using it as an index.
int FirstLevelOf(int location) {
  for (int n = 0; n < 52; ++n)
    if (Shipped().level(n) && Shipped().level(n)->location == location) return n;
  return -1;
}

// Searches the whole hierarchy, not just direct children, and returns the first match. Null means
// no such object, which some tests expect.
GameObject* Child(GameObject& parent, const std::string& name) {
  for (Transform* t : parent.transform().GetHierarchy())
    if (t->gameObject().name() == name) return &t->gameObject();
  return nullptr;
}

// A level built as the race scene builds it: its level object, the track, and
// the environment over every level object.
struct BuiltLevel {
  // Level n must exist, since the pointer is dereferenced unchecked, and an Engine must be alive
  // before this is constructed.
  explicit BuiltLevel(int n) : level(*Shipped().level(n)) {
    root = GameObject::Create("DeathRace_Final");
    levels.resize(52);
    for (int i = 0; i < 52; ++i) {
      GameObject* o = GameObject::Create("Level" + std::to_string(i), &root->transform());
      // Level n's object alone is active, which is how the environment's scripts can tell which
      // level is being played.
      o->SetActive(i == n);
      levels[static_cast<size_t>(i)] = o;
    }
    location = &Shipped().locations().locations[static_cast<size_t>(level.location)];
    track = TrackBuilder::Build(level, location, &levels[static_cast<size_t>(n)]->transform());
    env = LocationEnvironment::Build(*root, levels, Shipped(), n);
  }
  const LevelContent& level;
  const Location* location = nullptr;
  GameObject* root = nullptr;
  std::vector<Ref<GameObject>> levels;
  BuiltTrack track;
  LocationEnvironment env;
};

TEST(LocationLevelsTest, EachLocationHasItsSkyLightAndInstancedVegetationOffTheRoad) {
  for (int location = 0; location < 5; ++location) {
    const int n = FirstLevelOf(location);
    ASSERT_GE(n, 0);
    SCOPED_TRACE("level " + std::to_string(n));
    Engine engine;
    BuiltLevel built(n);
    engine.RunFrame(0.02f);
    const Location& l = *built.location;

    ASSERT_TRUE(RenderSettings::skybox);
    EXPECT_EQ(RenderSettings::skybox->name(), "Sky_" + l.id);
    EXPECT_EQ(RenderSettings::skybox->shader(), ShaderKind::Sky);
    EXPECT_FLOAT_EQ(built.env.sun->intensity, l.id == "night" ? 0.25f : 0.8f);
    EXPECT_EQ(RenderSettings::sun.get(), built.env.sun);
    EXPECT_EQ(RenderSettings::fogEndDistance, static_cast<float>(l.fogEnd));
    EXPECT_EQ(built.env.rain->activeSelf(), l.id == "rain");
    EXPECT_FLOAT_EQ(built.env.rainEffect->intensity, static_cast<float>(l.rainIntensity));

    GameObject* plants = Child(*built.track.root, "Vegetation");
    ASSERT_TRUE(plants);
    const Route route(built.level.track.points, built.level.track.closed);
    std::vector<glm::vec3> centre;
    for (const Route::Sample& s : route.samples()) centre.emplace_back(s.position);
    const RoadProximity road(centre);
    // Distance from the centre line to the outer edge of the shoulder: a width of 10 with a
    // shoulder of 2 gives 5 + 2 = 7.
    const float edge = static_cast<float>(built.level.track.width / 2 + built.level.track.shoulder);
    // Plants of one kind share one mesh and one material list: one instanced draw per kind.
    std::map<std::string, std::set<const Mesh*>> meshes;
    std::map<std::string, std::set<const Material*>> materials;
    int count = 0;
    for (Transform* t : plants->transform().children()) {
      auto* r = t->gameObject().GetComponent<MeshRenderer>();
      ASSERT_TRUE(r);
      // Sets of pointers collapse equal entries, so a size of 1 proves that all plants of that
      // name share the same mesh object.
      meshes[t->gameObject().name()].insert(r->mesh().get());
      materials[t->gameObject().name()].insert(r->sharedMaterial().get());
      const glm::vec3 p = t->position();
      // The search is capped at 1000, so a plant farther away reports 1000 and still passes.
      EXPECT_GT(road.Distance(p.x, p.z, 1000), edge) << t->gameObject().name() << " on the road";
      ++count;
    }
    EXPECT_GT(count, 200);
    for (const Vegetation& v : l.vegetation) {
      // Indexing adds an empty set for a kind that was not planted, so a missing kind fails here
      // with size 0 instead of going unnoticed.
      EXPECT_EQ(meshes[v.kind].size(), 1u) << v.kind;
      EXPECT_EQ(materials[v.kind].size(), 1u) << v.kind;
    }
    EXPECT_EQ(meshes.size(), l.vegetation.size() + 1) << "each kind of the location, and rocks";
    EXPECT_TRUE(Child(*built.track.root, "Mountain"));
    EXPECT_EQ(Child(*built.track.root, "Puddles") != nullptr, l.rain);
  }
}

TEST(LocationLevelsTest, TheLowestQualityPlantsHalfAsMuch) {
  auto plants = [](int quality) {
    // Must come before the build, because the number of plants is decided while the track is being
    // built.
    QualitySettings::SetQualityLevel(quality);
    Engine engine;
    const LevelContent& level = *Shipped().level(0);
    const BuiltTrack track = TrackBuilder::Build(level, &Shipped().locations().locations[0]);
    return static_cast<double>(Child(*track.root, "Vegetation")->transform().children().size());
  };
  const double fast = plants(0), good = plants(1);
  // Plants are placed one by one under the road rule, so the ratio is not exactly a half; 0.42 to
  // 0.58 is accepted.
  EXPECT_NEAR(fast / good, 0.5, 0.08);
}

TEST(LocationLevelsTest, NoLocationLeavesTheTrackBare) {
  Engine engine;
  const BuiltTrack track = TrackBuilder::Build(*Shipped().level(0), nullptr);
  EXPECT_FALSE(Child(*track.root, "Vegetation"));
  EXPECT_FALSE(Child(*track.root, "Mountain"));
}

TEST(LocationLevelsTest, MountainsFollowTheCameraInsideItsFarPlane) {
  Engine engine;
  GameObject* view = GameObject::Create("Camera");
  view->SetTag("MainCamera");
  view->transform().SetPosition({120, 30, -40});
  auto* camera = view->AddComponent<Camera>();
  auto* mountains = GameObject::Create("Mountain")->AddComponent<MountainBackdrop>();
  mountains->radius = 300;
  mountains->groundHeight = -5;
  struct Case {
    float far, radius;
  };
  // The ring's radius is the smaller of its own 300 and 90% of the far plane: 1000 leaves 300, 200
  // gives 180 and 80 gives 72. That keeps the mountains from being clipped.
  for (const Case c : {Case{1000, 300}, Case{200, 180}, Case{80, 72}}) {
    camera->farClipPlane = c.far;
    engine.RunFrame(0.02f);
    // x and z follow the camera, but y stays at the ground height of -5 whatever the camera's
    // height of 30.
    EXPECT_EQ(mountains->transform().position(), glm::vec3(120, -5, -40));
    EXPECT_NEAR(mountains->transform().localScale().x * MountainBackdrop::kRingRadius, c.radius, 1e-2f);
  }
}

TEST(RoadProximityTest, DistanceToTheCentreLineUpToALimit) {
  // An L-shaped line in the ground plane: 100 m along x, then 100 m along z. The y of each case's
  // point below stands for z.
  const RoadProximity road({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
  struct Case {
    glm::vec2 at;
    float limit, distance;
  };
  // The third point is nearest to the end at the origin, so its distance is that of a 30-40-50
  // triangle. The fourth is 50 from the second stretch, so the limit of 20 is returned instead.
  const Case cases[] = {{{50, 7}, 100, 7},      // beside the first stretch
                        {{110, 50}, 100, 10},   // beside the second
                        {{-30, 40}, 100, 50},   // off the first end
                        {{50, 60}, 20, 20},     // farther than the limit
                        {{500, 500}, 30, 30}};  // outside the road's grid
  for (const Case& c : cases) EXPECT_NEAR(road.Distance(c.at.x, c.at.y, c.limit), c.distance, 1e-3f);
  // With no points at all there is nothing to be near, and the limit comes back unchanged.
  EXPECT_FLOAT_EQ(RoadProximity({}).Distance(0, 0, 9), 9);
}

}  // namespace
}  // namespace tf
