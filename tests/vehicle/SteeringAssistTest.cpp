// The player's steering as the truck gets it: lock by speed and grip, the
// swing of the wheels to and from the centre, and the two assists.
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleWorld.h"
#include "platform/vehicle/SteeringAssist.h"

namespace tf {
namespace {

using test::VehicleWorld;

constexpr float kStep = 0.02f;

TEST(SteeringAssist, TheLockShrinksWithSpeedAndWithLessGrip) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.Run(0.5f);
  SteeringAssist steering;
  EXPECT_FLOAT_EQ(steering.LockDegrees(*truck), truck->steerAngleLimit()) << "standing: the full lock";
  world.input.values.throttle = 1;
  float previous = 90;
  for (float kmh : {30.0f, 60.0f, 90.0f}) {
    world.RunUntil(30, [&] { return truck->currentSpeed() >= kmh; });
    float lock = steering.LockDegrees(*truck);
    EXPECT_LT(lock, previous) << kmh;
    EXPECT_LE(lock, truck->steerAngleLimit()) << kmh;
    previous = lock;
  }
  EXPECT_GT(previous, 3) << "still steers at 90 km/h";
  float grippy = steering.LockDegrees(*truck);
  truck->wheels().tuning.tyreGrip *= 0.5f;
  EXPECT_LT(steering.LockDegrees(*truck), grippy);
}

TEST(SteeringAssist, TheWheelsSwingQuicklyBackToTheCentreAndFollowAStickInProportion) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.Run(0.5f);
  SteeringAssist steering;
  const float full = steering.LockDegrees(*truck) / truck->steerAngleLimit();
  int turnIn = 0, back = 0;
  while (steering.Steer(1, *truck, kStep) < full - 1e-4f) ++turnIn;
  while (steering.Steer(0, *truck, kStep) > 1e-4f) ++back;
  EXPECT_NEAR(turnIn * kStep, steering.turnInTime, 2 * kStep);
  EXPECT_NEAR(back * kStep, steering.returnTime, 2 * kStep);
  EXPECT_LT(back, turnIn);
  for (int i = 0; i < 20; ++i) steering.Steer(-0.5f, *truck, kStep);
  EXPECT_NEAR(steering.Steer(-0.5f, *truck, kStep), -0.5f * full, 1e-4f) << "half the stick, half the lock";
}

// A truck sliding sideways to its right with no steering: the help steers
// right, into the slide, and not at all with the assists off.
TEST(SteeringAssist, ASlideIsCaughtByCounterSteering) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.Run(0.5f);
  truck->body().SetVelocity(truck->transform().forward() * 15.0f + truck->transform().right() * 4.0f);
  SteeringAssist steering;
  EXPECT_GT(steering.Steer(0, *truck, kStep), 0.05f);
  steering.assists = false;
  EXPECT_FLOAT_EQ(steering.Steer(0, *truck, kStep), 0.0f);
}

// Spinning right faster than the steering asks for: the stability help
// takes steering off; a yaw the steering asks for is left alone.
TEST(SteeringAssist, AYawBeyondTheAskedOneIsSteeredOut) {
  VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.Run(0.5f);
  SteeringAssist steering;
  truck->body().SetVelocity(truck->transform().forward() * 15.0f);
  truck->body().SetAngularVelocity({0, 2.0f, 0});
  EXPECT_LT(steering.Steer(0, *truck, kStep), -0.05f);
  truck->body().SetAngularVelocity({0, 0.0f, 0});
  EXPECT_NEAR(steering.Steer(0, *truck, kStep), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tf
