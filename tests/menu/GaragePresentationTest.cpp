// The garage's small moving parts: the showcase truck picked at random and
// the turning, sliding props, on a bare engine.
#include <gtest/gtest.h>

#include <set>

#include "menu/MainViewCar.h"
#include "menu/Rotate.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace tf {
namespace {

// Runs two menu components on a bare Engine with no menu scene, stepping time by RunFrame and
// reading the objects back. The showcase is rebuilt under many seeds to see each pick, while a
// single prop is taken through turning, sliding and disabling in turn.
TEST(GaragePresentation, TheShowcaseShowsExactlyOneOfItsFourTrucks) {
  Engine engine;
  std::set<int> shown;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the picks repeatable from run to run.
    Random::InitState(seed);
    GameObject* root = GameObject::Create("MainViewCar");
    auto* view = root->AddComponent<MainViewCar>();
    GameObject* cars[4];
    for (int i = 0; i < 4; ++i) cars[i] = GameObject::Create("car", &root->transform());
    // The four trucks are assigned before the first RunFrame, so they are in place when the pick
    // is made.
    view->car1 = cars[0], view->car2 = cars[1], view->car3 = cars[2], view->car4 = cars[3];
    engine.RunFrame(1.0f / 60);
    int visible = 0;
    for (int i = 0; i < 4; ++i) visible += cars[i]->activeSelf();
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(cars[view->counter]->activeSelf());
    shown.insert(view->counter);
    // The cars are children of root and go with it; the frame after lets the removal happen before
    // the next seed builds its set.
    Destroy(root);
    engine.RunFrame(1.0f / 60);
  }
  EXPECT_EQ(shown.size(), 4u) << "every truck gets its turn";
}

TEST(GaragePresentation, RotateTurnsAndSlidesByItsRatesAndGoesBackWhenDisabled) {
  const struct {
    bool anticlock;
    float expectedYaw;  // after 0.5 s at 40 degrees per second
  } cases[] = {{false, 20.0f}, {true, -20.0f}};
  for (const auto& c : cases) {
    Engine engine;
    GameObject* prop = GameObject::Create("Beacon");
    prop->transform().SetPosition({1, 2, 3});
    auto* turn = prop->AddComponent<Rotate>();
    turn->RotationSpeed = 40;
    turn->anticlockrotate = c.anticlock;
    engine.RunFrame(0.25f);  // Start, then the first turn
    engine.RunFrame(0.25f);
    // Two frames of 0.25 s at 40 degrees per second make 20 degrees, negative when anticlockrotate
    // is set.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(prop->transform().rotation()).y), c.expectedYaw, 0.01f);
    turn->Translate = true;
    turn->rotate = false;
    turn->directionSpeeed = 2;
    engine.RunFrame(0.25f);
    engine.RunFrame(0.25f);
    const float yaw = glm::radians(c.expectedYaw);
    // Two units per second for 0.5 s is one unit. At a yaw of 20 degrees that adds about 0.342 to
    // x and 0.940 to z, and the height stays 2.
    EXPECT_NEAR(glm::distance(prop->transform().position(), glm::vec3(1 + std::sin(yaw), 2, 3 + std::cos(yaw))), 0,
                1e-3f)
        << "one unit along the turned forward axis";
    // No frame runs after this, so the starting position and rotation must be back as soon as the
    // call returns.
    turn->SetEnabled(false);
    EXPECT_NEAR(glm::distance(prop->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(prop->transform().eulerAngles()), 0, 1e-3f) << prop->transform().eulerAngles().y;
  }
}

}  // namespace
}  // namespace tf
