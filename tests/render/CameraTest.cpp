/*
 * Checks how a camera maps between world and screen, which camera counts as the main one, what a
 * frustum keeps, and how quality levels clamp. The camera tests share a fixture that sets the
 * screen to 1280x720 and holds an Engine while objects are created, so expected pixels can be
 * written as plain numbers. Quality is static state outside that fixture, so its test saves the
 * level first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/QualitySettings.h"

namespace tf {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  Engine engine;
};

TEST_F(CameraTest, WorldToScreenIsLeftHandedWithOriginBottomLeft) {
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  // An unrotated camera looks along +Z, so from z = -10 the origin lies 10 units ahead and lands
  // at 1280 / 2, 720 / 2. The returned z is that distance and turns negative behind the camera.
  cam->transform().SetPosition({0, 0, -10});
  glm::vec3 ahead = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  glm::vec3 rightUp = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_GT(rightUp.x, 640.0f);
  EXPECT_GT(rightUp.y, 360.0f);
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.0f) << "behind the camera";

  // Turned to look along +X, world +Z is on the left.
  cam->transform().SetEulerAngles({0, 90, 0});
  cam->transform().SetPosition({-10, 0, 0});
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, 1}).x, 640.0f);
}

TEST_F(CameraTest, ScreenPointToRayInvertsWorldToScreen) {
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->transform().SetPosition({3, 4, 5});
  cam->transform().LookAt({10, 0, 20});
  glm::vec3 target(8, 1, 17);
  glm::vec3 screen = cam->WorldToScreenPoint(target);
  // Cutting the point down to a vec2 drops its depth, so the ray can be compared with the target
  // by direction only.
  Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
  glm::vec3 toTarget = glm::normalize(target - ray.origin);
  EXPECT_GT(glm::dot(ray.direction, toTarget), 0.99999f);
}

TEST_F(CameraTest, MainPrefersTaggedThenDepthAndSkipsDisabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), plain);
  GameObject* tagged = GameObject::Create("Tagged");
  tagged->SetTag("MainCamera");
  auto* low = tagged->AddComponent<Camera>();
  // Depth 5 does not help the untagged camera: the tag is looked at first, and depth decides only
  // between tagged ones.
  plain->depth = 5;
  EXPECT_EQ(Camera::main(), low);
  GameObject* tagged2 = GameObject::Create("Tagged2");
  tagged2->SetTag("MainCamera");
  auto* high = tagged2->AddComponent<Camera>();
  high->depth = 1;
  EXPECT_EQ(Camera::main(), high);
  high->SetEnabled(false);
  EXPECT_EQ(Camera::main(), low);
}

TEST_F(CameraTest, FrustumKeepsWhatIsAheadAndDropsTheRest) {
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->farClipPlane = 100;
  Frustum f(cam->viewProjectionMatrix());
  auto box = [](glm::vec3 c) { return Bounds{c - 0.5f, c + 0.5f}; };
  EXPECT_TRUE(f.Intersects(box({0, 0, 10})));
  EXPECT_TRUE(f.Intersects(box({0, 0, 0.1f}))) << "straddles the near plane";
  EXPECT_FALSE(f.Intersects(box({0, 0, -5})));
  EXPECT_FALSE(f.Intersects(box({0, 0, 150})));
  // At this distance the unit box begins at x = 39.5, outside the side plane although its depth is
  // in range.
  EXPECT_FALSE(f.Intersects(box({40, 0, 10})));
  EXPECT_FALSE(f.Intersects(Bounds{}));
}

TEST(QualitySettings, LevelsClampAndLowerLevelsCostLess) {
  int before = QualitySettings::GetQualityLevel();
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // The getters report the current level, so the low values must be read before the level changes.
  int lowShadow = QualitySettings::shadowResolution();
  float lowDraw = QualitySettings::drawDistance();
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::levelCount() - 1);
  QualitySettings::SetQualityLevel(1);
  EXPECT_LT(lowShadow, QualitySettings::shadowResolution());
  EXPECT_LT(lowDraw, QualitySettings::drawDistance());
  QualitySettings::SetQualityLevel(before);
}

}  // namespace
}  // namespace tf
