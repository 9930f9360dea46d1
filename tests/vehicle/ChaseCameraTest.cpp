/*
 * Puts the chase camera into a flat simulated world and checks where it settles, how steady its
 * view is and how wide its lens opens. Some tests follow a driven truck whose controls come from
 * world.input; others move a bare object by hand, so that its path is known exactly. The rig is
 * given its target with SetTarget before any frame runs, and its pose is then read after the
 * engine has stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "VehicleWorld.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/ChaseCamera.h"

namespace tf {
namespace {

using test::VehicleWorld;

TEST(ChaseCamera, FollowsBehindAndAboveWithItsCameraChild) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  // Must come before SetTarget: the rig is expected to have taken its distance and height from the
  // truck as soon as that call returns, with no frame run in between.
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
  // The dot product gives the offset along the truck's heading, negative when the camera is
  // behind. With a distance of 9, the limit of -6 leaves 3 m for lag while the truck accelerates.
  EXPECT_LT(glm::dot(offset, truck->transform().forward()), -6);                        // behind
  EXPECT_GT(offset.y, 1);                                                               // above
  EXPECT_GT(glm::dot(rig->transform().forward(), truck->transform().forward()), 0.8f);  // looking ahead at it
}

TEST(ChaseCamera, PullsInFrontOfAWallAndStaysAboveTheGround) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  GameObject* wall = GameObject::Create("Wall");
  // The truck faces +Z, so the wall stands behind it, in the camera's path. It is 1 m thick and
  // centred 5 m back, which puts its near face at kStartZ - 4.5, the bound checked below.
  wall->transform().SetPosition({0, 2, VehicleWorld::kStartZ - 5});
  wall->AddComponent<BoxCollider>()->SetSize({20, 4, 1});
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&truck->transform());
  // Set after SetTarget, which fills in the height from the truck and would overwrite it.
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
  // A jump of about 983 m, from (0, -900) to (80, 80) on the ground plane.
  truck->transform().SetPosition({80, world.track.HeightAt(80, 80) + 0.6f, 80});
  // Two 0.02 s frames, far too short for an eased follow to cover the jump.
  world.Run(0.04f);
  EXPECT_LT(glm::length(rig->transform().position() - truck->transform().position()), 12);
}

// A target that rides over sharp bumps at a steady pace: the view's pitch
// stays almost level (the followed height eases), it never rolls.
TEST(ChaseCamera, KeepsTheHorizonSteadyOverBumps) {
  VehicleWorld world(test::FlatGround());
  GameObject* target = GameObject::Create("bumpy");
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&target->transform());
  // The extremes start at the opposite ends of the pitch range, so the first sample taken replaces
  // both.
  float lowest = 90, highest = -90, roll = 0;
  for (int frame = 0; frame < 300; ++frame) {
    float t = static_cast<float>(frame) / 60.0f;
    float bump = 0.3f * std::sin(2.0f * 3.14159265f * 5.0f * t);  // 5 Hz, 0.6 m from trough to crest
    target->transform().SetPosition({0, 2 + bump, VehicleWorld::kStartZ + 15 * t});
    world.engine.RunFrame(1.0f / 60.0f);
    // Skips the first 2 s, in which the rig is still easing in. The remaining 180 frames cover 3
    // s, or 15 full bumps.
    if (frame < 120) continue;  // settled
    glm::vec3 forward = rig->transform().forward();
    // The forward vector has unit length, so its y is the sine of the pitch.
    float pitch = glm::degrees(std::asin(forward.y));
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
    // The right vector lies flat when the horizon is level, so any y in it is roll.
    roll = std::max(roll, std::fabs(rig->transform().right().y));
  }
  EXPECT_LT(highest - lowest, 0.5f) << "degrees of pitch the bumps put into the view";
  EXPECT_LT(roll, 1e-3f);
}

// A truck dropping off a ledge stays in the middle of the view.
TEST(ChaseCamera, FollowsADropWithoutLosingTheTruck) {
  VehicleWorld world(test::FlatGround());
  GameObject* target = GameObject::Create("falling");
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  rig->SetTarget(&target->transform());
  for (int frame = 0; frame < 150; ++frame) {
    float t = static_cast<float>(frame) / 60.0f;
    float y = 40 - (t < 0.5f ? 0.0f : 4.9f * (t - 0.5f) * (t - 0.5f));  // free fall after half a second
    // The target moves before the frame runs, so the rig works with the pose it is then compared
    // against. By the last frame the target has fallen about 19 m.
    target->transform().SetPosition({0, y, VehicleWorld::kStartZ + 15 * t});
    world.engine.RunFrame(1.0f / 60.0f);
    glm::vec3 toTruck = glm::normalize(rig->focus() - rig->transform().position());
    // Both vectors have unit length, so a dot product above cos 12° keeps the focus within 12
    // degrees of the view axis. It is checked on each frame, because a lag in the middle of the
    // drop would not show at the end.
    ASSERT_GT(glm::dot(toTruck, rig->transform().forward()), std::cos(glm::radians(12.0f))) << "at " << t << " s";
  }
}

TEST(ChaseCamera, WidensWithSpeedAndMoreWithNitro) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  auto* rig = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  // The test adds the Camera to the rig's camera child itself, and reads back the field of view
  // that the rig drives.
  auto* lens = rig->cameraObject().AddComponent<Camera>();
  rig->SetTarget(&truck->transform());
  world.Run(1);
  EXPECT_NEAR(lens->fieldOfView, rig->fieldOfView, 0.2f) << "standing";
  world.input.values.throttle = 1;
  world.Run(8);
  float cruising = lens->fieldOfView;
  EXPECT_GT(cruising, rig->fieldOfView + 2);
  EXPECT_LE(cruising, rig->fieldOfView + rig->speedWidening + 0.01f);
  // The throttle stays at 1, so the extra widening comes on top of the cruising one. The upper
  // bound below therefore adds both widenings.
  world.input.values.nitroMultiplier = 2.5f;
  world.Run(2);
  EXPECT_GT(lens->fieldOfView, cruising + 3);
  EXPECT_LE(lens->fieldOfView, rig->fieldOfView + rig->speedWidening + rig->nitroWidening + 0.01f);
}

}  // namespace
}  // namespace tf
