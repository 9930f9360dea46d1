/*
 * Checks the rules that turn a level's number, its mode flags and the stored preferences into
 * clocks, panels, rewards, counters, events and settings. Most tests set preferences or fields,
 * call one operation directly and read back the store, the event log or the objects it touched.
 * The fixture leaves the manager disabled, and the tests that need it to act during frames enable
 * it first. Rows of a table share one store and one manager, so a row either resets what the row
 * before it changed or relies on it.
 */
#include <climits>
#include <string>
#include <vector>

#include "LevelManagerFixture.h"
#include "gameplay/LevelProgress.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RainEffect.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleSettings.h"

namespace tf::test {
namespace {

// The inputs of one level record and the kind they must give; code is stored as levelindex.
struct KindCase {
  int code;
  bool race, checkpoint, combat, survival;
  LevelKind kind;
};

// Rows that fit more than one rule pin down their order. Code 4 with checkpoint, combat and
// survival set must give CombatCheckpoint, and code 51 gives CombatLap in race mode but Survival
// when race mode is off and the combat and survival flags are on.
TEST(LevelKindRule, FirstMatchingRuleWins) {
  const KindCase cases[] = {
      {0, true, false, false, false, LevelKind::Sprint},
      {50, true, false, false, false, LevelKind::Lap},
      {10, true, true, false, false, LevelKind::Checkpoint},
      {55, true, false, false, false, LevelKind::Trail},
      {52, true, false, true, false, LevelKind::CombatSprint},
      {52, true, false, false, false, LevelKind::None},       // 52 needs the combat flag
      {51, true, false, false, false, LevelKind::CombatLap},  // 51 does not
      {5, true, false, true, false, LevelKind::ArmedLap},
      {4, false, true, true, true, LevelKind::CombatCheckpoint},  // ahead of survival
      {3, false, false, true, true, LevelKind::TargetDuel},
      {51, false, false, true, true, LevelKind::Survival},
      {10, false, true, false, false, LevelKind::None},  // checkpoint without race mode
      {0, true, true, false, false, LevelKind::Sprint},  // checkpoint with another code falls through
      {0, false, false, false, false, LevelKind::None},
  };
  for (const KindCase& c : cases) {
    // A fresh record for each row, so no flag carries over from the one before.
    LevelData record;
    record.levelindex = c.code;
    record.RaceMode = c.race;
    record.CheckPoint = c.checkpoint;
    record.combatmode = c.combat;
    record.survivalMode = c.survival;
    EXPECT_EQ(record.Kind(), c.kind) << "code " << c.code << " race " << c.race << " checkpoint " << c.checkpoint
                                     << " combat " << c.combat << " survival " << c.survival;
  }
}

// The race kinds: what the start switches on and the event it sends. Combat
// kinds and no kind send nothing and read no ammunition.
struct StartCase {
  const char* name;
  int code;
  bool checkpoint;
  // The first three are switches: the timer's activeTimer, the manager's calculatePositions and
  // the timer's checktimer. The other three are the active states of HUD objects.
  bool clock, positions, countdown, bestLap, lapPanel, checkpointPanel;
  // Null when the start must leave the log as it was.
  const char* event;
};

// Gives the manager the HUD objects that the start touches. The panels begin hidden, so one that
// is active afterwards was switched on by the start.
class KindStart : public LevelManagerFixture {
 protected:
  KindStart() {
    gm->PlayerUI = Panel("PlayerUI");
    gm->Lappnl = Panel("Lappnl");
    gm->checkpoint_pnl = Panel("checkpoint_pnl");
    gm->Nospnl = Panel("Nospnl");
    gm->Firetag = Panel("Firetag")->AddComponent<Text>();
    gm->Firetag->gameObject().SetActive(false);
    timer->bestTime = Panel("bestTime")->AddComponent<Text>();
    timer->bestTimeUi = Panel("bestTimeUi")->AddComponent<Text>();
    GameObject* rig = GameObject::Create("animcam");
    gm->animcam = rig->AddComponent<ChaseCamera>();
    gm->playerImg = GameObject::Create("playerImg")->AddComponent<Image>();
    gm->plyImg = {Sprite{}, Sprite{}};
    // The mark of 3 makes the second sprite recognisable after it is copied. With playerimg stored
    // as 1, this is the one the start must show.
    gm->plyImg[1].pixelsPerUnit = 3;
    gm->currentlevel = 0;
    level->RaceMode = true;
    // Two different times, so that a start which mixed them up would fail: 30 must reach
    // checkPointtimer and 45 checkstarttime.
    level->checkpointtime = 30;
    level->checkpointstarttime = 45;
    PlayerPrefs::SetInt("playerimg", 1);
  }
};

TEST_F(KindStart, EachRaceKindSwitchesOnItsClocksPanelsAndEvent) {
  const StartCase cases[] = {
      {"sprint", 0, false, true, true, false, false, false, false, "start_Racesprint7"},
      {"lap", 50, false, true, true, false, true, true, false, "start_Racelap7"},
      {"checkpoint", 10, true, true, true, true, false, false, true, "start_RaceCheckPoints7"},
      {"trail", 55, false, true, false, false, false, false, false, "start_RaceTrail7"},
      {"no kind", 99, false, false, false, false, false, false, false, nullptr},
  };
  for (const StartCase& c : cases) {
    level->levelindex = c.code;
    level->CheckPoint = c.checkpoint;
    gm->currentlevel = 0;
    // Every row uses the same timer and manager, so the switches go back to off; otherwise a kind
    // that sets nothing would seem to have set them.
    timer->activeTimer = timer->checktimer = gm->calculatePositions = false;
    for (GameObject* o : {gm->Lappnl.get(), gm->checkpoint_pnl.get(), &timer->bestTime->gameObject()})
      o->SetActive(false);
    gm->animcam->gameObject().SetActive(true);
    // The log only grows during the test, so a row is judged by the events it adds.
    const size_t before = Events().size();
    // The event carries the level number; the record is read from Levels[currentlevel].
    gm->Levels.resize(8);
    // Slot 7 refers to the same record as slot 0, so the fields edited through level are the ones
    // the start reads, while the event gets the number 7.
    gm->Levels[7] = gm->Levels[0];
    gm->currentlevel = 7;
    gm->checkleveltype();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(timer->activeTimer, c.clock);
    EXPECT_EQ(gm->calculatePositions, c.positions);
    EXPECT_EQ(timer->checktimer, c.countdown);
    if (c.countdown) {
      EXPECT_EQ(timer->checkstarttime, 45);
      EXPECT_EQ(timer->checkPointtimer, 30);
    }
    EXPECT_EQ(timer->bestTime->gameObject().activeSelf(), c.bestLap);
    EXPECT_EQ(gm->Lappnl->activeSelf(), c.lapPanel);
    EXPECT_EQ(gm->checkpoint_pnl->activeSelf(), c.checkpointPanel);
    EXPECT_FALSE(gm->Firetag->gameObject().activeSelf()) << "no weapon HUD in a race level";
    const std::vector<std::string> events = Events();
    if (c.event) {
      // Stops here on a wrong count, since back() needs at least one event.
      ASSERT_EQ(events.size(), before + 1);
      EXPECT_EQ(events.back(), c.event);
    } else {
      EXPECT_EQ(events.size(), before);
    }
    // The common end runs for every kind.
    EXPECT_FALSE(gm->animcam->gameObject().activeSelf());
    EXPECT_TRUE(gm->Nospnl->activeSelf());
    EXPECT_EQ(gm->playerImg->sprite.pixelsPerUnit, 3);
    // Drops the empty slots and the second reference, so the next row starts from one record
    // again.
    gm->Levels.resize(1);
    gm->currentlevel = 0;
  }
}

// One win: the level, the group's stored counter before and after it, and the event that must be
// the last in the log.
struct CounterCase {
  int level;
  int before;  // stored counter before the win; -1 absent
  int after;
  const char* clearEvent;  // the "_overall" event, or none
};

// In these rows the counter rises only when it equals the level's place in its group. Sprints
// count from 0, so level 5 turns 5 into 6, while a stored 9 stays 9. Lap races count from 1, so
// level 27 has place 27 - 18 = 9 and turns 9 into 10. The last level of a group raises nothing.
TEST_F(LevelManagerFixture, RaceWinRaisesTheGroupCounterOnlyAtTheFrontier) {
  struct Group {
    const char* key;
    std::vector<CounterCase> cases;
  };
  const Group groups[] = {
      {"RaceStartFinsih",
       {{0, -1, 1, "clear_Racesprint0_overall"},
        {0, 1, 1, "clear_Racesprint0_overall"},
        {5, 5, 6, "clear_Racesprint5_overall"},
        {5, 9, 9, "clear_Racesprint5_overall"},
        {17, 17, 18, "clear_Racesprint17_overall"},
        {18, 18, 18, nullptr}}},
      {"RaceLapsmode",
       {{19, 1, 2, "clear_Racelaps19_overall"},
        {27, 9, 10, "clear_Racelaps27_overall"},
        {27, 10, 10, "clear_Racelaps27_overall"},
        {28, 10, 10, nullptr}}},
      {"RaceCheckPointsmode",
       {{29, -1, 2, "clear_Racecheckpoint29_overall"},
        {34, 6, 7, "clear_Racecheckpoint34_overall"},
        {35, 7, 7, nullptr}}},
  };
  for (const Group& g : groups) {
    for (const CounterCase& c : g.cases) {
      if (c.before < 0)
        PlayerPrefs::DeleteKey(g.key);
      else
        PlayerPrefs::SetInt(g.key, c.before);
      const size_t before = Events().size();
      EventGroup group;
      // The return value decides whether the win is reported, not whether the counter rose: level
      // 5 with a stored 9 keeps the 9 and still sends its clear event. Only the last event is
      // compared, so a first-attempt event sent ahead of it does not disturb the row.
      if (RaiseRaceCounter(c.level, group)) SendClearEvents(group, c.level);
      EXPECT_EQ(PlayerPrefs::GetInt(g.key), c.after) << g.key << " after a win at level " << c.level;
      const std::vector<std::string> events = Events();
      if (c.clearEvent)
        EXPECT_EQ(events.back(), c.clearEvent) << "level " << c.level;
      else
        EXPECT_EQ(events.size(), before) << "no clear event at level " << c.level;
    }
  }
}

// Level 38 has place 38 - 35 = 3, which matches the stored 3 and gives 4; level 36 has place 1,
// below 4, and changes nothing. Level 51 has place 16 and matches as well, but the counter must
// not go past 16.
TEST_F(LevelManagerFixture, CombatWinAtTheLastLevelStopsAtSixteen) {
  PlayerPrefs::SetInt("Combatlevels", 16);
  RaiseCombatCounter(51, 52);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), 16);
  PlayerPrefs::SetInt("Combatlevels", 3);
  RaiseCombatCounter(38, 52);
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), 4);
  RaiseCombatCounter(36, 52);  // a replay
  EXPECT_EQ(PlayerPrefs::GetInt("Combatlevels"), 4);
}

