// The stunt rules in the real scene: fence damage by speed, reset fences,
// the obstacle re-arm, strikes and failure, the finish's timing, progress,
// pay-out and rate-us, the steering numbering, the location dressing, the
// status line's languages and bad stored choices.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StuntScene.h"
#include "gameplay/CustomAnalytics.h"
#include "menu/MainMenuManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/LocalizeText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "presentation/CannotStartNotice.h"
#include "scenes/Scenes.h"

namespace tf::test {
namespace {

// Reads the flag from the controller on the manager's current vehicle with no null check, so call
// it once a course has put a truck there.
bool CanControl(const Stunt_gManager& gm) { return gm.currentvehicle->GetComponent<VehicleController>()->canControl; }

// Loaded and driving: control handed over 0.5 s after the start.
class StuntRules : public StuntScene {
 protected:
  // The 0.6 s run passes the 0.5 s hand-over by six frames, so a test can strike, finish or fail
  // right after it. Tests that loop call it again for each case, which reloads the scene.
  void Drive(int level) {
    Load(level);
    RunFor(0.6f);
    ASSERT_TRUE(CanControl(*gm()));
  }
};

// The paying bands are open at both ends: above 20 and below 30 costs 90, above 30 and below 40
// costs 130, and above 45 costs 180. Exactly 30 and the stretch from 40 to 45 cost nothing, so
// making a bound inclusive breaks a case here.
TEST(StuntSpeedDamage, StrictBoundsOfTheSpeedTable) {
  struct Case {
    float kmh;
    int damage;
  };
  const std::vector<Case> cases{{10, 0},      {20, 0}, {20.1f, 90}, {29.9f, 90}, {30, 0},      {30.1f, 130},
                                {39.9f, 130}, {40, 0}, {42, 0},     {45, 0},     {45.1f, 180}, {90, 180}};
  for (const Case& c : cases) EXPECT_EQ(StuntPlayer::SpeedDamage(c.kmh), c.damage) << c.kmh << " km/h";
}

TEST_F(StuntRules, FencesCostDamageByImpactSpeedAndOnlyFenceSparks) {
  Drive(1);
  struct Case {
    const char* tag;
    float kmh;
    int damage;
    bool sparks;
  };
  const std::vector<Case> cases{{"stuntfence", 25, 90, false},
                                {"stuntfence", 30.1f, 130, false},
                                {"Fence", 42, 0, true},
                                {"Fence", 45.1f, 180, true},
                                {"Untagged", 60, 0, false}};
  // Damage adds up over the cases, so each is judged by the difference: the second takes the total
  // from 90 to 220 and must count as 130. A Fence at 42 km/h falls in the free gap yet still
  // throws sparks, while an untagged object at 60 gives neither.
  for (const Case& c : cases) {
    const int before = gm()->damage;
    Strike(Obstacle(c.tag), c.kmh);
    EXPECT_EQ(gm()->damage - before, c.damage) << c.tag << " at " << c.kmh;
    EXPECT_EQ(Visible("Metal_effect"), c.sparks) << c.tag;
    RunFor(0.6f);  // the sparks go after 0.5 s
  }
  EXPECT_EQ(gm()->hit, 2) << "fences cost no strike";
}

TEST_F(StuntRules, ResetFenceAtLowSpeedPutsTheTruckBackWithoutDamage) {
  Drive(1);
  GameObject* truck = gm()->currentvehicle.get();
  const glm::vec3 spawn = truck->transform().position();
  // The move is about 42 units, so being within 2 of the spawn afterwards shows that the truck was
  // put back.
  truck->transform().SetPosition(spawn + glm::vec3(30, 0, 30));
  Strike(Obstacle("Restfence"), 10);
  EXPECT_EQ(gm()->damage, 0);
  EXPECT_FALSE(CanControl(*gm()));
  // Control goes at once, the truck is back after 0.5 s, and control returns by 1 s. Two separate
  // runs are needed to see the middle state, where the truck stands on its spawn but can't be
  // driven yet.
  RunFor(0.5f);
  EXPECT_LT(glm::distance(truck->transform().position(), spawn), 2.0f);
  EXPECT_FALSE(CanControl(*gm()));
  RunFor(0.5f);
  EXPECT_TRUE(CanControl(*gm()));
}

TEST_F(StuntRules, ATruckFallenOffTheGroundIsPutBackOnItsSpawn) {
  Drive(1);
  GameObject* truck = gm()->currentvehicle.get();
  const glm::vec3 spawn = truck->transform().position();
  // No contact is made here: the truck is just placed 80 units below its spawn, and the running
  // frames must notice it.
  truck->transform().SetPosition(spawn - glm::vec3(0, 80, 0));
  RunFor(1.1f);
  EXPECT_LT(glm::distance(truck->transform().position(), spawn), 2.0f);
  EXPECT_TRUE(CanControl(*gm()));
  EXPECT_EQ(gm()->damage, 0);
}

// The first strike costs 180 and takes the count from 2 to 1, then the obstacle loses its tag, so
// the strike 1 s later changes nothing. The pause brings the time since the first strike to 3.1 s;
// by then the tag is back and the next strike counts, giving 360 and 0. At 15 km/h the fence table
// charges nothing, so the 180 does not depend on its bands.
TEST_F(StuntRules, ObstacleStruckTwiceWithinItsRearmCountsOnceEvenWhilePaused) {
  Drive(1);
  GameObject* obstacle = Obstacle("stuntobj");
  Strike(obstacle, 15);
  RunFor(1);
  Strike(obstacle, 15);
  EXPECT_EQ(gm()->damage, 180);
  EXPECT_EQ(gm()->hit, 1);
  EXPECT_EQ(obstacle->tag(), "Untagged");
  gm()->PauseGame();
  RunFor(2.1f);  // unscaled: the re-arm goes on while paused
  EXPECT_EQ(obstacle->tag(), "stuntobj");
  gm()->ResumeGame();
  Strike(obstacle, 15);
  EXPECT_EQ(gm()->damage, 360);
  EXPECT_EQ(gm()->hit, 0);
}

TEST_F(StuntRules, DamagePopupShowsTheLatestAmountAndHidesTwoSecondsAfterTheFirst) {
  Drive(1);
  gm()->Damage_Set(90);
  RunFor(1);
  gm()->Damage_Set(130);
  EXPECT_EQ(TextOf("damagevalue"), "130");
  // This ends 1.95 s after the first amount and the next run at 2.05 s, so a popup whose timer
  // restarted with the 130 would still be showing. The total keeps both amounts, 90 + 130 = 220.
  RunFor(0.95f);
  EXPECT_TRUE(Visible("Damage"));
  RunFor(0.1f);
  EXPECT_FALSE(Visible("Damage"));
  EXPECT_EQ(gm()->damage, 220);
}

TEST_F(StuntRules, ThirdStrikeFailsBelowLevelTenWithTheCounterHiddenAndPaysNothing) {
  PlayerPrefs::SetInt("cash", 1000);
  PlayerPrefs::SetInt("stuntlevel", 3);
  Drive(3);
  EXPECT_FALSE(Visible("hitpanl"));
  // A new object for each strike, since a struck one is untagged until it re-arms and would not
  // count again. The count goes from 2 to 1 to 0, and the third strike fails the course with the
  // count still at 0.
  for (int strike = 0; strike < 3; ++strike) Strike(Obstacle("stuntobj"), 15);
  EXPECT_EQ(gm()->hit, 0);
  EXPECT_FALSE(CanControl(*gm()));
  // The two checks sit 0.05 s either side of the failure screen's 3 s delay.
  RunFor(2.95f);
  EXPECT_FALSE(Visible("raceFinishscreen"));
  RunFor(0.1f);
  EXPECT_TRUE(Visible("raceFinishscreen"));
  EXPECT_TRUE(Visible("FinishButtons"));
  EXPECT_FALSE(Visible("finishRewards"));
  EXPECT_FALSE(Visible("nextRacebutton"));
  EXPECT_FALSE(Visible("canvas"));
  EXPECT_EQ(TextOf("MissionStatus"), "Three strikes: course failed");
  RunFor(6);
  EXPECT_FALSE(Visible("rateUs")) << "level 3 asks after a win only";
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("stuntlevel"), 3);
}

TEST_F(StuntRules, StatusLineInEveryLanguageRightToLeftInArabic) {
  for (int language = 0; language < 5; ++language) {
    PlayerPrefs::SetInt("language", language);
    Drive(1);
    gm()->missionFailed();
    // The reference points into the manager of this load, so it must not be kept past this pass:
    // the next Drive replaces the scene.
    const std::string& expected = gm()->missionfailedStatus[static_cast<size_t>(language)];
    auto* shaping = gm()->MissionStatus->GetComponent<LocalizeText>();
    EXPECT_EQ(gm()->MissionStatus->text(), expected) << "language " << language;
    // A label with no LocalizeText counts as shaping off, so the languages other than 1 pass with
    // or without the component.
    EXPECT_EQ(shaping && shaping->enabled(), language == 1) << "language " << language;
    if (language == 1) {
      EXPECT_EQ(shaping->sourceText(), expected);
    }
  }
}

TEST_F(StuntRules, StrikeCounterShowsFromLevelTen) {
  for (int level : {9, 10}) {
    Drive(level);
    EXPECT_EQ(Visible("hitpanl"), level >= 10) << level;
    // Read through the manager's own pointer, because TextOf looks a label up by name and would
    // not serve for a hidden one.
    EXPECT_EQ(gm()->hittxt->text(), "2");
  }
}

// Counted from the finish line, the checks fall at 0.95 and 1.05 s for the dance, 4.95 and 5.05 s
// for the result, and 7.95 and 8.05 s for the buttons, so each delay is held to within 0.1 s. The
// pay-out is already stored when the result shows: 1000 + 400 = 1400.
TEST_F(StuntRules, FinishShowsTheResultAfterOnePlusFourSecondsThenTheButtonsThreeLater) {
  PlayerPrefs::SetInt("cash", 1000);
  Drive(2);
  CrossFinish();
  EXPECT_FALSE(CanControl(*gm()));
  RunFor(0.95f);
  EXPECT_FALSE(Visible("danceAnim"));
  RunFor(0.1f);
  EXPECT_TRUE(Visible("danceAnim"));
  EXPECT_EQ(gm()->MissionStatus->text(), "Course complete!");
  RunFor(3.9f);
  EXPECT_FALSE(Visible("raceFinishscreen"));
  RunFor(0.1f);
  EXPECT_TRUE(Visible("raceFinishscreen"));
  EXPECT_FALSE(Visible("danceAnim"));
  EXPECT_TRUE(Visible("finishRewards"));
  EXPECT_EQ(TextOf("MissionStatus"), "level Completed");
  EXPECT_EQ(TextOf("totallevelmoney"), "400");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 1400);
  RunFor(2.9f);
  EXPECT_FALSE(Visible("FinishButtons"));
  RunFor(0.1f);
  EXPECT_TRUE(Visible("FinishButtons"));
  EXPECT_FALSE(Visible("finishRewards"));
}

