// Scenery in the camera's way thins out over a moment and gets its own
// materials back once it is out of the way; what has a collider is left to
// the camera's pull-in.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/SceneryFade.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneryFadeTest : public ::testing::Test {
 protected:
  // Physics must be present because one test gives its scenery a collider.
  SceneryFadeTest() { engine.AddSystem(std::make_unique<PhysicsSystem>()); }

  // Makes a 6 m high box without a collider. Every tree shares `bark`, so a fade that changed the
  // material in place would show on all of them.
  MeshRenderer* Tree(const glm::vec3& at) {
    GameObject* tree = GameObject::Create("pine");
    tree->transform().SetPosition(at);
    auto* renderer = tree->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshBuilder::Box({1, 6, 1}));
    renderer->SetSharedMaterial(bark);
    return renderer;
  }
  float Opacity(const MeshRenderer& r) const { return r.sharedMaterial()->color().a; }

  Engine engine;
  std::shared_ptr<Material> bark = std::make_shared<Material>();
  // The line of sight runs along x = 0 and passes z = -4 at a height of 1.5, inside a tree placed
  // at {0, 3, -4}.
  const glm::vec3 eye{0, 2, -8}, focus{0, 1, 0};
};

TEST_F(SceneryFadeTest, ATreeInTheWayFadesAndComesBackWhenTheViewMoves) {
  MeshRenderer* inTheWay = Tree({0, 3, -4});
  MeshRenderer* aside = Tree({10, 3, -4});
  SceneryFade fade;
  fade.Update(eye, focus, 0.4f, kFrame);
  EXPECT_TRUE(fade.IsFaded(*inTheWay));
  EXPECT_FALSE(fade.IsFaded(*aside));
  EXPECT_EQ(aside->sharedMaterial(), bark);
  // One frame is enough to count as faded, though the opacity has only begun to drop.
  EXPECT_GT(Opacity(*inTheWay), SceneryFade::kAlpha) << "thins out, does not vanish at once";
  // Half a second more, enough for the fade to reach its final opacity.
  for (int i = 0; i < 30; ++i) fade.Update(eye, focus, 0.4f, kFrame);
  EXPECT_FLOAT_EQ(Opacity(*inTheWay), SceneryFade::kAlpha);
  EXPECT_FLOAT_EQ(bark->color().a, 1.0f) << "the shared material is left alone";

  const glm::vec3 movedEye{20, 2, -8}, movedFocus{20, 1, 0};
  fade.Update(movedEye, movedFocus, 0.4f, kFrame);
  // IsFaded turns false as soon as the view is clear, while the tree still wears its own fading
  // material.
  EXPECT_FALSE(fade.IsFaded(*inTheWay));
  EXPECT_NE(inTheWay->sharedMaterial(), bark) << "still coming back";
  for (int i = 0; i < 30; ++i) fade.Update(movedEye, movedFocus, 0.4f, kFrame);
  // The very same shared material object must return, not a copy that looks alike.
  EXPECT_EQ(inTheWay->sharedMaterial(), bark);
}

TEST_F(SceneryFadeTest, WhatHasAColliderIsNotFaded) {
  MeshRenderer* rock = Tree({0, 3, -4});
  // Same place and size as the tree that fades, so the collider alone makes the difference.
  rock->gameObject().AddComponent<BoxCollider>()->SetSize({1, 6, 1});
  EXPECT_FALSE(SceneryFade::IsFadeable(*rock));
  SceneryFade fade;
  fade.Update(eye, focus, 0.4f, kFrame);
  EXPECT_FALSE(fade.IsFaded(*rock));
  EXPECT_EQ(rock->sharedMaterial(), bark);
}

}  // namespace
}  // namespace tf