// The reward comes in two parts that are added up, and the sum may be negative. First place at a
// price of 1000 totals 1060, third place at 200 totals -180, and a combat win at 1200 totals 1300.
TEST(LevelRewards, RaceAndCombatAmounts) {
  EXPECT_EQ(RaceReward(1000, 1).levelPrice + RaceReward(1000, 1).skill, 1060);
  EXPECT_EQ(RaceReward(1000, 2).levelPrice, 600);
  EXPECT_EQ(RaceReward(1000, 4).skill, 20);
  EXPECT_EQ(RaceReward(200, 3).levelPrice + RaceReward(200, 3).skill, -180) << "a cheap level's loss costs cash";
  EXPECT_EQ(CombatReward(1200).levelPrice + CombatReward(1200).skill, 1300);
  for (int last : {18, 28, 35, 51}) EXPECT_TRUE(IsLastOfGroup(last));
  // The levels on both sides of a group's end are probed, such as 17 and 19 around 18, so a limit
  // that is off by one shows.
  for (int other : {0, 17, 19, 27, 29, 34, 36, 50}) EXPECT_FALSE(IsLastOfGroup(other));
}

// Wins and losses share one first-attempt flag for a level. The loss at level 20 uses it up, so
// the two wins after it send their overall event alone.
TEST_F(LevelManagerFixture, FirstResultOfALevelSendsTheFirstAttemptOnce) {
  SendFailEvents(EventGroup::Racelaps, 20);
  SendClearEvents(EventGroup::Racelaps, 20);
  SendClearEvents(EventGroup::Racelaps, 20);
  SendFailEvents(EventGroup::Racecheckpoint, 36);  // outside the group: nothing
  EXPECT_EQ(Events(), (std::vector<std::string>{"fail_Racelaps20_1stAttempt", "fail_Racelaps20_overall",
                                                "clear_Racelaps20_overall", "clear_Racelaps20_overall"}));
  EXPECT_EQ(PlayerPrefs::GetInt("firsttime_Racelaps20"), 1);
}

