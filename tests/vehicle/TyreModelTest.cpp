/*
 * Feeds plain numbers to the suspension, tyre, surface and tuning functions, without an engine or
 * a truck. Loaded describes one wheel, SolveTyre turns it into forces, and the tests check the
 * limits those forces must respect. Many expected values are computed from the default
 * ChassisTuning, so they follow when it is retuned.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/vehicle/Surface.h"
#include "platform/vehicle/TyreModel.h"
#include "platform/vehicle/VehicleTuning.h"

namespace tf {
namespace {

TEST(Suspension, PushesButNeverPullsAndStiffensAtTheBumpStop) {
  ChassisTuning t;
  // At zero compression the spring gives nothing and the damper term alone would be negative, so
  // the result has to be cut off at zero.
  EXPECT_EQ(SuspensionForce(t, 0.0f, -3.0f), 0.0f);  // extending fast at full droop: no pull
  float mid = SuspensionForce(t, t.suspensionTravel * 0.5f, 0.0f);
  EXPECT_NEAR(mid, t.springRate * t.suspensionTravel * 0.5f, 1.0f);
  EXPECT_GT(SuspensionForce(t, t.suspensionTravel * 0.5f, 1.0f), mid);  // damper resists compression
  float beforeStop = SuspensionForce(t, t.suspensionTravel * 0.8f, 0.0f);
  float atStop = SuspensionForce(t, t.suspensionTravel, 0.0f);
  // The last 0.2 of the travel would add springRate * travel * 0.2 from the spring alone. Asking
  // for more than twice that shows the bump stop at work.
  EXPECT_GT(atStop - beforeStop, t.springRate * t.suspensionTravel * 0.2f * 2.0f);
}

// With a load of 6000 and a grip of 1 the tyre can give 6000 N in total, the number the checks
// below rely on.
TyreInput Loaded(float forward, float side, float drive = 0, float brake = 0) {
  TyreInput in;
  in.load = 6000;
  in.forwardSpeed = forward;
  in.sideSpeed = side;
  in.driveForce = drive;
  in.brakeForce = brake;
  in.grip = 1.0f;
  in.massShare = 650;
  return in;
}

TEST(Tyre, ForcesStayInsideTheFrictionCircle) {
  ChassisTuning t;
  struct Case {
    float forward, side, drive, brake;
  };
  // Engine, sliding and brakes push past the limit alone and together, including near standstill
  // and rolling backwards.
  for (Case c : {Case{20, 0, 30000, 0}, Case{20, 6, 0, 0}, Case{20, 6, 20000, 0}, Case{15, -8, 0, 40000},
                 Case{0.2f, 3, 9000, 0}, Case{-10, 2, 0, 30000}}) {
    TyreForces f = SolveTyre(t, Loaded(c.forward, c.side, c.drive, c.brake));
    EXPECT_LE(std::hypot(f.forward, f.side), 6000.0f * 1.0001f)
        << "forward " << c.forward << " side " << c.side << " drive " << c.drive << " brake " << c.brake;
  }
}

TEST(Tyre, SideForceOpposesSlidingAndFadesPastThePeak) {
  ChassisTuning t;
  EXPECT_LT(SolveTyre(t, Loaded(20, 1)).side, 0);
  EXPECT_GT(SolveTyre(t, Loaded(20, -1)).side, 0);
  // The side speed is 20 * peakSlip at a forward speed of 20, so the slip ratio is exactly
  // peakSlip and the tyre gives its full 6000 N.
  float atPeak = std::fabs(SolveTyre(t, Loaded(20, 20 * t.peakSlip)).side);
  float sliding = std::fabs(SolveTyre(t, Loaded(20, 20 * t.peakSlip * 4)).side);
  EXPECT_NEAR(atPeak, 6000, 1);
  // At four times the peak slip only the slidingGrip share of the force is left.
  EXPECT_NEAR(sliding, 6000 * t.slidingGrip, 1);
  EXPECT_GT(SolveTyre(t, Loaded(20, 20 * t.peakSlip * 4)).skid, 0.9f);
}

TEST(Tyre, BrakesStopARollingWheelWithoutPushingItBackwards) {
  ChassisTuning t;
  // 0.1 m/s with 650 kg over 0.02 s needs 3250 N to stop: a stronger brake must not give more.
  TyreForces f = SolveTyre(t, Loaded(0.1f, 0, 0, 5000));
  EXPECT_NEAR(f.forward, -3250, 1);
  // A wheel already at rest gets no brake force, which would otherwise set it moving.
  EXPECT_EQ(SolveTyre(t, Loaded(0, 0, 0, 5000)).forward, 0);
  // Side grip of a parked truck settles instead of overshooting.
  float creep = SolveTyre(t, Loaded(0, 0.05f)).side;
  EXPECT_LT(creep, 0);
  // The most that stops the creep within one step: 0.05 * 650 / 0.02 = 1625 N.
  EXPECT_LE(-creep, 0.05f * 650 / 0.02f);
}

TEST(Tyre, WheelspinWhenTheEngineAsksForMoreThanTheGrip) {
  ChassisTuning t;
  EXPECT_EQ(SolveTyre(t, Loaded(5, 0, 3000)).wheelspin, 0);
  // 12000 N is twice what the tyre can pass on, while the 3000 N above is half of it.
  EXPECT_NEAR(SolveTyre(t, Loaded(5, 0, 12000)).wheelspin, 1.0f, 1e-4f);
  TyreInput unloaded = Loaded(5, 0, 3000);
  // A wheel in the air has no load and so no grip, whatever the engine asks for.
  unloaded.load = 0;
  TyreForces air = SolveTyre(t, unloaded);
  EXPECT_EQ(air.forward, 0);
  EXPECT_EQ(air.side, 0);
}

TEST(Surfaces, NamesPickGripAndUnknownNamesDriveLikeDirt) {
  EXPECT_EQ(SurfaceFromName("road"), Surface::Road);
  EXPECT_EQ(SurfaceFromName("mud"), Surface::Mud);
  EXPECT_EQ(SurfaceFromName(""), Surface::Dirt);
  EXPECT_EQ(SurfaceFromName("lava"), Surface::Dirt);
  EXPECT_GT(PropertiesOf(Surface::Road).grip, PropertiesOf(Surface::Mud).grip);
  EXPECT_GT(PropertiesOf(Surface::Mud).grip, PropertiesOf(Surface::Ice).grip);
  EXPECT_STREQ(NameOf(Surface::Snow), "snow");
}

TEST(Tuning, ValidateNamesTheBadField) {
  EXPECT_EQ(VehicleTuning{}.Validate(), "");
  VehicleTuning t;
  t.chassis.springRate = 0;
  // The message holds the field's path, the broken rule and the offending value in brackets.
  EXPECT_EQ(t.Validate(), "chassis.springRate: must be > 0 (0)");
  // Reset each time, so that only one field is wrong and the message must name it.
  t = {};
  t.drive.frontTorqueShare = 1.5f;
  EXPECT_EQ(t.Validate(), "drive.frontTorqueShare: must be within 0..1 (1.5)");
  t = {};
  t.drive.maxRpm = 500;
  EXPECT_EQ(t.Validate(), "drive.maxRpm: must exceed drive.idleRpm (500)");
}

}  // namespace
}  // namespace tf
