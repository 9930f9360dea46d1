#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/ChaseCamera.h"

namespace tf {
namespace {

using test::VehicleWorld;

TEST(ChaseCamera, FollowsBehindAndAboveWithItsCameraChild) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  truck->cameraDistance = 9;
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&truck->transform());
  EXPECT_EQ(rig->distance, 9);
  EXPECT_EQ(rig->height, truck->cameraHeight);
  ASSERT_NE(rig->transform().Find("Camera"), nullptr);
  EXPECT_EQ(&rig->cameraObject(), &rig->transform().Find("Camera")->gameObject());

  world.input.values.throttle = 1;
  world.Run(6);
  glm::vec3 offset = rig->transform().position() - truck->transform().position();
  EXPECT_LT(glm::dot(offset, truck->transform().forward()), -6);  // behind
  EXPECT_GT(offset.y, 1);                                          // above
  EXPECT_GT(glm::dot(rig->transform().forward(), truck->transform().forward()), 0.8f);  // looking ahead at it
}

TEST(ChaseCamera, PullsInFrontOfAWallAndStaysAboveTheGround) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({0, 2, VehicleWorld::kStartZ - 5});
  wall->AddComponent<BoxCollider>()->SetSize({20, 4, 1});
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&truck->transform());
  rig->height = -3;  // would put the camera under the ground
  world.Run(3);
  glm::vec3 camera = rig->transform().position();
  EXPECT_GT(camera.z, VehicleWorld::kStartZ - 4.5f);
  EXPECT_GE(camera.y, world.track.HeightAt(camera.x, camera.z) + rig->groundClearance - 0.01f);
}

TEST(ChaseCamera, SnapsWhenTheTargetIsTeleported) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&truck->transform());
  world.Run(1);
  truck->transform().SetPosition({80, world.track.HeightAt(80, 80) + 0.6f, 80});
  world.Run(0.04f);
  EXPECT_LT(glm::length(rig->transform().position() - truck->transform().position()), 12);
}

}  // namespace
}  // namespace tf