// A number that is missing from the expected list must send nothing. Restart is silent at 18, 35
// and 51, while next does send at 18 and is silent at 35, so the two ranges cannot share one
// check.
TEST_F(LevelManagerFixture, NextAndRestartEventsFollowTheirOwnRanges) {
  for (int l : {17, 18, 34, 35, 51}) SendRestartEvents(l);
  for (int l : {18, 34, 35, 52}) SendNextEvents(l);
  EXPECT_EQ(Events(), (std::vector<std::string>{"restart_Racesprint17", "restart_Racecheckpoint34", "next_Racesprint18",
                                                "next_Racecheckpoint34", "next_CombatRace52"}));
}

// A truck already unlocked takes no cash, even from 9000. 3499 is one short and buys nothing; 3500
// is exactly enough, leaves 0 and selects truck 1.
TEST_F(LevelManagerFixture, SecondTruckIsBoughtOnceWithEnoughCash) {
  gm->unlock_2Racecar = Panel("unlock_2Racecar");
  // The notice is hidden again as frames pass, so the manager has to be enabled here.
  gm->SetEnabled(true);
  struct Case {
    const char* car1;
    int cash, expectCash, expectSelected;
  } cases[] = {{"unlock", 9000, 9000, 0}, {"", 3499, 3499, 0}, {"", 3500, 0, 1}};
  for (const Case& c : cases) {
    PlayerPrefs::SetString("car1", c.car1);
    PlayerPrefs::SetInt("cash", c.cash);
    PlayerPrefs::SetInt("selectedRaceCar", 0);
    gm->UnlockTruck();
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.expectCash);
    EXPECT_EQ(PlayerPrefs::GetInt("selectedRaceCar"), c.expectSelected);
  }
  EXPECT_EQ(PlayerPrefs::GetString("car1"), "unlock");
  EXPECT_TRUE(gm->unlock_2Racecar->activeSelf());
  Frames(140);  // 2.8 s
  EXPECT_TRUE(gm->unlock_2Racecar->activeSelf());
  // 155 frames of 0.02 s make 3.1 s, so the notice must go between 2.8 s and 3.1 s after the
  // purchase.
  Frames(15);
  EXPECT_FALSE(gm->unlock_2Racecar->activeSelf());
}

