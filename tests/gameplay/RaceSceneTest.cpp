/*
 * Plays stretches of a race and checks what the player would see and what the store keeps, from
 * the countdown to the result buttons. Tests store their choices, load the scene, step game time
 * and look objects up by name, where a hidden object counts as not found. Waiting times are fitted
 * to the start sequence, which takes about 4.5 s before the trucks may drive.
 */
#include <string>
#include <vector>

#include "RaceScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/VehicleController.h"
#include "presentation/CannotStartNotice.h"
#include "scenes/Scenes.h"
#include "tracking/LapTimeManager.h"

namespace tf::test {
namespace {

bool CanControl(GameObject* truck) { return truck->GetComponent<VehicleController>()->canControl; }

TEST_F(RaceScene, IntroductionThenThreeBeatsThenEveryTruckDrives) {
  Load(0);
  GManger* manager = gm();
  ASSERT_TRUE(manager->currentvehicle);
  EXPECT_TRUE(manager->Startcam);
  EXPECT_FALSE(CanControl(manager->currentvehicle.get()));
  // Load has already run one frame, so one kFrame is gone from the introduction's 0.5 s: 0.5 -
  // 1/60 is about 0.483.
  EXPECT_NEAR(manager->uppos, 0.5f - kFrame, 1e-5f);
  AudioSystem::Current()->ClearPlayedClips();
  RunFor(0.5f);  // the introduction's 0.5 s end on this frame
  EXPECT_FALSE(manager->Startcam);
  EXPECT_TRUE(Visible("startcounter0"));
  EXPECT_FALSE(Visible("canvas"));
  // The beats come 1.5 s apart, so the checks fall at about 0.5, 2 and 3.5 s, and the last one a
  // second after the third beat.
  RunFor(1.5f);
  EXPECT_FALSE(Visible("startcounter0"));
  EXPECT_TRUE(Visible("startcounter1"));
  EXPECT_TRUE(Visible("canvas")) << "the driving controls come with the second beat";
  RunFor(1.5f);
  EXPECT_TRUE(Visible("startcounter2"));
  EXPECT_FALSE(CanControl(manager->currentvehicle.get()));
  EXPECT_FALSE(manager->lapTime_manager->activeTimer);
  RunFor(1.0f);
  for (const char* picture : {"startcounter0", "startcounter1", "startcounter2"}) EXPECT_FALSE(Visible(picture));
  EXPECT_TRUE(CanControl(manager->currentvehicle.get()));
  for (const Ref<GameObject>& truck : manager->Totalenemy) EXPECT_TRUE(CanControl(truck.get()));
  EXPECT_TRUE(manager->lapTime_manager->activeTimer);
  EXPECT_TRUE(manager->calculatePositions);
  std::vector<std::string> beats;
  for (const std::string& clip : AudioSystem::Current()->playedClips())
    if (clip == "beep" || clip == "go") beats.push_back(clip);
  EXPECT_EQ(beats, (std::vector<std::string>{"beep", "beep", "go"}));
  EXPECT_FALSE(Visible("animcam"));
}

// Load would run a frame of 1/60 s first, so the scene is loaded by hand to make the 0.6 s frame
// the first one. Capped at 1/3 s, it would fall short of the 0.5 s introduction.
TEST_F(RaceScene, LongFirstFrameEndsTheIntroductionAtOnce) {
  PlayerPrefs::SetString("Race", "racelevel");
  PlayerPrefs::SetInt("autocontroller", 1);
  engine->LoadSceneNow(SceneManager::IndexOf(kDeathRaceScene));
  engine->clock().maximumDeltaTime = 1;  // the engine caps frames at 1/3 s otherwise
  engine->RunFrame(0.6f);
  EXPECT_FALSE(gm()->Startcam);
  EXPECT_TRUE(Visible("startcounter0"));
}

// Load would store autocontroller, so LoadStored is used with the key absent. Two seconds are four
// times the introduction, which shows that the start is held and not merely late.
TEST_F(RaceScene, FirstRunWaitsForTheSteeringChoice) {
  PlayerPrefs::SetString("Race", "racelevel");
  LoadStored();
  EXPECT_TRUE(Visible("setcontroller"));
  RunFor(2);
  EXPECT_FALSE(Visible("startcounter0"));
  gm()->DefaultControllerSet();
  EXPECT_EQ(PlayerPrefs::GetInt("autocontroller"), 1);
  RunFor(0.6f);
  EXPECT_TRUE(Visible("startcounter0"));
}

TEST_F(RaceScene, PauseStandsEveryClockStill) {
  Load(29);  // a checkpoint race: lap clock, race clock and countdown
  RunFor(6);
  GManger* manager = gm();
  LapTimeManager& timer = *manager->lapTime_manager;
  ASSERT_TRUE(timer.checktimer);
  manager->PauseGame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(Visible("_PauseMenu"));
  EXPECT_FALSE(Visible("canvas"));
  EXPECT_FALSE(Visible("gameplyUI"));
  const float race = timer.totalRawtime, lap = LapTimeManager::rawTime, left = timer.checkstarttime;
  const glm::vec3 truck = manager->currentvehicle->transform().position();
  // 180 frames still run, but at time scale 0 they add no game time, so the values must match
  // exactly, not nearly.
  RunFor(3);
  EXPECT_EQ(timer.totalRawtime, race);
  EXPECT_EQ(LapTimeManager::rawTime, lap);
  EXPECT_EQ(timer.checkstarttime, left);
  EXPECT_EQ(manager->currentvehicle->transform().position(), truck);
  manager->ResumeGame();
  EXPECT_EQ(Time::timeScale(), 1);
  RunFor(1);
  EXPECT_GT(timer.totalRawtime, race + 0.9f);
  EXPECT_LT(timer.checkstarttime, left - 0.9f);
}

TEST_F(RaceScene, CountdownRunningOutLosesTheLevelAndPaysNothing) {
  PlayerPrefs::SetInt("cash", 500);
  Load(29);
  RunFor(5);
  // Cutting the countdown to 0.5 s saves waiting it out; the next second runs past it.
  gm()->lapTime_manager->checkstarttime = 0.5f;
  RunFor(1);
  EXPECT_TRUE(Visible("raceFinishscreen"));
  EXPECT_TRUE(Visible("_missionlose"));
  EXPECT_FALSE(Visible("finishRewards"));
  EXPECT_FALSE(Visible("FinishButtons"));
  EXPECT_FALSE(Visible("canvas"));
  RunFor(15);
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 500);
  EXPECT_FALSE(PlayerPrefs::HasKey("RaceCheckPointsmode"));
}

TEST_F(RaceScene, NitroStartsOnlyAboveTwentyFive) {
  Load(0);
  RunFor(5);
  GManger* manager = gm();
  auto* body = manager->currentvehicle->GetComponent<Rigidbody>();
  auto* controller = manager->currentvehicle->GetComponent<VehicleController>();
  // SetVelocity takes m/s while currentSpeed reads km/h: 25 / 3.6 is about 6.94 m/s. The limit is
  // strict, so 25 leaves nitroInput at 1 and 26 raises it to 2.5. No frame runs between setting
  // the speed and the call, so physics cannot alter it.
  body->SetVelocity({0, 0, 25.0f / 3.6f});
  ASSERT_LE(controller->currentSpeed(), 25.0f);
  manager->Onnitro();
  EXPECT_EQ(manager->mobileButton->nitroInput, 1);
  body->SetVelocity({0, 0, 26.0f / 3.6f});
  manager->Onnitro();
  EXPECT_EQ(manager->mobileButton->nitroInput, 2.5f);
  RunFor(0.5f);
  EXPECT_TRUE(manager->Noson);
  RunFor(3.6f);
  EXPECT_EQ(manager->mobileButton->nitroInput, 1) << "back to normal after 4 s";
}

TEST_F(RaceScene, SoundSwitchStoresTheInvertedChoiceAndClicksWhenTurnedOn) {
  // A stored 1 means off: the switch starts off, turning it on writes 0, and turning the music off
  // writes 1. Each slider is shown or hidden along with its switch.
  PlayerPrefs::SetInt("soundon", 1);
  Load(0);
  GManger* manager = gm();
  ASSERT_TRUE(manager->soundbtn);
  EXPECT_FALSE(manager->soundbtn->isOn()) << "the stored choice reaches the switch at set-up";
  AudioSystem::Current()->ClearPlayedClips();
  manager->soundbtn->SetIsOn(true);
  EXPECT_EQ(AudioSystem::Current()->playedClips(), std::vector<std::string>{"click"});
  EXPECT_EQ(PlayerPrefs::GetInt("soundon"), 0);
  EXPECT_TRUE(manager->soundsld->gameObject().activeSelf());
  manager->musicbtn->SetIsOn(false);
  EXPECT_EQ(PlayerPrefs::GetInt("musicon"), 1);
  EXPECT_FALSE(manager->musicsld->gameObject().activeSelf());
}

// A stored choice that the scene cannot play is said on screen, with the
// reason, before the menu opens: by itself after a while, or at once from the
// notice's button or the back key.
TEST_F(RaceScene, ALevelThatCannotStartSaysWhyBeforeTheMenu) {
  // Level and truck are each tried below and above their range, then come the race names. The
  // reason is a fragment that the notice's text must contain, so the wording around it may change.
  struct Case {
    const char* race;
    int level, truck;
    const char* reason;
  } cases[] = {{"racelevel", 52, 0, "currentlevel 52"},
               {"racelevel", -1, 0, "currentlevel -1"},
               {"racelevel", 0, 6, "selectedRaceCar 6"},
               {"racelevel", 0, -1, "selectedRaceCar -1"},
               {"", 0, 0, "Race"},
               {"stuntlevel", 0, 0, "stuntlevel"},
               {"combatlevel", 52, 0, "currentlevel 52"}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.race) + " level " + std::to_string(c.level) + " truck " +
                             std::to_string(c.truck);
    PlayerPrefs::SetString("Race", c.race);
    PlayerPrefs::SetInt("currentlevel", c.level);
    PlayerPrefs::SetInt("selectedRaceCar", c.truck);
    LoadStored();
    RunFor(1);
    EXPECT_EQ(SceneManager::activeSceneName(), kDeathRaceScene) << what;
    EXPECT_TRUE(Visible("CannotStartNotice")) << what;
    auto* reason = engine->Find("cannotStartReason");
    ASSERT_NE(reason, nullptr) << what;
    EXPECT_NE(reason->GetComponent<Text>()->text().find(c.reason), std::string::npos)
        << what << ": " << reason->GetComponent<Text>()->text();
    RunFor(CannotStartNotice::kSeconds);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu") << what;
  }
  // The last case left level 52 and truck 0 stored, so this race cannot start either. Half a
  // second is too short for the notice to close by itself, so the menu must come from the key.
  PlayerPrefs::SetString("Race", "combatlevel");
  LoadStored();
  RunFor(0.5f);
  Input::InjectKey(Key::Escape, true);
  RunFor(2 * kFrame);
  Input::InjectKey(Key::Escape, false);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu") << "Escape leads out at once";
}

TEST_F(RaceScene, ResultButtonsLoadTheNextLevelTheSameLevelAndTheMenu) {
  PlayerPrefs::SetInt("RaceStartFinsih", 5);  // level 5 is open
  Load(4);
  gm()->NextLevel();
  // These frames let the new scene come up. gm() is looked up anew after each load, since a
  // pointer kept from before would belong to the scene that is gone.
  RunFor(2 * kFrame);
  EXPECT_EQ(SceneManager::activeSceneName(), kDeathRaceScene);
  EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), 5);
  EXPECT_EQ(gm()->currentlevel, 5);
  // LoadLevel leaves the stored currentlevel at 5, so the same level comes back.
  gm()->LoadLevel(std::string(kDeathRaceScene));
  RunFor(2 * kFrame);
  EXPECT_EQ(gm()->currentlevel, 5);
  gm()->MainMenu("MainMenu");
  engine->RunFrame(kFrame);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace tf::test
