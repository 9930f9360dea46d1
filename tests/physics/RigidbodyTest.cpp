#include <cmath>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace tf::test {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, DragFollowsTheGameEngineLaw) {
  Rigidbody* rb = Coaster("Ball", {0, 0, 0}, {10, 0, 0});
  rb->SetDrag(2.0f);
  rb->SetAngularDrag(1.0f);
  rb->SetAngularVelocity({0, 4, 0});
  Step(50);
  EXPECT_NEAR(rb->velocity().x, 10.0f / std::pow(1.0f + 2.0f * 0.02f, 50.0f), 1e-3f);
  EXPECT_NEAR(rb->angularVelocity().y, 4.0f / std::pow(1.0f + 1.0f * 0.02f, 50.0f), 1e-3f);
}

TEST_F(Bodies, ConstraintsFreezeTheirAxes) {
  Rigidbody* rb = Ball("Ball", {0, 5, 0});
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  rb->SetVelocity({0, 0, 3});
  rb->AddTorque({0, 50, 0}, ForceMode::Impulse);
  rb->AddForceAtPosition({100, 0, 0}, rb->position() + glm::vec3(0, 0, 1), ForceMode::Impulse);
  Step(50);
  EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);  // no fall
  EXPECT_NEAR(rb->position().z, 3.0f, 0.01f);
  EXPECT_GT(rb->position().x, 10.0f);  // the free axis still moves
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);
}