// INT_MAX - 10 plus 260 lies 250 above the range and is stored as INT_MAX. Sums inside the range
// are kept as they are, even below zero: 100 - 180 gives -80.
TEST_F(LevelManagerFixture, CashAtTheEndsOfItsRangeSaturatesInsteadOfWrapping) {
  const struct {
    int cash, reward, expect;
  } cases[] = {{INT_MAX, 260, INT_MAX}, {INT_MAX - 10, 260, INT_MAX}, {INT_MIN + 5, -180, INT_MIN}, {100, -180, -80}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("cash", c.cash);
    gm->totalmoney = c.reward;
    gm->CheckCash();
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), c.expect) << c.cash << " + " << c.reward;
  }
}

TEST_F(LevelManagerFixture, StoredSteeringSchemeSetsTheControlsAndMarksItsButton) {
  Sprite chosen, other;
  // The two sprites are told apart by this number: 2 marks the chosen button, 5 the others.
  chosen.pixelsPerUnit = 2;
  other.pixelsPerUnit = 5;
  gm->controllerSelect = chosen;
  gm->controller_DeSelect = other;
  for (int i = 0; i < 3; ++i) gm->controllerBtns.emplace_back(GameObject::Create("b")->AddComponent<Image>());
  struct Case {
    int stored;  // -1: absent
    bool tilt, wheel;
    // An absent key acts like 0. The row for 0 stands last because the checks after the loop start
    // from tilt steering with button 0 marked.
    int marked;
  } cases[] = {{-1, true, false, 0}, {1, false, true, 1}, {2, false, false, 2}, {0, true, false, 0}};
  for (const Case& c : cases) {
    if (c.stored < 0)
      PlayerPrefs::DeleteKey("controller");
    else
      PlayerPrefs::SetInt("controller", c.stored);
    gm->SetController();
    EXPECT_EQ(VehicleSettings::Get().useTiltSteering, c.tilt) << c.stored;
    EXPECT_EQ(VehicleSettings::Get().useSteeringWheel, c.wheel) << c.stored;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(gm->controllerBtns[static_cast<size_t>(i)]->sprite.pixelsPerUnit, i == c.marked ? 2 : 5) << c.stored;
  }
  PlayerPrefs::SetInt("controller", 3);  // unknown: nothing changes
  // Tilt and wheel together is a mix that none of the rows produces, so finding both still on
  // shows that the unknown value wrote neither setting.
  VehicleSettings::Get().useSteeringWheel = true;
  gm->SetController();
  EXPECT_TRUE(VehicleSettings::Get().useTiltSteering);
  EXPECT_TRUE(VehicleSettings::Get().useSteeringWheel);
  EXPECT_EQ(gm->controllerBtns[0]->sprite.pixelsPerUnit, 2);
  gm->controllerSetting(1);  // only stored
  EXPECT_EQ(PlayerPrefs::GetInt("controller"), 1);
  // Scheme 1 turns tilt off once SetController applies it, so tilt still being on shows that only
  // the store changed.
  EXPECT_TRUE(VehicleSettings::Get().useTiltSteering);
}

