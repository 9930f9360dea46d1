/*
 * Checks who shares what among materials and renderers: a clone has its own values but the same
 * texture, and a renderer draws with the shared material until its own copy is asked for. The
 * renderer tests build objects inside a local Engine and compare pointers to tell a copy from the
 * original. They also cover the material picked for a sub-mesh, world bounds, and the list of live
 * renderers.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureGenerator.h"

namespace tf {
namespace {

TEST(Material, CloneIsIndependentButSharesTextures) {
  Material original("Paint");
  auto tex = TextureGenerator::Checker(8, glm::vec4(1), glm::vec4(0), 2);
  original.SetMainTexture(tex);
  original.SetColor({1, 0, 0, 1});
  auto copy = original.Clone();
  copy->SetColor({0, 1, 0, 1});
  copy->SetMainTextureOffset({0.5f, 0.25f});
  copy->SetFloat("_Glossiness", 0.8f);
  EXPECT_EQ(original.color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(original.mainTextureOffset(), glm::vec2(0.0f));
  EXPECT_EQ(original.GetFloat("_Glossiness"), 0.0f);
  // Equal pointers show that the texture itself was not duplicated.
  EXPECT_EQ(copy->mainTexture(), tex);
  EXPECT_EQ(copy->mainTextureOffset(), glm::vec2(0.5f, 0.25f));
}

TEST(Material, DecalSlotSetToNoneShowsNothingAndKeepsItsPlacement) {
  Material tyre("Tyre");
  EXPECT_EQ(tyre.GetTexture("_DecalTex"), nullptr);
  tyre.SetTexture("_DecalTex", TextureGenerator::Mud(16));
  tyre.SetTextureScale("_DecalTex", {2, 2});
  ASSERT_NE(tyre.GetTexture("_DecalTex"), nullptr);
  // Null clears the texture but leaves the slot's scale, so a texture set later would appear at
  // the same 2 x 2 tiling.
  tyre.SetTexture("_DecalTex", nullptr);
  EXPECT_EQ(tyre.GetTexture("_DecalTex"), nullptr);
  EXPECT_EQ(tyre.slot("_DecalTex").texture, nullptr);
  EXPECT_EQ(tyre.GetTextureScale("_DecalTex"), glm::vec2(2, 2));
  // Slots are independent of each other.
  EXPECT_EQ(tyre.GetTextureScale("_MainTex"), glm::vec2(1, 1));
}

TEST(MeshRenderer, MaterialMakesOneOwnCopySharedMaterialDoesNot) {
  Engine engine;
  auto shared = std::make_shared<Material>("Body");
  auto mesh = MeshBuilder::Box({1, 1, 1});
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(mesh, shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(mesh, shared);

  EXPECT_EQ(a->sharedMaterial(), shared);
  // This call has a side effect: it clones the shared material and puts the clone in its place.
  // Code that only wants to read should use sharedMaterial().
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  EXPECT_EQ(a->sharedMaterial(), own) << "after the copy, the renderer draws with it";
  own->SetColor({0, 0, 1, 1});
  EXPECT_EQ(shared->color(), glm::vec4(1));
  EXPECT_EQ(b->sharedMaterial(), shared);

  // Through the shared material every user changes.
  b->sharedMaterial()->SetColor({1, 1, 0, 1});
  EXPECT_EQ(shared->color(), glm::vec4(1, 1, 0, 1));
  // Assigning a shared material again drops the own copy.
  a->SetSharedMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), shared);
  // With the old copy dropped, asking again makes a new one instead of handing out the shared
  // material.
  EXPECT_NE(a->material(), shared);
}

TEST(MeshRenderer, SubMeshesUseTheirMaterialAndTheLastRepeats) {
  Engine engine;
  auto m0 = std::make_shared<Material>("Trunk"), m1 = std::make_shared<Material>("Leaves");
  auto* r = GameObject::Create("Tree")->AddComponent<MeshRenderer>();
  // A renderer without materials answers null, so callers have to check before using the result.
  EXPECT_EQ(r->materialFor(0), nullptr);
  r->SetSharedMaterials({m0, m1});
  EXPECT_EQ(r->materialFor(0), m0.get());
  EXPECT_EQ(r->materialFor(1), m1.get());
  // Index 2 is past the end of the two-entry list, so the last entry serves.
  EXPECT_EQ(r->materialFor(2), m1.get());
  const auto& own = r->materials();
  EXPECT_NE(own[0], m0);
  EXPECT_EQ(own[1]->name(), "Leaves (Instance)");
}

TEST(MeshRenderer, BoundsFollowTheTransformAndOnlyLiveRenderersAreListed) {
  Engine engine;
  GameObject* go = GameObject::Create("Crate");
  auto* r = go->AddComponent<MeshRenderer>(MeshBuilder::Box({2, 2, 2}), std::make_shared<Material>());
  go->transform().SetPosition({10, 0, 0});
  // The box is 2 wide, so its left side is at 10 - 1 = 9. Scaled by 3 in x it reaches 10 + 3 = 13
  // on the right.
  EXPECT_NEAR(r->bounds().min.x, 9.0f, 1e-5f);
  go->transform().SetLocalScale({3, 1, 1});
  EXPECT_NEAR(r->bounds().max.x, 13.0f, 1e-5f);
  // Counting instead of searching also catches a renderer that is listed twice.
  auto listed = [&] { return std::count(MeshRenderer::all().begin(), MeshRenderer::all().end(), r); };
  EXPECT_EQ(listed(), 1);
  go->SetActive(false);
  EXPECT_EQ(listed(), 0);
  // The object is switched on again first, so only the disabled component can explain the second
  // absence.
  go->SetActive(true);
  r->SetEnabled(false);
  EXPECT_EQ(listed(), 0);
}

}  // namespace
}  // namespace tf
