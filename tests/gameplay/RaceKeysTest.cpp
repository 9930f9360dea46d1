// The keyboard and gamepad in a race: every key of the README and a gamepad
// button for each, pressed through the input layer, with the rules of the
// on-screen buttons they stand for.
#include <functional>
#include <string>

#include "RaceScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf::test {
namespace {

// One input under test: inject(true) presses it, inject(false) releases it, and what names it in
// failure messages.
struct Press {
  const char* what;
  std::function<void(bool down)> inject;
};

Press KeyPress(const char* what, Key key) {
  return {what, [key](bool down) { Input::InjectKey(key, down); }};
}
Press PadPress(const char* what, GamepadButton button) {
  return {what, [button](bool down) { Input::InjectButton(button, down); }};
}

class RaceKeys : public RaceScene {
 protected:
  // Press and release get a frame each, so the race sees the button both down and up.
  void Tap(const Press& press) {
    press.inject(true);
    engine->RunFrame(kFrame);
    press.inject(false);
    engine->RunFrame(kFrame);
  }
  // Takes km/h and sets m/s along the truck's nose, so 60 becomes about 16.7. The whole velocity
  // is replaced, including any sideways or falling part.
  void SetSpeed(float kmh) {
    gm()->currentvehicle->GetComponent<Rigidbody>()->SetVelocity(gm()->currentvehicle->transform().forward() *
                                                                 (kmh / 3.6f));
  }
};

TEST_F(RaceKeys, NitroKeysBoostOnlyAboveTwentyFive) {
  for (const Press& nitro : {KeyPress("shift", Key::LeftShift), KeyPress("right shift", Key::RightShift),
                             KeyPress("N", Key::N), PadPress("gamepad A", GamepadButton::A)}) {
    Load(0);  // a boost that runs holds the button until it ends
    RunFor(5);
    MobileControls& controls = *gm()->mobileButton;
    SetSpeed(15);
    Tap(nitro);
    EXPECT_EQ(controls.nitroInput, 1) << nitro.what << " at 15 km/h";
    SetSpeed(60);
    Tap(nitro);
    EXPECT_EQ(controls.nitroInput, 2.5f) << nitro.what << " at 60 km/h";
  }
}

TEST_F(RaceKeys, ResetKeysPutTheTruckOnTheNearestResetPoint) {
  Load(0);
  Autopilot();
  RunFor(12);
  PlayerRace_Manager& truck = *gm()->racemanager;
  for (const Press& reset : {KeyPress("R", Key::R), PadPress("gamepad Y", GamepadButton::Y)}) {
    ASSERT_NE(truck.bestTarget, nullptr);
    // Lifts the truck far off, so that it cannot pass by already standing near the reset point.
    truck.transform().SetPosition(truck.transform().position() + glm::vec3(0, 40, 0));
    engine->RunFrame(kFrame);
    // Read after a frame at the new height, so it is the target in force just before the press.
    // The truck must appear 3 above it.
    const glm::vec3 spot = truck.bestTarget->position() + glm::vec3(0, 3, 0);
    // Tap would run a second frame for the release, and the truck would move on before its
    // position is compared.
    reset.inject(true);
    engine->RunFrame(kFrame);
    reset.inject(false);
    EXPECT_LT(glm::length(truck.transform().position() - spot), 0.5f) << reset.what;
    RunFor(2);
  }
}

TEST_F(RaceKeys, PauseKeysPauseAndResume) {
  Load(0);
  RunFor(5);
  // The first press of a pair pauses and the second resumes, so each pair starts with the race
  // running. Gamepad B stands only as a resume, after Back has paused.
  const Press pairs[][2] = {{KeyPress("P", Key::P), KeyPress("P", Key::P)},
                            {KeyPress("Escape", Key::Escape), KeyPress("Escape", Key::Escape)},
                            {PadPress("gamepad start", GamepadButton::Start),
                             PadPress("gamepad start", GamepadButton::Start)},
                            {PadPress("gamepad back", GamepadButton::Back), PadPress("gamepad B", GamepadButton::B)}};
  for (const auto& pair : pairs) {
    Tap(pair[0]);
    EXPECT_EQ(Time::timeScale(), 0) << pair[0].what << " pauses";
    EXPECT_TRUE(Visible("_PauseMenu")) << pair[0].what;
    EXPECT_FALSE(Visible("gameplyUI")) << pair[0].what;
    Tap(pair[1]);
    EXPECT_EQ(Time::timeScale(), 1) << pair[1].what << " resumes";
    EXPECT_FALSE(Visible("_PauseMenu")) << pair[1].what;
    EXPECT_TRUE(Visible("canvas")) << pair[1].what;
  }
}

// The handbrake button of a gamepad must not pause the race.
TEST_F(RaceKeys, GamepadBIsTheHandbrakeWhileDriving) {
  // No menu is open here, unlike in the pause test, where the same button resumes the race.
  Load(0);
  RunFor(5);
  Tap(PadPress("gamepad B", GamepadButton::B));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Visible("_PauseMenu"));
}

TEST_F(RaceKeys, BackOnTheResultScreenLeadsToTheMenu) {
  Load(0);
  RunFor(5);
  gm()->missionLose();
  // The lose screen is given time to appear, because the Escape press below is meant for it and
  // would pause a running race instead.
  RunFor(5);
  ASSERT_TRUE(Visible("_missionlose"));
  Tap(KeyPress("Escape", Key::Escape));
  // Gives the scene change one more frame to take effect before the name is read.
  engine->RunFrame(kFrame);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace tf::test