TEST_F(StuntRules, DamageAboveThePriceGivesANegativePayOut) {
  PlayerPrefs::SetInt("cash", 1000);
  Drive(0);
  // Course 0 pays 300, so 1000 of damage leaves 300 - 1000 = -700, and the stored 1000 drops to
  // 300. The pay-out has no floor at zero.
  gm()->Damage_Set(1000);
  CrossFinish();
  RunFor(5.1f);
  EXPECT_EQ(TextOf("Rewards"), "300");
  EXPECT_EQ(TextOf("Damagevlue"), "1000");
  EXPECT_EQ(TextOf("totallevelmoney"), "-700");
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 300);
  EXPECT_EQ(TextOf("cash"), "300");
}

TEST_F(StuntRules, ProgressRisesOnlyFromTheHighestLevelAndStopsAtTheLast) {
  struct Case {
    int level, stored, expected;
    bool next;
  };
  // Finishing stores level + 1, unless that is below the stored value or past 20, the last course.
  // So 3 with 5 stored keeps 5, 7 with 5 stored gives 8, and 20 with 4 stored gives 20 instead of
  // 21.
  const std::vector<Case> cases{
      {3, 5, 5, true}, {5, 5, 6, true}, {7, 5, 8, true}, {20, 20, 20, false}, {20, 4, 20, false}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("stuntlevel", c.stored);
    Drive(c.level);
    CrossFinish();
    // Covers the 5 s to the result and the 3 s more to the buttons; any earlier, the next button
    // could not be judged.
    RunFor(8.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("stuntlevel"), c.expected) << "level " << c.level << ", stored " << c.stored;
    EXPECT_EQ(Visible("nextRacebutton"), c.next) << "level " << c.level;
  }
}