// A body frozen while it moves stands on the frozen axes: the speed it had,
// a speed set afterwards and gravity move it no further there.
TEST_F(Bodies, FreezingAMovingBodyHoldsItsPositionOnTheFrozenAxes) {
  struct Case {
    const char* what;
    RigidbodyConstraints frozen;
    glm::vec3 freeAxes;
  } cases[] = {{"all three", RigidbodyConstraints::FreezePosition, {0, 0, 0}},
               {"only y", RigidbodyConstraints::FreezePositionY, {1, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rigidbody* rb = Ball("Glider", {0, 5, 0});
    rb->SetVelocity({8, 6, -12});
    Step(5);
    const glm::vec3 atFreeze = rb->position();
    const glm::vec3 speed = rb->velocity();
    rb->SetConstraints(c.frozen);
    EXPECT_EQ(rb->velocity() * (glm::vec3(1) - c.freeAxes), glm::vec3(0)) << "a frozen axis reads no speed";
    Step(50);
    rb->SetVelocity({8, 6, -12});
    Step(50);
    const glm::vec3 moved = rb->position() - atFreeze;
    for (int axis = 0; axis < 3; ++axis) {
      if (c.freeAxes[axis] == 0)
        EXPECT_NEAR(moved[axis], 0.0f, 1e-4f) << "axis " << axis;
      else
        EXPECT_GT(std::abs(moved[axis]), std::abs(speed[axis])) << "axis " << axis << " stays free";
    }
    engine.DestroyAll();
  }
}

TEST_F(Bodies, ForceModesScaleByMassAndStep) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step of AddForce(10 along x) on a 2 kg body
  };
  for (Case c : {Case{ForceMode::Force, 10.0f / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 10.0f * 0.02f},
                 Case{ForceMode::Impulse, 10.0f / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
    SCOPED_TRACE(int(c.mode));
    // Mass and force are set before the body's first step, as a spawner would.
    Rigidbody* rb = Coaster("Shell", {0, 0, 0}, {0, 0, 0});
    rb->SetMass(2.0f);
    rb->AddForce({10, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
    engine.DestroyAll();
  }
}

TEST_F(Bodies, ForceOffCentreSpinsTheBody) {
  Rigidbody* rb = Coaster("Ball", {0, 0, 0}, {0, 0, 0});
  glm::vec3 arm(0, 0, 1);
  rb->AddForceAtPosition({0, 10, 0}, rb->worldCenterOfMass() + arm, ForceMode::Impulse);
  // arm × push = (0,0,1) × (0,10,0) turns about -X.
  EXPECT_LT(rb->angularVelocity().x, -1.0f);
  glm::vec3 expected = rb->velocity() + glm::cross(rb->angularVelocity(), arm);
  glm::vec3 actual = rb->GetPointVelocity(rb->worldCenterOfMass() + arm);
  EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f);
}

TEST_F(Bodies, BallRestsOnTheHeightfieldAtTheSampledHeight) {
  // A bowl of 21 x 21 posts 1 m apart, its min corner at (-10, 2, -10), lowest in the middle.
  GameObject* land = GameObject::Create("Land");
  land->transform().SetPosition({-10, 2, -10});
  auto* terrain = land->AddComponent<TerrainCollider>();
  std::vector<float> heights;
  for (int z = 0; z <= 20; ++z)
    for (int x = 0; x <= 20; ++x) heights.push_back(0.02f * float((x - 10) * (x - 10) + (z - 10) * (z - 10)) + 1.0f);
  terrain->SetHeights(21, 21, 1.0f, heights);
  EXPECT_FLOAT_EQ(terrain->SampleHeight({0, 0, 0}), 3.0f);
  EXPECT_FLOAT_EQ(terrain->SampleHeight({1, 0, -2}), 3.0f + 0.02f * 5.0f);
  EXPECT_FLOAT_EQ(terrain->SampleHeight({-50, 0, 0}), 3.0f + 0.02f * 100.0f);  // clamped at the edge
  // Off the posts the surface is Bullet's triangles; a ray agrees with the sample.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3.3f, 20, -4.8f}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, terrain->SampleHeight({3.3f, 0, -4.8f}), 1e-3f);

  // One ball dropped into the middle, one on the gentle slope (it stops there: rolling resistance).
  Rigidbody* middle = Ball("Middle", {0, 6, 0}, 0.5f);
  Rigidbody* slope = Ball("Slope", {1.5f, 6, 0.5f}, 0.5f);
  slope->SetAngularDrag(3.0f);
  Step(400);
  EXPECT_NEAR(middle->position().x, 0.0f, 0.1f);
  EXPECT_NEAR(middle->position().y, 3.5f, 0.01f);
  glm::vec3 p = slope->position();
  EXPECT_NEAR(p.y, terrain->SampleHeight(p) + 0.5f, 0.01f);
}

TEST_F(Bodies, BadDimensionsAreRejectedAndTheOldOnesKept) {
  GameObject* land = GameObject::Create("Land");
  auto* terrain = land->AddComponent<TerrainCollider>();
  terrain->SetHeights(2, 2, 1.0f, {0, 0, 0, 0});
  terrain->SetHeights(3, 3, 1.0f, {0, 0, 0});
  terrain->SetHeights(2, 2, 0.0f, {0, 0, 0, 0});
  terrain->SetHeights(2, 2, 1.0f, {0, NAN, 0, 0});
  EXPECT_EQ(terrain->columns(), 2);
  EXPECT_EQ(terrain->cellSize(), 1.0f);

  auto* sphere = land->AddComponent<SphereCollider>();
  sphere->SetRadius(-1.0f);
  sphere->SetRadius(NAN);
  EXPECT_EQ(sphere->radius(), 0.5f);
  auto* capsule = land->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.0f);
  capsule->SetHeight(-2.0f);
  capsule->SetDirection(3);
  EXPECT_EQ(capsule->radius(), 0.5f);
  EXPECT_EQ(capsule->height(), 2.0f);
  EXPECT_EQ(capsule->direction(), 1);
  auto* box = land->AddComponent<BoxCollider>();
  box->SetSize({1, -1, 1});
  EXPECT_EQ(box->size(), glm::vec3(1.0f));
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject* pusher = StaticBox("Pusher", {-3, 0, 0}, {1, 2, 2});
  Rigidbody* kinematic = pusher->AddComponent<Rigidbody>();
  kinematic->SetIsKinematic(true);
  Rigidbody* ball = Coaster("Ball", {0, 0, 0}, {0, 0, 0});
  // Spawned kinematic (as a template does) far from the origin, it must not
  // hit its neighbour with the jump from the origin to its place.
  engine.BeginBuild();
  GameObject* parked = StaticBox("Parked", {40, 0, 0}, {1, 1, 1});
  parked->AddComponent<Rigidbody>()->SetIsKinematic(true);
  engine.EndBuild();
  Rigidbody* neighbour = Coaster("Neighbour", {41.0f, 0, 0}, {0, 0, 0});
  for (int i = 0; i < 50; ++i) {
    pusher->transform().Translate({0.1f, 0, 0});  // 5 m/s
    Step();
  }
  EXPECT_NEAR(kinematic->position().x, 2.0f, 1e-4f);
  EXPECT_GT(ball->position().x, 2.5f);  // pushed ahead, never through
  EXPECT_GT(ball->velocity().x, 3.0f);
  EXPECT_NEAR(glm::length(neighbour->velocity()), 0.0f, 1e-4f);
}

TEST_F(Bodies, TeleportedDynamicBodyKeepsItsVelocity) {
  Rigidbody* rb = Coaster("Ball", {0, 0, 0}, {2, 0, 0});
  Step(5);
  rb->transform().SetPosition({100, 0, 0});
  Step();
  EXPECT_NEAR(rb->position().x, 100.04f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
}

TEST_F(Bodies, ChildCollidersJoinTheParentBody) {
  Ground();
  GameObject* truck = GameObject::Create("Truck");
  truck->transform().SetPosition({0, 3, 0});
  Rigidbody* rb = truck->AddComponent<Rigidbody>();
  rb->SetMass(1200.0f);
  GameObject* cab = GameObject::Create("Cab", &truck->transform());
  cab->transform().SetLocalPosition({0, 0, 1});
  cab->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
  GameObject* bed = GameObject::Create("Bed", &truck->transform());
  bed->transform().SetLocalPosition({0, 0, -1});
  auto* bedShape = bed->AddComponent<CapsuleCollider>();
  bedShape->SetDirection(2);
  bedShape->SetRadius(0.5f);
  bedShape->SetHeight(2.0f);
  EXPECT_EQ(cab->GetComponent<Collider>()->attachedRigidbody(), rb);
  // The default centre of mass leans to the bigger box.
  EXPECT_GT(rb->centerOfMass().z, 0.0f);

  Step(150);
  EXPECT_NEAR(truck->transform().position().y, 0.5f, 0.03f);  // both shapes rest on the ground
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(truck->transform().position() + glm::vec3(0, 5, -1.2f), {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, bedShape);
  EXPECT_EQ(hit.rigidbody, rb);
  ASSERT_TRUE(Physics::Raycast(truck->transform().position() + glm::vec3(0, 5, 1.2f), {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Cab");

  // Losing the body leaves the colliders behind as static ones.
  Destroy(rb);
  Step();
  ASSERT_TRUE(Physics::Raycast(truck->transform().position() + glm::vec3(0, 5, 1.2f), {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.collider->name(), "Cab");
}

TEST_F(Bodies, CompoundFollowsActivationAndReparenting) {
  GameObject* truck = StaticBox("Truck", {0, 0, 0}, {2, 1, 4});
  Rigidbody* rb = truck->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  GameObject* cab = StaticBox("Cab", {0, 1, 1}, {2, 1, 2});
  cab->transform().SetParent(&truck->transform());
  RaycastHit hit;
  auto hitBody = [&] { return Physics::Raycast({0, 10, 1}, {0, -1, 0}, hit, 20.0f) ? hit.rigidbody : nullptr; };
  // Made static, then re-parented: the cab joins the body at the next step.
  EXPECT_EQ(hitBody(), nullptr);
  Step();
  EXPECT_EQ(hitBody(), rb);
  truck->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 10, 1}, {0, -1, 0}, hit, 20.0f));
  truck->SetActive(true);
  EXPECT_EQ(hitBody(), rb);
  EXPECT_EQ(hit.collider->name(), "Cab");
  rb->SetVelocity({0, 0, 1});
  Step(50);
  EXPECT_NEAR(cab->transform().position().z, 2.0f, 0.03f);
  // Taken off again, it stays behind as a static collider.
  cab->transform().SetParent(nullptr);
  Step(50);
  EXPECT_EQ(hitBody(), nullptr);
}

TEST_F(Bodies, TriggerOnABodyRidesWithItAndIgnoresItsOwnBody) {
  Rigidbody* truck = Coaster("Truck", {-4, 0, 0}, {5, 0, 0});
  GameObject* sensor = GameObject::Create("Sensor", &truck->transform());
  auto* box = sensor->AddComponent<BoxCollider>();
  box->SetSize({3, 3, 3});
  box->SetIsTrigger(true);
  truck->gameObject().AddComponent<EventRecorder>(&logA);
  EXPECT_EQ(box->attachedRigidbody(), truck);
  StaticBox("Post", {0, 0, 4}, {1, 1, 1});  // static: out of the sensor's reach
  Coaster("Barrel", {0, 0, 0}, {0, 0, 0})->gameObject().AddComponent<EventRecorder>(&logB);
  Step(25);  // the sensor reaches the barrel, the truck's sphere does not
  // The body's own object hears the sensor's events; its own sphere never triggers it.
  EXPECT_EQ(logA.Count("enter:Barrel"), 1);
  EXPECT_EQ(logA.Count("enter:Truck"), 0);
  EXPECT_EQ(logA.Count("enter:Post"), 0);
  EXPECT_EQ(logB.Count("enter:Sensor"), 1);

  // Without its body the sensor stays behind as a static trigger.
  Destroy(truck);
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(sensor->transform().position() + glm::vec3(0, 5, 0), {0, -1, 0}, hit, 10.0f,
                               Physics::AllLayers, true));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

}  // namespace
}  // namespace tf::test
