/*
 * Asks the physics world for ray, sphere and overlap hits in small scenes with known distances.
 * The cases cover which collider wins, layer masks, an ignored body and the limit on length. Casts
 * pass through triggers unless asked to report them, while the overlap query lists them. Only the
 * test with the moved wall steps the engine; the others query right after building, so new
 * colliders must be found without a step.
 */
#include "PhysicsScene.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace tf::test {
namespace {

using Queries = PhysicsScene;

// A mask has one bit per layer: Layer(2) is 4, and masks combine with |. n has to stay between 0
// and 31.
constexpr std::uint32_t Layer(int n) { return 1u << n; }

TEST_F(Queries, SphereCastHitsTheNearestBodyOnTheMask) {
  // Along +Z: a dynamic box at 5 (layer 1), a static one at 10 (layer 2), another at 15 (layer 1).
  GameObject* near = StaticBox("Near", {0, 0, 5}, {1, 1, 1});
  // Only this box gets a body, because a cast ignores by Rigidbody and not by collider.
  Rigidbody* nearBody = near->AddComponent<Rigidbody>();
  nearBody->SetUseGravity(false);
  near->SetLayer(1);
  StaticBox("Middle", {0, 0, 10}, {1, 1, 1})->SetLayer(2);
  StaticBox("Far", {0, 0, 15}, {1, 1, 1})->SetLayer(1);
  TriggerBox("Zone", {0, 0, 2}, {3, 3, 1});  // casts pass through triggers

  struct Case {
    std::uint32_t mask;
    const Rigidbody* ignore;
    const char* expected;
    // Near is centred at 5 and half a metre deep to each side, so its face is at 4.5; less the
    // radius of 0.5 the centre travels 4.0.
    float distance;  // of the sphere's centre: box face minus radius
  };
  for (Case c : {Case{Physics::AllLayers, nullptr, "Near", 4.0f}, Case{Layer(2), nullptr, "Middle", 9.0f},
                 Case{Layer(1), nullptr, "Near", 4.0f}, Case{Layer(1), nearBody, "Far", 14.0f},
                 Case{Layer(1) | Layer(2), nearBody, "Middle", 9.0f}}) {
    SCOPED_TRACE(c.expected);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 50.0f, c.mask, c.ignore));
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.distance, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The hit point lies on the face itself, one radius ahead of where the sphere's centre
    // stopped.
    EXPECT_NEAR(hit.point.z, c.distance + 0.5f, 0.01f);
  }
  RaycastHit hit;
  // A collider the sphere already overlaps at the start is not reported. Middle's face is at 9.5,
  // so the centre stops at 9.0, which is 4.0 from the start at 5.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 5}, 0.5f, {0, 0, 1}, hit, 50.0f));  // starts inside Near
  EXPECT_EQ(hit.collider->name(), "Middle");
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
  EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 50.0f, Layer(3)), false);
  EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.0f), false);  // too short
  EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 50.0f) && hit.rigidbody == nearBody, true);
}

TEST_F(Queries, RaycastReturnsTheSurfaceUnderAWheel) {
  // Terrain from (0, 0, 0) to (30, ?, 30), a mesh ramp on top, a truck body above both.
  GameObject* land = GameObject::Create("Land");
  auto* terrain = land->AddComponent<TerrainCollider>();
  std::vector<float> heights;
  // Samples go row by row along z, with x running fastest. The slope along x and the ripple along
  // z differ, so swapped axes would give other heights.
  for (int z = 0; z < 31; ++z)
    for (int x = 0; x < 31; ++x) heights.push_back(0.1f * float(x) + 0.05f * float(z % 4));
  // 31 samples spaced 1 m apart span 30 m.
  terrain->SetHeights(31, 31, 1.0f, heights);
  terrain->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.6f, 0.0f, "grass"}));
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform().SetPosition({20, 5, 20});
  auto* mesh = ramp->AddComponent<MeshCollider>();
  // Two triangles share the edge between corners 1 and 2, wound so that both face up. Only the
  // corner at (5, 2, 5) is raised.
  mesh->SetMesh({{0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {5, 2, 5}}, {0, 2, 1, 1, 2, 3});
  mesh->SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.6f, 0.0f, "road"}));
  GameObject* truck = StaticBox("Truck", {10, 20, 10}, {2, 1, 4});
  Rigidbody* body = truck->AddComponent<Rigidbody>();
  body->SetUseGravity(false);

  RaycastHit hit;
  // The truck covers x from 9 to 11 and z from 8 to 12, so this ray meets its body before the
  // land.
  ASSERT_TRUE(Physics::Raycast({10.3f, 30, 10.6f}, {0, -1, 0}, hit, 100.0f));
  EXPECT_EQ(hit.rigidbody, body);
  // With the truck's own body ignored, the ray goes on to the ground below, as a wheel's ray must.
  ASSERT_TRUE(Physics::Raycast({10.3f, 30, 10.6f}, {0, -1, 0}, hit, 100.0f, Physics::AllLayers, false, body));
  EXPECT_EQ(hit.collider, terrain);
  EXPECT_EQ(hit.collider->material()->name, "grass");
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The spot lies between grid samples, so the ray and SampleHeight() have to interpolate the
  // heights alike.
  EXPECT_NEAR(hit.point.y, terrain->SampleHeight({10.3f, 0, 10.6f}), 1e-3f);
  EXPECT_NEAR(hit.distance, 30.0f - hit.point.y, 1e-3f);

  ASSERT_TRUE(Physics::Raycast({22, 30, 23}, {0, -1, 0}, hit, 100.0f));
  EXPECT_EQ(hit.collider->material()->name, "road");
  // The ray comes down on the edge shared by the two triangles, so either may answer. The flat one
  // has a normal y of 1 and the tilted one about 0.87; both pass.
  EXPECT_GT(hit.normal.y, 0.8f);
  EXPECT_FALSE(Physics::Raycast({22, 30, 23}, {0, -1, 0}, hit, 20.0f));  // stops short of the ramp
}

TEST_F(Queries, RaycastSkipsTriggersUnlessAsked) {
  TriggerBox("Zone", {0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f, Physics::AllLayers, true));
  // The zone is centred at 5 and 2 m deep, so its near face is at 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(Queries, OverlapSphereListsEachColliderOnce) {
  Ground();
  StaticBox("Crate", {1, 0.5f, 0}, {1, 1, 1})->SetLayer(3);
  TriggerBox("Zone", {-1, 0.5f, 0}, {1, 1, 1});
  StaticBox("Away", {10, 0.5f, 0}, {1, 1, 1});
  // The names are sorted because no order of the results is assumed. Duplicates are kept, so a
  // collider listed twice would fail the comparison.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere reaches down to y = -0.5 and so touches the ground's top at 0. Away starts at x =
  // 9.5, far out of reach.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0.5f, 0}, 1.0f)), (std::vector<std::string>{"Crate", "Ground", "Zone"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0.5f, 0}, 1.0f, Layer(3))), std::vector<std::string>{"Crate"});
}

TEST_F(Queries, MovedStaticColliderIsHitWhereItNowIs) {
  GameObject* wall = StaticBox("Wall", {0, 0, 5}, {4, 4, 1});
  // The first step runs with the wall at its old place and the second after the move. A hit at the
  // old place would come at 4.5 instead of 7.5.
  Step();
  wall->transform().SetPosition({0, 0, 8});
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_NEAR(wall->GetComponent<Collider>()->bounds().min.z, 7.5f, 1e-3f);
}

}  // namespace
}  // namespace tf::test
