// The sun's shadow follows a caster that moves after standing still, and
// leaves nothing behind where it stood (casters that stand still are drawn
// into the shadow map from a cache). Draws in a real window; skips without one.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace tf {
namespace {

class ScreenshotShadows : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderSettings::Reset();
    RenderSettings::fog = false;
    RenderOptions options;
    options.dynamicResolution = false;
    renderer_ = static_cast<RenderSystem*>(engine_.AddSystem(std::make_unique<RenderSystem>(options)));
    if (renderer_->headless()) GTEST_SKIP() << "no display: " << renderer_->startError();
    auto grey = std::make_shared<Material>("Grey");
    grey->SetColor({0.4f, 0.4f, 0.4f, 1.0f});  // lit ground short of white
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>(MeshBuilder::Plane({80, 80}, 1, 1), grey);
    ground->castShadows = false;
    box_ = GameObject::Create("Box")->AddComponent<MeshRenderer>(MeshBuilder::Box({3, 3, 3}), grey);
    box_->transform().SetPosition({0, 4, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->shadows = LightShadows::Hard;
    // Slanting, so the shadow falls beside the box where the camera sees it.
    sun->transform().LookAt(glm::vec3(0.5f, -1.0f, 0.0f));
    camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
    camera_->transform().SetPosition({6, 18, -14});
    camera_->transform().LookAt(glm::vec3(6, 0, 0));
  }
  void TearDown() override { RenderSettings::Reset(); }

  // Brightness of the ground under the world point, from a screenshot.
  float GroundAt(const std::vector<std::uint8_t>& rgba, int width, int height, glm::vec3 world) const {
    glm::vec3 s = camera_->WorldToScreenPoint(world);
    int x = static_cast<int>(s.x), y = height - 1 - static_cast<int>(s.y);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (p[0] + p[1] + p[2]) / (3.0f * 255.0f);
  }
  std::vector<std::uint8_t> Shot(int& width, int& height) {
    const std::string path = ::testing::TempDir() + "shadow_cache_" + std::to_string(shots_++) + ".png";
    for (int i = 0; i < 3; ++i) engine_.RunFrame(1.0f / 60.0f);
    renderer_->SaveScreenshot(path);
    engine_.RunFrame(1.0f / 60.0f);
    std::vector<std::uint8_t> rgba;
    std::string error;
    EXPECT_TRUE(ImageFile::ReadPng(path, width, height, rgba, error)) << error;
    return rgba;
  }

  Engine engine_;
  RenderSystem* renderer_ = nullptr;
  MeshRenderer* box_ = nullptr;
  Camera* camera_ = nullptr;
  int shots_ = 0;
};

TEST_F(ScreenshotShadows, ShadowMovesWithACasterThatStoodStill) {
  // Ground points in the box's shadow at its first and its second spot.
  const glm::vec3 first(3.5f, 0, 0), second(9.5f, 0, 0);
  int w = 0, h = 0;
  std::vector<std::uint8_t> before = Shot(w, h);
  ASSERT_FALSE(before.empty());
  EXPECT_LT(GroundAt(before, w, h, first) + 0.1f, GroundAt(before, w, h, second)) << "shadow under the box";

  box_->transform().SetPosition({6, 4, 0});
  std::vector<std::uint8_t> after = Shot(w, h);
  ASSERT_FALSE(after.empty());
  EXPECT_LT(GroundAt(after, w, h, second) + 0.1f, GroundAt(after, w, h, first)) << "shadow followed, none left behind";

  box_->gameObject().SetActive(false);
  std::vector<std::uint8_t> gone = Shot(w, h);
  ASSERT_FALSE(gone.empty());
  EXPECT_NEAR(GroundAt(gone, w, h, second), GroundAt(gone, w, h, first), 0.05f) << "no shadow of a hidden box";
}

}  // namespace
}  // namespace tf