TEST_F(StuntRules, RateUsAfterEveryThirdLevelUntilRated) {
  struct Case {
    int level, rated;
    bool asks;
  };
  // Levels divisible by three ask, and 0 is one of them. The last case repeats 9 with the rating
  // already stored, which silences the prompt.
  const std::vector<Case> cases{{0, 0, true}, {1, 0, false}, {2, 0, false}, {3, 0, true},
                                {6, 0, true}, {9, 0, true},  {9, 1, false}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("rated", c.rated);
    Drive(c.level);
    CrossFinish();
    RunFor(5.1f);
    EXPECT_EQ(Visible("rateUs"), c.asks) << "level " << c.level << ", rated " << c.rated;
  }
  gm()->Ratenow();
  EXPECT_EQ(PlayerPrefs::GetInt("rated"), 1);
  EXPECT_FALSE(Visible("rateUs"));
}

TEST_F(StuntRules, ControllerNumberingOfTheStuntScene) {
  struct Case {
    int stored;
    bool tilt, wheel;
    int lit;  // -1: no button changes
  };
  const std::vector<Case> cases{
      {0, false, false, 3}, {1, true, false, 1}, {2, false, true, 2}, {3, false, false, 3}, {4, true, true, -1}};
  for (const Case& c : cases) {
    // Both switches start on, so a false after loading shows that the scene cleared it. The choice
    // 4 is outside the numbering and leaves both on, while 0 acts like 3.
    VehicleSettings::Get().useTiltSteering = VehicleSettings::Get().useSteeringWheel = true;
    PlayerPrefs::SetInt("controller", c.stored);
    Load(1);
    Stunt_gManager& m = *gm();
    EXPECT_EQ(VehicleSettings::Get().useTiltSteering, c.tilt) << c.stored;
    EXPECT_EQ(VehicleSettings::Get().useSteeringWheel, c.wheel) << c.stored;
    // Stored choices 1 to 3 match the button indexes, so index 0 is left out.
    for (size_t i = 1; i < m.controllerBtns.size(); ++i) {
      const Sprite expected = static_cast<int>(i) == c.lit ? m.controllerSelect : m.controller_DeSelect;
      if (c.lit >= 0) {
        EXPECT_EQ(m.controllerBtns[i]->sprite.image, expected.image) << c.stored << " button " << i;
      }
    }
  }
  // The settings object outlives the scene, so the defaults go back in for later tests in the same
  // process.
  VehicleSettings::Get() = {};
}

