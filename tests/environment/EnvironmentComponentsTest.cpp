/*
 * Runs the presentation scripts that choose sky, scenery, sunlight, water movement, view distance
 * and rain, and checks what they leave behind after engine frames. Each test builds a small scene,
 * sets public fields on a component, calls RunFrame and then reads the scene or the shared
 * settings. RenderSettings, Time, Device and the log sink are global state that outlives a single
 * engine, so tests reset them before or after use. The fixtures hold plain pointers to objects
 * created while their engine is alive.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "presentation/CameraFarScript.h"
#include "presentation/EnvironmentActivator.h"
#include "presentation/RandomSkyScript.h"
#include "presentation/SpherecastTest.h"
#include "presentation/textureMoving.h"

namespace tf {
namespace {

std::shared_ptr<Material> SkyNamed(const char* name) { return std::make_shared<Material>(name, ShaderKind::Sky); }

// One level object per location group, all inactive, and a RandomSkyScript over them.
class RandomSkyTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the engine already exists when the first
  // object is created. The order of names in the loop fixes the indices the tests use: 0 snow, 1
  // desert, 2 rain, 3 forest, 4 night.
  RandomSkyTest() {
    RenderSettings::Reset();
    sky = GameObject::Create("Sky")->AddComponent<RandomSkyScript>();
    for (const char* name : {"Snow", "Desert", "Rain", "Forest", "Night"}) {
      GameObject* level = GameObject::Create(std::string(name) + "Level");
      level->SetActive(false);
      levels.push_back(level);
    }
    sky->SnowLevels = {levels[0]};
    sky->DesertLevels = {levels[1]};
    sky->ForestRainLevels = {nullptr, levels[2]};  // a missing entry is skipped
    sky->ForestLevels = {levels[3]};
    sky->ForestNightLevels = {levels[4]};
    sky->skybox1 = SkyNamed("snow");
    sky->skybox2 = SkyNamed("desert");
    sky->skybox3 = SkyNamed("night");
    sky->skybox4 = SkyNamed("forest");
    sky->skybox5 = SkyNamed("rain");
    // Looping over the addresses of the members lets one loop fill all four pointers; they must be
    // filled before the script's fields are assigned below.
    for (GameObject** env : {&snowEnv, &desertEnv, &forestEnv, &rain}) {
      *env = GameObject::Create("Environment");
      (*env)->SetActive(false);
    }
    sky->SnowEnvironment = snowEnv;
    sky->DesertEnvironment = desertEnv;
    sky->ForestEnvironment = forestEnv;
    sky->Rain = rain;
    sun = GameObject::Create("Sun")->AddComponent<Light>();
    sky->directionalLight = sun;
  }

  Engine engine;
  RandomSkyScript* sky = nullptr;
  std::vector<GameObject*> levels;
  GameObject *snowEnv = nullptr, *desertEnv = nullptr, *forestEnv = nullptr, *rain = nullptr;
  Light* sun = nullptr;
};

TEST_F(RandomSkyTest, TheActiveLevelPicksSkyScenerySunAndRain) {
  struct Case {
    int level;
    const char* sky;
    float intensity;
    bool snow, desert, forest, raining;
  };
  // Rain, forest and night share the forest scenery, so sky name, intensity and the rain flag are
  // what tell them apart. Night alone dims the sun, to 0.25.
  const Case cases[] = {
      {0, "snow", 0.8f, true, false, false, false},   {1, "desert", 0.8f, false, true, false, false},
      {2, "rain", 0.8f, false, false, true, true},    {3, "forest", 0.8f, false, false, true, false},
      {4, "night", 0.25f, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sky);
    for (GameObject* o : levels) o->SetActive(false);
    // The script leaves scenery on once it has been switched on, so it is cleared by hand here;
    // otherwise the snow scenery of the first case would still be active in the desert case.
    for (GameObject* o : {snowEnv, desertEnv, forestEnv, rain}) o->SetActive(false);
    levels[static_cast<size_t>(c.level)]->SetActive(true);
    engine.RunFrame(0.02f);
    ASSERT_TRUE(RenderSettings::skybox);
    EXPECT_EQ(RenderSettings::skybox->name(), c.sky);
    EXPECT_FLOAT_EQ(sun->intensity, c.intensity);
    EXPECT_EQ(snowEnv->activeSelf(), c.snow);
    EXPECT_EQ(desertEnv->activeSelf(), c.desert);
    EXPECT_EQ(forestEnv->activeSelf(), c.forest);
    EXPECT_EQ(rain->activeSelf(), c.raining);
  }
}

TEST_F(RandomSkyTest, NothingIsSwitchedOffAndNoActiveLevelLeavesTheSky) {
  levels[1]->SetActive(true);
  engine.RunFrame(0.02f);
  levels[1]->SetActive(false);
  // Sky and sun get values the script would not choose, to show which of them it writes with no
  // level active: the sky stays null, while the sun goes from 3 back to 0.8.
  RenderSettings::skybox = nullptr;
  sun->intensity = 3;
  engine.RunFrame(0.02f);
  EXPECT_TRUE(desertEnv->activeSelf());
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
}

// Both groups take effect, but sky and intensity are single values, so the later group overwrites
// them. Scenery adds up instead: the snow objects stay on under the night sky.
TEST_F(RandomSkyTest, LaterGroupsWinWhenTwoLevelsAreActive) {
  levels[0]->SetActive(true);  // snow
  levels[4]->SetActive(true);  // night, the last group
  engine.RunFrame(0.02f);
  EXPECT_EQ(RenderSettings::skybox->name(), "night");
  EXPECT_TRUE(snowEnv->activeSelf());
  EXPECT_FLOAT_EQ(sun->intensity, 0.25f);
}

TEST(EnvironmentActivatorTest, AnActiveLevelSwitchesItsSceneryAndSkyOn) {
  // The skybox is global, so it is cleared first; the null check after the first frame would
  // otherwise see a sky left by an earlier test.
  RenderSettings::Reset();
  Engine engine;
  auto* activator = GameObject::Create("Activator")->AddComponent<EnvironmentActivator>();
  GameObject* level = GameObject::Create("Level");
  GameObject* scenery = GameObject::Create("Scenery");
  level->SetActive(false);
  scenery->SetActive(false);
  activator->Levels = {nullptr, level};
  activator->Environment = scenery;
  activator->skybox = SkyNamed("dusk");
  engine.RunFrame(0.02f);
  EXPECT_FALSE(scenery->activeSelf());
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  level->SetActive(true);
  engine.RunFrame(0.02f);
  EXPECT_TRUE(scenery->activeSelf());
  EXPECT_EQ(RenderSettings::skybox, activator->skybox);
  level->SetActive(false);
  engine.RunFrame(0.02f);
  // Switching the level off does not undo anything: the scenery stays as the activator left it.
  EXPECT_TRUE(scenery->activeSelf());
}

class TextureMovingTest : public ::testing::Test {
 protected:
  TextureMovingTest() {
    Time::SetTimeScale(1);
    shared = std::make_shared<Material>("Water");
    GameObject* o = GameObject::Create("Water");
    o->AddComponent<MeshRenderer>(MeshBuilder::Box({1, 1, 1}), shared);
    mover = o->AddComponent<textureMoving>();
  }
  // The pause test ends with a time scale of 0, which would freeze game time for whatever runs
  // next in this process.
  ~TextureMovingTest() override { Time::SetTimeScale(1); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so float error in the division cannot drop
    // one: 2 s gives 100 frames and 0.02 s gives 1.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) engine.RunFrame(0.02f);
  }
  // Dereferences the mover's material unchecked, so run at least one frame before calling it, as
  // the tests do.
  glm::vec2 Offset() const { return mover->mat->mainTextureOffset(); }

  Engine engine;
  std::shared_ptr<Material> shared;
  textureMoving* mover = nullptr;
};

TEST_F(TextureMovingTest, MovesWithGameTimeOnItsOwnMaterialCopy) {
  Run(2.0f);
  ASSERT_TRUE(mover->mat);
  EXPECT_NE(mover->mat, shared);
  EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.0f));
  const float t = Time::time();
  // Game time may differ from 2 s by about a frame, so the offsets below are checked against the
  // measured time. At t = 2 they are -0.1 and 0.5.
  EXPECT_NEAR(t, 2.0f, 0.03f);
  EXPECT_NEAR(Offset().x, -0.05f * t, 1e-4f);
  EXPECT_NEAR(Offset().y, 0.25f * t, 1e-4f);
}

TEST_F(TextureMovingTest, StandsStillWhilePaused) {
  Run(1.0f);
  const glm::vec2 before = Offset();
  Time::SetTimeScale(0);
  Run(1.0f);
  EXPECT_EQ(Offset(), before);
}

TEST_F(TextureMovingTest, StoppedTextureKeepsItsOffsetAndJumpsOnResume) {
  Run(1.0f);
  mover->DoActivateTrigger();
  const glm::vec2 stopped = Offset();
  Run(1.0f);
  EXPECT_EQ(Offset(), stopped);
  mover->DoActivateTrigger();
  Run(0.02f);
  EXPECT_NEAR(Offset().y, 0.25f * Time::time(), 1e-4f);
  EXPECT_GT(Offset().y - stopped.y, 0.2f);
}

TEST(CameraFarScriptTest, SmallDevicesSeeLessFar) {
  struct Case {
    int memory;
    float far;
  };
  // 1024 and 1025 sit on either side of the limit: up to and including 1024 MB the far plane is
  // 80, above it 200. The override is set before the script exists, so its first frame already
  // sees it.
  for (const Case c : {Case{512, 80}, Case{1024, 80}, Case{1025, 200}, Case{4096, 200}}) {
    SCOPED_TRACE(c.memory);
    Device::SetMemoryOverrideMB(c.memory);
    Engine engine;
    GameObject* o = GameObject::Create("Camera");
    auto* camera = o->AddComponent<Camera>();
    o->AddComponent<CameraFarScript>();
    // Without a camera of its own it does nothing.
    GameObject::Create("Bare")->AddComponent<CameraFarScript>();
    engine.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, c.far);
  }
  // Ends the override, which would otherwise stay in force for later tests.
  Device::SetMemoryOverrideMB(std::nullopt);
}

class SpherecastTestTest : public ::testing::Test {
 protected:
  SpherecastTestTest() {
    SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    probe = GameObject::Create("Probe")->AddComponent<SpherecastTest>();
    wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 20});
    // Matches bit 5, which the "layer left out" case clears from its mask.
    wall->SetLayer(5);
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 2});
  }
  // The sink captures this fixture, so it must be removed before the log vector is destroyed; a
  // later log line would write into freed memory.
  ~SpherecastTestTest() override { SetLogSink(nullptr); }

  std::vector<std::string> logged;
  Engine engine;
  SpherecastTest* probe = nullptr;
  GameObject* wall = nullptr;
};

TEST_F(SpherecastTestTest, ReportsWhatLiesAhead) {
  engine.RunFrame(0.02f);
  EXPECT_EQ(probe->CurrentHitObject.get(), wall);
  // The wall's face is 19 m ahead; the sphere's centre stops a radius short.
  EXPECT_NEAR(probe->currentHitDistance, 18.5f, 0.05f);
  EXPECT_EQ(probe->direction, glm::vec3(0, 0, 1));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), "hitting");
}

TEST_F(SpherecastTestTest, MissesGiveNoneAndTheFullDistance) {
  struct Case {
    const char* why;
    float maxDistance;
    std::uint32_t mask;
    glm::vec3 facing;
  };
  // The first ray ends at 10 m, short of the wall's face at 19 m; the second reaches far enough
  // but ignores the wall's layer; the third points the other way.
  const Case cases[] = {{"too short", 10, Physics::AllLayers, {0, 0, 1}},
                        {"layer left out", 50, ~(1u << 5), {0, 0, 1}},
                        {"facing away", 50, Physics::AllLayers, {0, 0, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Without this, a line from an earlier case could be taken for this one's.
    logged.clear();
    probe->maxDistance = c.maxDistance;
    probe->layerMask = c.mask;
    // LookAt takes a world point; it works as a direction here because the probe stands at the
    // origin.
    probe->transform().LookAt(c.facing);
    engine.RunFrame(0.02f);
    EXPECT_EQ(probe->CurrentHitObject.get(), nullptr);
    EXPECT_FLOAT_EQ(probe->currentHitDistance, c.maxDistance);
    EXPECT_TRUE(logged.empty() || logged.back() != "hitting");
  }
}

TEST(RainEffectTest, FallsOverAndAheadOfItsCameraAtItsIntensity) {
  Engine engine;
  GameObject* view = GameObject::Create("Camera");
  view->transform().SetPosition({10, 2, 5});
  // The target has the same x and y as the camera, so ahead is exactly +z and the lead shows up in
  // z alone.
  view->transform().LookAt({10, 2, 50});
  auto* camera = view->AddComponent<Camera>();
  auto* rain = GameObject::Create("Rainobj")->AddComponent<RainEffect>();
  ASSERT_TRUE(rain->particles());
  rain->camera = camera;
  rain->intensity = 0.3f;
  engine.RunFrame(0.02f);
  const glm::vec3 at = rain->transform().position();
  EXPECT_NEAR(at.x, 10, 1e-3f);
  EXPECT_NEAR(at.y, 2 + rain->height, 1e-3f);
  EXPECT_NEAR(at.z, 5 + rain->lead, 1e-3f);
  EXPECT_FLOAT_EQ(rain->particles()->emissionScale, 0.3f);
  // Intensity above 1 is capped: 4 gives an emission scale of 1.
  rain->intensity = 4;
  engine.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(rain->particles()->emissionScale, 1.0f);
}

}  // namespace
}  // namespace tf
