/*
 * Checks how touch buttons, tilt, the on-screen wheel, the keyboard and scripted input end up in
 * one VehicleControls. MobileControls::Read turns the touch state into controls as the global
 * VehicleSettings direct, and PlayerDriver::Drive merges that with the keys and any added sources.
 * Both are called directly, without running engine frames.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace tf {
namespace {

using Button = MobileControls::Button;

// Settings and input state are global, so SetUp clears both before each test. The engine is a
// member and thus already exists when SetUp creates the canvas object.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VehicleSettings::Get() = {};
    Input::Reset();
    mobile = GameObject::Create("canvas")->AddComponent<MobileControls>();
  }
  void TearDown() override { VehicleSettings::Get() = {}; }

  Engine engine;
  MobileControls* mobile = nullptr;
};

TEST_F(ControlsTest, SteeringSchemeDecidesWhatSteers) {
  mobile->SetPressed(Button::Left, true);
  mobile->SetTilt(0.3f);
  mobile->SetSteeringWheelAngle(90);
  struct Case {
    bool tilt, wheel;
    float steer;
  };
  // All three inputs are held at once and the settings pick one. The button gives -1, a tilt of
  // 0.3 loses the 0.05 dead zone and doubles to 0.5, and 90 degrees of wheel give half lock.
  for (Case c : {Case{false, false, -1.0f}, Case{true, false, (0.3f - 0.05f) * 2.0f}, Case{false, true, 0.5f}}) {
    VehicleSettings::Get().useTiltSteering = c.tilt;
    VehicleSettings::Get().useSteeringWheel = c.wheel;
    EXPECT_NEAR(mobile->Read().steer, c.steer, 1e-5f) << "tilt " << c.tilt << " wheel " << c.wheel;
  }
  mobile->SetTilt(0.02f);  // inside the dead zone
  // The last case left useSteeringWheel on with the wheel at 90 degrees, so the zero also shows
  // that tilt wins when both are on.
  VehicleSettings::Get().useTiltSteering = true;
  EXPECT_EQ(mobile->Read().steer, 0.0f);
}

TEST_F(ControlsTest, ButtonsAndNitroReachTheControlsAndKeyboardTypeIgnoresTouch) {
  mobile->SetPressed(Button::Gas, true);
  mobile->SetPressed(Button::Handbrake, true);
  mobile->nitroInput = 2.5f;
  VehicleControls c = mobile->Read();
  EXPECT_EQ(c.throttle, 1.0f);
  EXPECT_EQ(c.brake, 0.0f);
  EXPECT_EQ(c.handbrake, 1.0f);
  EXPECT_EQ(c.nitroMultiplier, 2.5f);

  VehicleSettings::Get().controllerType = VehicleSettings::ControllerType::Keyboard;
  c = mobile->Read();
  EXPECT_EQ(c.throttle, 0.0f);
  EXPECT_EQ(c.handbrake, 0.0f);

  // The type goes back to Mobile first, so the zero throttle comes from ReleaseAll and not from
  // touch being ignored.
  VehicleSettings::Get().controllerType = VehicleSettings::ControllerType::Mobile;
  mobile->ReleaseAll();
  EXPECT_EQ(mobile->Read().throttle, 0.0f);
}

TEST_F(ControlsTest, PlayerDriverMergesSourcesAndKeysOutrankTilt) {
  GameObject* truck = BuildTruck({});
  auto* player = truck->AddComponent<PlayerDriver>();
  // The wheels swing at once, so the merged steering shows as it is.
  player->steering.turnInTime = player->steering.returnTime = 1e-3f;
  auto* vehicle = truck->GetComponent<VehicleController>();
  EXPECT_EQ(vehicle->driver(), player);
  VehicleSettings::Get().useTiltSteering = true;
  // Past the dead zone this is (0.6 - 0.05) * 2 = 1.1, which is limited to full lock, -1.
  mobile->SetTilt(-0.6f);  // tilting hard left
  mobile->SetPressed(Button::Brake, true);
  DrivingInputValues script;
  script.values.throttle = 0.4f;
  player->AddSource(&script);

  Input::InjectKey(Key::D, true);  // keyboard steers right
  Input::BeginFrame();
  VehicleControls c = player->Drive(*vehicle);
  // Full right, not a sum with the tilt's -1, which would cancel to 0.
  EXPECT_EQ(c.steer, 1.0f);
  EXPECT_EQ(c.brake, 1.0f);
  EXPECT_FLOAT_EQ(c.throttle, 0.4f);

  Input::InjectKey(Key::D, false);
  Input::BeginFrame();
  EXPECT_EQ(player->Drive(*vehicle).steer, -1.0f);  // keys at rest: tilt steers
  // The source is held by pointer and `script` is a local that dies before the engine, so it is
  // taken out before the test ends.
  player->RemoveSource(&script);
  EXPECT_EQ(player->Drive(*vehicle).throttle, 0.0f);
}

}  // namespace
}  // namespace tf