TEST_F(StuntRules, LocationRules) {
  struct Case {
    int env;
    bool rain, snowGround, nightLight;
    int sky;  // skybox index, -1: the sky the course was built with
  };
  const std::vector<Case> cases{{0, false, false, false, 0},  {1, false, true, false, 1}, {2, false, false, false, 2},
                                {3, true, false, false, 0},   {4, false, false, true, 4}, {5, false, false, false, -1},
                                {-1, false, false, false, -1}};
  for (const Case& c : cases) {
    MainMenuManager::env = c.env;
    // Cleared so that a sky left by the case before can't pass for one set by this load.
    RenderSettings::skybox = nullptr;
    Load(1);
    Stunt_gManager& m = *gm();
    EXPECT_EQ(m.Rainobj->activeSelf(), c.rain) << "env " << c.env;
    bool snow = false;
    for (Collider* collider : m.Ground_Road->GetComponentsInChildren<Collider>(true))
      snow = snow || collider->material() == m.groundphysicsMat;
    EXPECT_EQ(snow, c.snowGround) << "env " << c.env;
    EXPECT_EQ(m.lights->intensity == 0.2f, c.nightLight) << "env " << c.env;
    if (c.sky >= 0) {
      EXPECT_EQ(RenderSettings::skybox, m.skybox[static_cast<size_t>(c.sky)]) << "env " << c.env;
    }
    // Runs just for the -1 cases, where the sky must be none of the manager's own.
    for (size_t k = 0; c.sky < 0 && k < m.skybox.size(); ++k)
      EXPECT_NE(RenderSettings::skybox, m.skybox[k]) << "env " << c.env;
  }
  // This choice is static and Load does not set it, so the last case's -1 would otherwise carry
  // over.
  MainMenuManager::env = 0;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StuntRules, RestartAndNextCourseSendTheirEventsAndTheAdRequestOnlyOnBigDevices) {
  // Named after the store so it is as distinct as the store's name, but the fixture does not
  // remove it; the test does so at its end.
  const std::filesystem::path events = prefsFile.string() + ".events";
  ASSERT_EQ(CustomAnalytics::OpenEventLog(events), "");
  struct Case {
    int memory;
    int adRequest;
  };
  for (const Case& c : {Case{1024, 0}, Case{4096, 1}}) {
    Device::SetMemoryOverrideMB(c.memory);
    PlayerPrefs::SetInt("LvlCompleteAdCallDB", 0);
    Drive(3);
    gm()->LoadLevel(std::string(kStuntScene));
    RunFor(0.1f);  // the reloaded scene's set-up
    EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), 3) << "a restart plays the same course";
    gm()->nextLevel();
    // The requested scene change needs a frame to take effect, so the checks come after it.
    engine->RunFrame(kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("currentlevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("LvlCompleteAdCallDB"), c.adRequest) << c.memory << " MB";
    EXPECT_EQ(SceneManager::activeSceneName(), kStuntScene);
  }
  CustomAnalytics::CloseEventLog();
  const std::string log = ReadAll(events);
  EXPECT_NE(log.find("restart_stunt3"), std::string::npos) << log;
  // The event names the course being left, 3, although nextLevel stores 4.
  EXPECT_NE(log.find("next_stunt3"), std::string::npos) << log;
  std::filesystem::remove(events);
}

TEST_F(StuntRules, BadStoredChoicesFallBackSoundly) {
  PlayerPrefs::SetInt("selectedRaceCar", 99);
  PlayerPrefs::SetString("Race", "stuntlevel");
  PlayerPrefs::SetInt("currentlevel", 4);
  LoadStored();
  ASSERT_TRUE(gm()->currentvehicle) << "an unknown truck drives the first one";
  // Courses run from 0 to 20, so 21 is the first number past the end.
  PlayerPrefs::SetInt("currentlevel", 21);
  LoadStored();
  auto* notice = FindObjectOfType<CannotStartNotice>();
  ASSERT_NE(notice, nullptr) << "a course that is not there is named on the way back to the menu";
  EXPECT_FALSE(gm()->currentvehicle);
  notice->BackToMenu();
  engine->RunFrame(kFrame);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace tf::test