// Only tiers 1 and 3 lower the rain and switch effects off; 2, 4 and an absent tier give full
// quality. Tier 4 follows tier 3, so the call must also clear the two flags, not just set them.
TEST_F(LevelManagerFixture, DeviceClassSetsRainAndEffects) {
  struct Case {
    int tier;  // -1: absent
    float rain;
    bool noEffects;
  } cases[] = {{1, 0.3f, true}, {3, 0.7f, true}, {4, 1.0f, false}, {-1, 1.0f, false}, {2, 1.0f, false}};
  GameObject* rain = GameObject::Create("Rainobj");
  auto* shower = rain->AddComponent<RainEffect>();
  gm->Rainobj = rain;
  for (const Case& c : cases) {
    if (c.tier < 0)
      PlayerPrefs::DeleteKey("LowerDvc");
    else
      PlayerPrefs::SetInt("LowerDvc", c.tier);
    gm->QualityCheckSettings();
    EXPECT_FLOAT_EQ(shower->intensity, c.rain) << c.tier;
    EXPECT_EQ(VehicleSettings::Get().noParticleEffects, c.noEffects) << c.tier;
    EXPECT_EQ(VehicleSettings::Get().noSkidmarks, c.noEffects) << c.tier;
  }
}

TEST_F(LevelManagerFixture, RatingOpensTheStorePageOnceAskedOnEveryThirdLevel) {
  std::vector<std::string> opened;
  // Collects the address instead of opening a browser, and reports success to the caller.
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  gm->rateUs = Panel("rateUs");
  for (int l : {1, 2}) {
    gm->currentlevel = l;
    gm->RateUs();
    EXPECT_FALSE(gm->rateUs->activeSelf()) << l;
  }
  gm->currentlevel = 3;
  gm->RateUs();
  EXPECT_TRUE(gm->rateUs->activeSelf());
  gm->Ratenow();
  EXPECT_FALSE(gm->rateUs->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("rated"), 1);
  EXPECT_EQ(opened, std::vector<std::string>{Device::links().storePage});
  // Level 6 is a third level again, so the panel stays hidden because of the stored rated flag and
  // not because of the number.
  gm->currentlevel = 6;
  gm->RateUs();
  EXPECT_FALSE(gm->rateUs->activeSelf()) << "never asked again once rated";
}

// Each frame closes a share of the gap equal to rate times frame time. Pulling out, 0.05 s closes
// 0.4 of the gap from 7 to 8, which gives 7.4.
TEST_F(LevelManagerFixture, ChaseCameraPullsOutWhileNitroRuns) {
  gm->SetEnabled(true);
  gm->Rcam = GameObject::Create("Rcam")->AddComponent<ChaseCamera>();
  gm->playerCameraDistance = 7;
  gm->Rcam->distance = 7;
  gm->Noson = true;
  gm->Update();  // outside a frame deltaTime is 0: no change
  Frames(1, 0.05f);
  EXPECT_NEAR(gm->Rcam->distance, 7 + (8 - 7) * 0.4f, 1e-4f);
  // Each frame leaves 0.6 of the gap, so nothing measurable remains after 100 of them.
  Frames(100, 0.05f);
  EXPECT_NEAR(gm->Rcam->distance, 8, 1e-3f);
  gm->Noson = false;
  // Unclamped, the share would be 3 and throw the camera past its goal, from 8 to 5; clamped, it
  // lands on 7 in one frame.
  Frames(1, 0.5f);  // rate 6 x 0.5 s is clamped to 1
  EXPECT_NEAR(gm->Rcam->distance, 7, 1e-4f);
}

}  // namespace
}  // namespace tf::test
