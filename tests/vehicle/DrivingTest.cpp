/*
 * Drives complete trucks over generated ground and judges them by measured results: speeds, times,
 * distances and wheel states. A test spawns a truck in a VehicleWorld, writes world.input.values
 * as the driver's hands and steps the simulation in 0.02 s frames. Inputs stay in force until they
 * are overwritten. RunUntil returns the simulated seconds, which reach the given limit when its
 * condition never comes true, so a result below the limit means the event happened.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "VehicleWorld.h"

namespace tf {
namespace {

using test::FlatGround;
using test::VehicleWorld;

TEST(Driving, WithoutControlTheTruckDoesNotAccelerate) {
  VehicleWorld world(FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  truck->canControl = false;
  world.input.values.throttle = 1;
  world.Run(4);
  EXPECT_LT(truck->currentSpeed(), 1.0f);
  // The throttle is still held from before, so the truck sets off as soon as control returns.
  truck->canControl = true;
  world.Run(2);
  EXPECT_GT(truck->currentSpeed(), 20.0f);
}

TEST(Driving, ReachesAndHoldsItsSpeedCap) {
  for (float cap : {60.0f, 110.0f}) {
    VehicleWorld world(FlatGround());
    VehicleController* truck = world.SpawnOnGround();
    truck->maxspeed = cap;
    world.input.values.throttle = 1;
    world.Run(22);
    float low = 1e9f, high = 0;
    // The condition is never true, so the full 5 s are run and the speed is sampled after every
    // frame. For a cap of 60 the samples must stay between 57 and 63.
    world.RunUntil(
        5, [] { return false; },
        [&] {
          low = std::min(low, truck->currentSpeed());
          high = std::max(high, truck->currentSpeed());
        });
    EXPECT_GT(low, cap * 0.95f) << "cap " << cap;
    EXPECT_LT(high, cap * 1.05f) << "cap " << cap;
  }
}

// Each call builds a fresh world and changes nothing but the engine torque, so the returned times
// can be compared with each other.
float ZeroTo60(float engineTorque) {
  VehicleWorld world(FlatGround());
  VehicleTuning tuning;
  tuning.drive.engineTorque = engineTorque;
  VehicleController* truck = world.SpawnOnGround(tuning);
  world.Run(1);  // settle on the springs
  world.input.values.throttle = 1;
  float seconds = world.RunUntil(30, [&] { return truck->currentSpeed() >= 60; });
  std::printf("0-60 km/h with %.0f N·m: %.2f s\n", engineTorque, seconds);
  return seconds;
}

TEST(Driving, MoreEngineTorqueAcceleratesFaster) {
  float weak = ZeroTo60(1000), stock = ZeroTo60(1600), strong = ZeroTo60(2600);
  // A run that never gets to 60 returns at least 30, so this proves the weakest engine made it.
  // The ratios below then bound the other two times.
  EXPECT_LT(weak, 30);
  EXPECT_GT(weak, stock * 1.15f);
  EXPECT_GT(stock, strong * 1.15f);
}

TEST(Driving, RaisedCurrentSpeedPushesForwardUpToTheCap) {
  VehicleWorld world(FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  truck->maxspeed = 80;
  world.Run(1);
  for (int i = 0; i < 100; ++i) {  // nitro-like: +25 km/h every frame for 2 s
    // Near the cap this asks for about 105 km/h, yet the speed must stay below 84, so the cap also
    // holds against speed set from outside.
    truck->SetCurrentSpeed(truck->currentSpeed() + 25);
    world.Run(0.02f);
  }
  EXPECT_GT(truck->currentSpeed(), 70);
  EXPECT_LT(truck->currentSpeed(), 80 * 1.05f);
  // currentSpeed carries no direction, so the velocity is projected on the truck's heading.
  EXPECT_GT(glm::dot(truck->body().velocity(), truck->transform().forward()), 0);
}

TEST(Driving, BrakesStopTheTruckAndHeldBrakeReverses) {
  VehicleWorld world(FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.input.values.throttle = 1;
  world.Run(6);
  ASSERT_GT(truck->forwardSpeed(), 15);
  // Assigning a whole new value also puts the throttle back to its default.
  world.input.values = {.brake = 1};
  float stopping = world.RunUntil(10, [&] { return truck->forwardSpeed() < 0.5f; });
  EXPECT_LT(stopping, 4.0f);
  // The brake is still held, and from standstill the same input now drives the truck backwards.
  world.Run(4);
  EXPECT_LT(truck->forwardSpeed(), -3.0f);
  // forwardSpeed turns negative in reverse while currentSpeed stays positive, so it can be
  // compared with the reverse limit directly.
  EXPECT_GT(truck->currentSpeed(), truck->tuning.reverseMaxSpeed * 0.8f);
  EXPECT_LT(truck->currentSpeed(), truck->tuning.reverseMaxSpeed * 1.05f);
}

TEST(Driving, SwitchedOffTheTruckStillStandsOnItsWheels) {
  VehicleWorld world(FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.input.values.throttle = 1;
  world.Run(4);
  float rideHeight = truck->transform().position().y;
  // Only the controller component is switched off; the wheels must keep carrying the body without
  // it.
  truck->SetEnabled(false);
  world.Run(4);
  EXPECT_NEAR(truck->transform().position().y, rideHeight, 0.15f);
  EXPECT_EQ(truck->wheels().groundedCount(), 4);
  EXPECT_GT(truck->currentSpeed(), 5.0f);  // coasting, not braked
}

TEST(Driving, WheelsCarryTheTruckAndShowSteerAndTravel) {
  VehicleWorld world(FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  world.Run(2);
  VehicleWheels& wheels = truck->wheels();
  // Stops the test here on a mismatch, since the loop below indexes four wheels.
  ASSERT_EQ(wheels.wheelCount(), 4);
  const ChassisTuning& t = wheels.tuning;
  for (int i = 0; i < 4; ++i) {
    const WheelState& s = wheels.state(i);
    EXPECT_TRUE(s.grounded);
    EXPECT_GT(s.compression, t.suspensionTravel * 0.2f);  // sagging on the springs,
    EXPECT_LT(s.compression, t.suspensionTravel * 0.6f);  // with travel left for bumps
    EXPECT_EQ(s.surface, Surface::Dirt);
  }
  world.input.values = {.throttle = 0.5f, .steer = 1};
  world.Run(1);
  Transform* frontLeft = truck->transform().Find("WheelFL");
  ASSERT_NE(frontLeft, nullptr);
  EXPECT_GT(frontLeft->localEulerAngles().y, 5.0f);
  // The suspension extends downwards, so the visible wheel hangs below its mount point.
  EXPECT_LT(frontLeft->localPosition().y, wheels.layout(0).mount.y);
}

TEST(Driving, AnUpsideDownTruckRollsBackOntoItsWheels) {
  VehicleWorld world(FlatGround());
  // Rolled about its long axis to 5 degrees short of fully inverted.
  VehicleController* truck = world.SpawnTruck({0, 2.5f, 0}, glm::angleAxis(glm::radians(175.0f), glm::vec3(0, 0, 1)));
  // Time to drop onto the roof: a free fall of 2.5 m takes about 0.7 s.
  world.Run(1);
  ASSERT_TRUE(truck->isUpsideDown());
  float upright = world.RunUntil(10, [&] {
    // An up vector with y above 0.9 is within about 26 degrees of upright; the wheel count rules
    // out a truck still in the air.
    return truck->transform().up().y > 0.9f && truck->wheels().groundedCount() == 4;
  });
  EXPECT_LT(upright, 10.0f);
  world.input.values.throttle = 1;
  world.Run(3);
  EXPECT_GT(truck->currentSpeed(), 20);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(Driving, EffectHooksReportSlipAndRpmUnlessSettingsForbid) {
  test::VehicleWorld world(test::FlatGround());
  VehicleController* truck = world.SpawnOnGround();
  float idle = truck->engineRpm();
  world.input.values.throttle = 1;
  world.Run(5);
  EXPECT_GT(truck->engineRpm(), idle + 500);
  EXPECT_GT(truck->exhaustIntensity(), 0.2f);
  world.input.values = {.throttle = 1, .steer = 1, .handbrake = 1};  // handbrake turn
  float skid = 0, dust = 0;
  world.RunUntil(
      1.5f, [] { return false; },
      [&] {
        // Keeps the peak over all wheels and frames, because a slide comes and goes and a single
        // reading could miss it.
        for (int i = 0; i < 4; ++i) {
          skid = std::max(skid, truck->wheels().skidIntensity(i));
          dust = std::max(dust, truck->wheels().dustIntensity(i));
        }
      });
  EXPECT_GT(skid, 0.5f);
  EXPECT_GT(dust, 0.5f);
  VehicleSettings::Get().noSkidmarks = true;
  VehicleSettings::Get().noParticleEffects = true;
  for (int i = 0; i < 4; ++i) {
    // No frame has run since the settings changed, so they must take effect when the value is
    // read.
    EXPECT_EQ(truck->wheels().skidIntensity(i), 0);
    EXPECT_EQ(truck->wheels().dustIntensity(i), 0);
  }
  EXPECT_EQ(truck->exhaustIntensity(), 0);
  // The settings are global and would otherwise stay switched for later tests.
  VehicleSettings::Get() = {};
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Measures the straight-line distance from 66 km/h to a near stop on one surface. Braking starts
// at the same speed everywhere, provided it is reached within 30 s, which leaves grip as the
// difference.
float StoppingDistanceOn(const char* surface) {
  TestTrackOptions ground = test::FlatGround();
  ground.surface = surface;
  test::VehicleWorld world(ground);
  VehicleController* truck = world.SpawnOnGround();
  // Slightly above the 66 at which braking starts, so the cap does not keep the truck from getting
  // there.
  truck->maxspeed = 70;
  world.input.values.throttle = 1;
  world.RunUntil(30, [&] { return truck->currentSpeed() >= 66; });
  glm::vec3 start = truck->transform().position();
  world.input.values = {.brake = 1};
  // Ends just before standstill, as a brake held longer would start to reverse the truck.
  world.RunUntil(20, [&] { return truck->forwardSpeed() < 0.5f; });
  // Confirms that the wheel really ran on the requested surface.
  EXPECT_EQ(truck->wheels().state(0).surface, SurfaceFromName(surface));
  return glm::length(truck->transform().position() - start);
}

TEST(Driving, SurfaceGripDecidesTheStoppingDistance) {
  float road = StoppingDistanceOn("road"), mud = StoppingDistanceOn("mud"), ice = StoppingDistanceOn("ice");
  std::printf("stopping from 66 km/h: road %.1f m, mud %.1f m, ice %.1f m\n", road, mud, ice);
  EXPECT_LT(road * 1.3f, mud);
  EXPECT_LT(mud * 1.5f, ice);
}

}  // namespace
}  // namespace tf
