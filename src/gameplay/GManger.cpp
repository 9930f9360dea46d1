/*
 * Runs one level from spawning the trucks to paying the reward. Start reads the stored level and
 * vehicle, creates the trucks and locks their controls; Update lowers the introduction camera
 * until waitandrun takes over, counts down, unlocks the trucks and has checkleveltype switch on
 * what the level's kind needs. FinishRace later collects results and pays the player. The steps
 * share currentlevel, currentvehicle, Totalenemy and the player managers, while level choice and
 * cash sit in PlayerPrefs and so carry over when a scene is loaded again.
 */
#include "gameplay/GManger.h"
#include "gameplay/LevelManagerParts.h"

#include <algorithm>
#include <set>
#include <type_traits>

#include "ads/AdsCallerManager.h"
#include "ads/RectangleBannerAd_aa.h"
#include "content/TrackLayers.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelEvents.h"
#include "gameplay/LevelProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RainEffect.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "presentation/AudioManager.h"
#include "presentation/CannotStartNotice.h"
#include "presentation/Languages.h"
#include "presentation/Localization.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf {
using namespace level_manager;

// Returns null for an index outside Levels, for an empty slot and for an object without LevelData,
// so callers test the result before using it.
LevelData* GManger::CurrentLevelData() const {
  if (currentlevel < 0 || currentlevel >= static_cast<int>(Levels.size()) || !Levels[static_cast<size_t>(currentlevel)])
    return nullptr;
  return Levels[static_cast<size_t>(currentlevel)]->GetComponent<LevelData>();
}

// ---------------------------------------------------------------- set-up

void GManger::Awake() {
  rectangularBanner = FindObjectOfType<RectangleBannerAd_aa>();
  adCaller = AdsCallerManager::Instance();
  if (rectangularBanner) {
    rectangularBanner->RequestBanner();
    rectangularBanner->HideBanner();
  }
  if (adCaller) {
    adCaller->RequestBanner();
    adCaller->HideBanner();
  }
}

void GManger::Start() {
  // PauseGame sets the scale to 0, and apart from this line only ResumeGame sets it back in this
  // class. A level started after leaving from the pause menu would otherwise stand still.
  Time::SetTimeScale(1);
  enemyDown = 0;
  // Height and time left for the introduction camera; RecontinueGame below already uses it.
  uppos = 0.5f;
  lapTime_manager = GetComponent<LapTimeManager>();
  if (AManager) AManager->Gm = this;
  if (adCaller) adCaller->GmCaller = this;
  // Has to come before the steps below: they need the player managers, the trucks in Totalenemy
  // and the position records that spawning brings in.
  SpawnTrucks();
  if (!currentvehicle) return;  // a bad stored choice; the menu is on its way
  RemoveMudTexture();
  RecontinueGame();
  CarPosSet();
  SetController();
  if (AManager) AManager->Checksound();
  QualityCheckSettings();
  // First run: the introduction waits for the steering choice.
  if (PlayerPrefs::GetInt("autocontroller") != 1 && setcontroller) {
    Show(setcontroller, true);
    // Has to follow RecontinueGame, which sets Startcam to true. DefaultControllerSet sets it
    // again once the player has chosen.
    Startcam = false;
  }
}

// The null currentvehicle is the signal that makes Start stop after SpawnTrucks.
void GManger::ReturnToMenuAfterBadChoice(const std::string& why) {
  currentvehicle = nullptr;
  CannotStartNotice::Show(why, kMenuScene);
}

// Checks the stored level, its content and the line-up before it creates the first truck, so a bad
// choice leaves no half-filled field behind. The first problem found ends the method.
void GManger::SpawnTrucks() {
  currentlevel = PlayerPrefs::GetInt("currentlevel");
  LevelData* level = CurrentLevelData();
  if (!level) {
    ReturnToMenuAfterBadChoice("stored currentlevel " + std::to_string(currentlevel) + " is not a level (0 to " +
                               std::to_string(static_cast<int>(Levels.size()) - 1) + ")");
    return;
  }
  if (!level->contentProblem.empty()) {
    ReturnToMenuAfterBadChoice("level " + std::to_string(currentlevel) + " could not start: " + level->contentProblem);
    return;
  }
  Levels[static_cast<size_t>(currentlevel)]->SetActive(true);
  Combatmode = level->combatmode;
  Racemode = level->RaceMode;
  Checkpointmode = level->CheckPoint;
  survival = level->survivalMode;
  const bool combat = CombatChosen();
  const std::string problem = combat ? CombatLineUpProblem(*level) : RaceLineUpProblem(*level);
  if (!problem.empty()) {
    ReturnToMenuAfterBadChoice(problem);
    return;
  }
  if (combat) {
    for (int i = 0; i < level->TotalEnemies; ++i) SpawnCombatOpponent(*level, i);
    SpawnCombatPlayer(*level, StoredCombatVehicle(static_cast<int>(combatCars.size())));
    return;
  }
  for (int i = 0; i < level->TotalEnemies; ++i) SpawnRaceOpponent(*level, i);
  SpawnRacePlayer(*level, PlayerPrefs::GetInt("selectedRaceCar"));
}

// Returns the first problem as text, or "" when the race can start. The spawn methods index the
// truck and track lists without checks of their own, so the size tests here are what keep those
// accesses in range.
std::string GManger::RaceLineUpProblem(const LevelData& level) const {
  const std::string race = PlayerPrefs::GetString("Race");
  if (race != "racelevel") return "stored Race \"" + race + "\" selects no truck";
  const int n = level.TotalEnemies;
  // More trucks than needed are fine: a level with 3 opponents uses the first 3 of the list.
  if (n > static_cast<int>(enemyRaceCars.size()))
    return "level " + std::to_string(currentlevel) + " needs " + std::to_string(n) +
           " computer trucks, the scene has " + std::to_string(enemyRaceCars.size());
  if (std::string track = TrackProblem(level, n); !track.empty()) return track;
  const int chosen = PlayerPrefs::GetInt("selectedRaceCar");
  if (chosen < 0 || chosen >= static_cast<int>(raceCars.size()))
    return "stored selectedRaceCar " + std::to_string(chosen) + " is not a race vehicle (0 to " +
           std::to_string(static_cast<int>(raceCars.size()) - 1) + ")";
  return "";
}

// Each list must hold at least n entries because opponent i uses entry i of all of them. With n =
// 0 the lists may be empty, but the player's spawn point is still required.
std::string GManger::TrackProblem(const LevelData& level, int n) const {
  auto covers = [n](const auto& perOpponent) { return static_cast<int>(perOpponent.size()) >= n; };
  if (level.playerspawnPoint && covers(level.EnemySpawnpoint) && covers(level.waypointscontainers) &&
      covers(level.currentwaypoint) && covers(level.enemypos))
    return "";
  return "level " + std::to_string(currentlevel) + " has no track for its " + std::to_string(n) +
         " computer trucks and the player";
}

GameObject* GManger::PlaceOpponent(const Template& truckTemplate, const LevelData& level, int i) {
  GameObject* truck = Instantiate(truckTemplate);
  PlaceAt(*truck, *level.EnemySpawnpoint[static_cast<size_t>(i)]);
  // Layer 0 belongs to the player's truck, so opponent 0 takes layer 1 and the rest follow.
  truck->SetLayerRecursively(track_layers::TruckLayer(i + 1));
  return truck;
}

// Activation comes after the route and the reset points are set, so a truck that was inactive
// until now wakes with both in place. Joining Totalenemy is what lets the countdown lock and
// unlock it.
void GManger::StartOpponent(GameObject& truck, const LevelData& level, int i) {
  const auto at = static_cast<size_t>(i);
  if (auto* driver = truck.GetComponent<AIDriver>())
    driver->SetRoute(level.waypointscontainers[at], level.currentwaypoint[at]);
  KeepInWorld(truck, level.Player_ResetSpawnPoint, !CombatChosen());
  truck.SetActive(true);
  Totalenemy.emplace_back(&truck);
}

// FinishRace and others tell the player's truck from the rest by the name given here. The truck's
// own camera distance is kept as the value FollowNitroDistance returns to after nitro.
GameObject* GManger::PlacePlayer(const Template& truckTemplate) {
  GameObject* player = Instantiate(truckTemplate);
  player->SetName(kPlayerTruckName);
  player->SetLayerRecursively(track_layers::TruckLayer(0));
  currentvehicle = player;
  if (VehicleController* controller = player->GetComponent<VehicleController>())
    playerCameraDistance = controller->cameraDistance;
  return player;
}

void GManger::StartPlayer(GameObject& player, const LevelData& level) {
  PlaceAt(player, *level.playerspawnPoint);
  // Combat trucks may park to fight; only falls, rolls and leaving the road put them back.
  KeepInWorld(player, level.Player_ResetSpawnPoint, !CombatChosen());
  if (Rcam) Rcam->SetTarget(&player.transform());
}

// enemyracemanager is overwritten for each opponent and ends up on the last one; to reach them
// all, go through Totalenemy.
void GManger::SpawnRaceOpponent(const LevelData& level, int i) {
  GameObject* truck = PlaceOpponent(enemyRaceCars[static_cast<size_t>(i)], level, i);
  enemyracemanager = truck->GetComponent<EnemyRace_Manager>();
  if (enemyracemanager) {
    enemyracemanager->Rc_Controller = truck->GetComponent<VehicleController>();
    enemyracemanager->Rb = truck->GetComponent<Rigidbody>();
    enemyracemanager->gm = this;
  }
  StartOpponent(*truck, level, i);
  if (enemyracemanager) enemyracemanager->enemyposSystem = level.enemypos[static_cast<size_t>(i)].enemypossytem;
}

void GManger::SpawnRacePlayer(const LevelData& level, int chosen) {
  GameObject* player = PlacePlayer(raceCars[static_cast<size_t>(chosen)]);
  racemanager = player->GetComponent<PlayerRace_Manager>();
  if (racemanager) {
    racemanager->gm = this;
    racemanager->PathGroup = level.Player_ResetSpawnPoint;
  }
  StartPlayer(*player, level);
}

void GManger::RemoveMudTexture() {
  if (racemanager) ClearDecal(racemanager->TireMat);
  if (playermanager) ClearDecal(playermanager->TireMat);
}

// Puts the introduction camera at its start height and holds all trucks still. Startcam then lets
// Update run SetCam, and the controls stay locked until the end of waitandrun.
void GManger::RecontinueGame() {
  LevelData* level = CurrentLevelData();
  if (animcam && level && level->camref) PlaceRaised(animcam->transform(), *level->camref, uppos);
  SetCanControl(currentvehicle, false);
  for (const Ref<GameObject>& truck : Totalenemy) SetCanControl(truck, false);
  Startcam = true;
}

void GManger::CarPosSet() { CarPositioningScript = FindCarPositions(); }

// Scheme 0 is tilt and 1 the steering wheel; 2 switches both off. Any other stored number leaves
// settings and buttons as they are.
void GManger::SetController() {
  const int scheme = PlayerPrefs::GetInt("controller");
  if (scheme < 0 || scheme > 2) return;
  VehicleSettings& settings = VehicleSettings::Get();
  settings.useTiltSteering = scheme == 0;
  settings.useSteeringWheel = scheme == 1;
  // The button's position in controllerBtns is its scheme number, so the order of that list
  // matters.
  for (size_t i = 0; i < controllerBtns.size(); ++i)
    if (controllerBtns[i])
      controllerBtns[i]->sprite = static_cast<int>(i) == scheme ? controllerSelect : controller_DeSelect;
}

// Rain is 0.3 for stored value 1, 0.7 for 3 and 1.0 for 4, and only 4 turns particles and skid
// marks on. Any other value, 2 included, returns early and leaves the shared vehicle settings as
// they were.
void GManger::QualityCheckSettings() {
  float rain = 0;
  bool effects = false;
  switch (PlayerPrefs::GetInt("LowerDvc")) {
    case 1: rain = 0.3f; break;
    case 3: rain = 0.7f; break;
    case 4:
      rain = 1.0f;
      effects = true;
      break;
    default: return;
  }
  if (Rainobj)
    if (auto* shower = Rainobj->GetComponent<RainEffect>()) shower->intensity = rain;
  VehicleSettings::Get().noParticleEffects = !effects;
  VehicleSettings::Get().noSkidmarks = !effects;
}

void GManger::CheckSound() {
  if (AManager) AManager->Checksound();
}

// ---------------------------------------------------------------- start and countdown

void GManger::Update() {
  if (Startcam) SetCam();
  FollowNitroDistance();
}

void GManger::LateUpdate() {
  // Among the race kinds, checkpoint, lap and sprint levels switch this on. Trails do not; their
  // place is worked out by PlaceTrailFinish.
  if (calculatePositions) RankPositions();
}

void GManger::FollowNitroDistance() {
  if (!Rcam) return;
  const float target = Noson ? 8.0f : playerCameraDistance;
  const float rate = Noson ? 8.0f : 6.0f;
  // The share of the remaining gap to close in this frame. At 0.02 s and rate 6 it is 0.12; a long
  // frame of 0.5 s would give 3, and the clamp makes it land on the target instead of shooting
  // past.
  const float t = std::clamp(Time::deltaTime() * rate, 0.0f, 1.0f);
  Rcam->distance += (target - Rcam->distance) * t;
}

// Runs once per frame while Startcam is set. uppos falls from 0.5 by the frame time, so the drop
// lasts about half a second. The cameras are put back at camref each time, which keeps the
// translations below from adding up.
void GManger::SetCam() {
  LevelData* level = CurrentLevelData();
  const float u = uppos;
  if (level && level->camref) {
    if (animcam) PlaceRaised(animcam->transform(), *level->camref, u);
    if (Rcam) PlaceRaised(Rcam->transform(), *level->camref, u);
  }
  uppos = u - Time::deltaTime();
  if (animcam) animcam->transform().Translate({0, uppos, 0});
  if (Rcam) Rcam->transform().Translate({0, uppos, 0});
  if (uppos <= 0) {
    // Cleared before the coroutine starts, so the next Update cannot start a second countdown.
    Startcam = false;
    StartCoroutine(waitandrun());
  }
}

// The pictures change at 0, 1.5 and 3 seconds, and the trucks are released at 4 seconds.
Routine GManger::waitandrun() {
  auto play = [this](size_t clip) {
    // A missing audio source or clip is skipped, so the countdown still runs to its end without
    // sound.
    if (!AManager || !AManager->audioplay || clip >= AManager->Music_gameply.size()) return;
    AManager->audioplay->SetClip(AManager->Music_gameply[clip]);
    AManager->audioplay->Play();
  };
  auto picture = [this](size_t i, bool shown) {
    if (i < startcounter.size()) Show(startcounter[i], shown);
  };
  play(2);
  picture(0, true);
  co_await WaitForSeconds{1.5f};
  play(2);
  picture(0, false);
  picture(1, true);
  Show(canvas, true);
  co_await WaitForSeconds{1.5f};
  play(3);
  picture(0, false);
  picture(1, false);
  picture(2, true);
  co_await WaitForSeconds{1.0f};
  for (size_t i = 0; i < 3; ++i) picture(i, false);
  // Nothing waits between here and checkleveltype, so the trucks are released and the clocks
  // started in the same step.
  SetCanControl(currentvehicle, true);
  for (const Ref<GameObject>& truck : Totalenemy) SetCanControl(truck, true);
  EnemyWeaponsOn();
  checkleveltype();
}

void GManger::checkleveltype() {
  LevelData* level = CurrentLevelData();
  if (!level) return;
  auto racePlayerPanel = [this] {
    Show(PlayerUI, true);
    ShowPlayerName(playerName);
  };
  // When CombatKindSetUp returns true the level has been dealt with and the race kinds are
  // skipped; the shared steps after the switch run either way.
  if (!CombatKindSetUp(*level)) switch (level->Kind()) {
      case LevelKind::Checkpoint:
        ClockOn();
        Show(PlayerUI, true);
        calculatePositions = true;
        racePlayerPanel();
        Show(checkpoints, true);
        Show(checkpoint_pnl, true);
        CountdownOn(*level);
        SendLevelEvent("start_RaceCheckPoints", currentlevel);
        break;
      case LevelKind::Lap:
        BestLapLabels();
        Show(Lappnl, true);
        Show(Laps, true);
        Show(PlayerUI, true);
        ClockOn();
        calculatePositions = true;
        racePlayerPanel();
        SendLevelEvent("start_Racelap", currentlevel);
        break;
      case LevelKind::Sprint:
        racePlayerPanel();
        ClockOn();
        calculatePositions = true;
        SendLevelEvent("start_Racesprint", currentlevel);
        break;
      case LevelKind::Trail:
        Show(PlayerUI, true);
        SendLevelEvent("start_RaceTrail", currentlevel);
        racePlayerPanel();
        ClockOn();
        break;
      default:
        // A level of no kind plays without clock or positions.
        break;
    }
  // The introduction camera goes off and the chase camera takes over the picture, for whatever
  // kind of level it is.
  if (animcam) animcam->gameObject().SetActive(false);
  if (Rcam)
    if (auto* camera = Rcam->cameraObject().GetComponent<Camera>()) camera->SetEnabled(true);
  Show(Nospnl, true);
  const int avatar = PlayerPrefs::GetInt("playerimg");
  // A stored avatar outside the list leaves the current picture in place.
  if (playerImg && avatar >= 0 && avatar < static_cast<int>(plyImg.size()))
    playerImg->sprite = plyImg[static_cast<size_t>(avatar)];
}

void GManger::ClockOn() {
  if (lapTime_manager) lapTime_manager->activeTimer = true;
}

void GManger::BestLapLabels() {
  if (!lapTime_manager) return;
  Show(lapTime_manager->bestTime, true);
  Show(lapTime_manager->bestTimeUi, true);
}

// The countdown has its own flag, checktimer, next to the activeTimer that ClockOn sets. A
// checkpoint level runs both.
void GManger::CountdownOn(const LevelData& level) {
  if (!lapTime_manager) return;
  lapTime_manager->checktimer = true;
  lapTime_manager->checkPointtimer = static_cast<float>(level.checkpointtime);
  lapTime_manager->checkstarttime = static_cast<float>(level.checkpointstarttime);
}

// Ends the wait that Start began on the first run. The stored 1 keeps the panel from showing at
// the next start.
void GManger::DefaultControllerSet() {
  PlayerPrefs::SetInt("autocontroller", 1);
  Show(setcontroller, false);
  Startcam = true;
}

// The race manager's name wins if both managers exist; with neither, the label is left alone. A
// chosen name is the same in each language, so it is repeated once per language for Localization.
void GManger::ShowPlayerName(const Ref<Text>& label) const {
  const std::string* name = racemanager     ? &racemanager->playerName
                            : playermanager ? &playermanager->playerName
                                            : nullptr;
  if (!label || !name) return;
  // A new player has no name yet: the HUD and the result show a default one.
  if (name->empty())
    Localization::Show(*label, "race_default_name", "");
  else
    Localization::Show(*label, std::vector<std::string>(Languages::kCount, *name));
}

void GManger::RankPositions() {
  PlayerPositionPanel panel;
  panel.playerUi_Value = playerUi_Value.get();
  if (RaceChosen() && racemanager) panel.player = racemanager->carPos.get();
  if (CombatChosen() && playermanager) panel.player = playermanager->carPos.get();
  // The player is not in Totalenemy, hence the extra one: 3 opponents make 4 trucks.
  panel.truckCount = static_cast<int>(Totalenemy.size()) + 1;
  RankCarPositions(CarPositioningScript, Position, panel);
}

// ---------------------------------------------------------------- results

Routine GManger::FinishRace(int pos, std::string playername, Ref<GameObject> vehicle, std::string Finaltime) {
  // Has to happen before the wait: trucks that report during those three seconds would otherwise
  // count as ahead of the player.
  if (vehicle && vehicle->name() == kPlayerTruckName) PlaceTrailFinish();
  // The caller's values may be gone after a wait, which is why this coroutine takes its parameters
  // by value and tests vehicle again below.
  co_await WaitForSeconds{3.0f};
  finalPositions.push_back(pos);
  playerNames.push_back(playername);
  finaltime.push_back(Finaltime);
  // A computer truck's finish ends here, with its result recorded; what follows is for the player
  // alone.
  if (!vehicle || vehicle->name() != kPlayerTruckName) co_return;
  // A finish handed over twice (the last checkpoint on the finish line) is paid once.
  if (playerFinishTaken_) co_return;
  // No wait lies between the test and this line, so two finishes in progress cannot both get past
  // it.
  playerFinishTaken_ = true;
  if (IsLastOfGroup(currentlevel)) Show(nextRacebutton, false);
  if (lapTime_manager) Show(lapTime_manager->gameTimer, false);
  // Looks the position up afresh at each call: first for the pictures, then again after the wait
  // for the result. 0 means that no position is known.
  auto position = [this] {
    if (RaceChosen()) return racemanager && racemanager->carPos ? racemanager->carPos->position : 0;
    if (CombatChosen()) return playermanager && playermanager->carPos ? playermanager->carPos->position : 0;
    return 0;
  };
  const bool won = position() == 1;
  Show(danceAnim, won);
  SetImageSprite(finishRewards, won ? completeSprite : failedSprite);
  SetImageSprite(FinishButtons, won ? completeSprite : failedSprite);
  Show(canvas, false);
  co_await WaitForSeconds{4.0f};
  Show(raceFinishscreen, true);
  Show(finishRewards, true);
  Show(danceAnim, false);
  if (currentlevel >= 2 && BigDevice()) {
    if (adCaller) adCaller->RequestBanner();
    if (rectangularBanner) rectangularBanner->RequestBanner();
  }
  // ActiveFinishBtn then replaces the reward panel with the buttons.
  Invoke(&GManger::ActiveFinishBtn, 3.0f);
  if (lapTime_manager) lapTime_manager->checktimer = false;
  Show(canvas, false);
  RemoveMudTexture();
  LevelData* level = CurrentLevelData();
  if (!level) co_return;
  const int place = position();
  if (CombatChosen()) {
    StandDownWeapons();
    // With place 0 neither result method runs, so neither shows a result.
    if (place >= 1) ShowCombatResult(*level, place == 1, Finaltime);
  } else if (RaceChosen() && place >= 1) {
    ShowRaceResult(*level, place == 1, Finaltime);
  }
  // Whatever the result, the button offers only a level the player has opened.
  if (!IsLevelUnlocked(currentlevel + 1)) Show(nextRacebutton, false);
}

// Gives the player of a trail level a place by counting who has already reported, as positions are
// not ranked along the way there.
void GManger::PlaceTrailFinish() {
  LevelData* level = CurrentLevelData();
  if (!level || level->Kind() != LevelKind::Trail || !racemanager || !racemanager->carPos) return;
  CarPositioning& record = *racemanager->carPos;
  if (record.place > 0) return;  // placed at the first hand-over
  // Only computer trucks have reported so far; one that reported twice counts once.
  const std::set<std::string> ahead(playerNames.begin(), playerNames.end());
  // With reports from A, B and A again, the set holds two names and the player is third.
  record.place = static_cast<int>(ahead.size()) + 1;
  // place keeps the true number while position stops at 4: with five trucks ahead they are 6 and
  // 4.
  record.position = std::min(record.place, 4);
}

void GManger::ShowRaceResult(LevelData& level, bool won, const std::string& finalTime) {
  // The counter, the first-result flags and the cash are one reward.
  PrefsTransaction keep;
  if (won) {
    EventGroup group;
    // group is filled in by the call and used only when it returns true, so no clear event is sent
    // when the counter did not rise.
    if (RaiseRaceCounter(currentlevel, group)) SendClearEvents(group, currentlevel);
  } else {
    EventGroup group;
    if (RaceFailGroup(currentlevel, group)) SendFailEvents(group, currentlevel);
  }
  if (won && playerPositionTxt)
    Localization::Show(*playerPositionTxt, "race_first_place", "");
  else
    SetLabel(playerPositionTxt, "");
  ShowPlayerName(playernamefinal);
  if (!MinuteBox.empty()) SetLabel(MinuteBox[0], finalTime);
  // Every place other than first is paid as second.
  const Reward reward = RaceReward(level.racePrice, won ? 1 : 2);
  // Sets totalmoney, which CheckCash pays out, so the two calls must stay in this order.
  CheckRaceCashPrice(reward.levelPrice, reward.skill);
  if (!won) Show(nextRacebutton, false);
  CheckCash();
  // Runs two seconds later, after the reward has been added, so it judges the new balance and
  // opens a transaction of its own.
  Invoke(&GManger::UnlockTruck, 2.0f);
}

// Records a finish at once, without the wait and the result screens of FinishRace. The three lists
// grow together, so the same index in each belongs to the same finish.
void GManger::RaceFinish(int pos, std::string playername, GameObject* /*vehicle*/, std::string Finaltime) {
  finalPositions.push_back(pos);
  playerNames.push_back(std::move(playername));
  finaltime.push_back(std::move(Finaltime));
}

// Stops the computer trucks that have an EnemyRace_Manager and passes over the others.
void GManger::FreezeEnemyPosRaceMode() {
  for (const Ref<GameObject>& truck : Totalenemy) {
    if (!truck) continue;
    if (auto* enemy = truck->GetComponent<EnemyRace_Manager>()) StopInPlace(*truck, enemy->Rc_Controller.get());
  }
}

void GManger::CheckRaceCashPrice(int lvl, int skill) {
  SetLabel(racePriceValue, std::to_string(lvl));
  SetLabel(skillPriceValue, std::to_string(skill));
  totalmoney = lvl + skill;
  SetLabel(totallevelmoney, std::to_string(totalmoney));
}

// Reads the old balance for its label before adding the reward. totalmoney is not cleared
// afterwards, so a second call would pay it again; call this once per result.
void GManger::CheckCash() {
  SetLabel(cashBefore, std::to_string(PlayerPrefs::GetInt("cash")) + "  \u2192");
  Show(cashBefore, true);
  PlayerPrefs::AddInt("cash", totalmoney);
  SetLabel(cash, std::to_string(PlayerPrefs::GetInt("cash")));
  Show(cash, true);
}

// Buys the second race truck by itself as soon as the cash reaches 3500: 3600 leaves 100, and
// exactly 3500 leaves 0. The stored "car1" flag stops a second purchase, and the transaction keeps
// payment and unlock together.
void GManger::UnlockTruck() {
  if (PlayerPrefs::GetString("car1") == "unlock" || PlayerPrefs::GetInt("cash") < 3500) return;
  PrefsTransaction purchase;
  PlayerPrefs::AddInt("cash", -3500);
  PlayerPrefs::AddInt("selectedRaceCar", 1);
  PlayerPrefs::SetString("car1", "unlock");
  SetLabel(cash, std::to_string(PlayerPrefs::GetInt("cash")));
  Show(unlock_2Racecar, true);
  Invoke(&GManger::Hidecarunlockpnl, 3.0f);
}

void GManger::Hidecarunlockpnl() { Show(unlock_2Racecar, false); }

void GManger::ActiveFinishBtn() {
  Show(finishRewards, false);
  Show(FinishButtons, true);
  // The result screen already holds its time as text, so resetting the clock does not change what
  // is shown.
  ResetTime();
}

void GManger::missionLose() { Invoke(&GManger::missionFailed, 4.0f); }

void GManger::missionFailed() {
  // The clocks stop with the level: a lost race has no time to show.
  if (lapTime_manager) lapTime_manager->checktimer = lapTime_manager->activeTimer = false;
  Show(canvas, false);
  Show(raceFinishscreen, true);
  // A lost race uses the same screen as a finished one, so the finish panels have to be hidden.
  Show(finishRewards, false);
  Show(FinishButtons, false);
  Show(_missionlose, true);
  // Only a destroyed combat truck changes the text; after any other loss the label stays as it
  // was.
  if (playermanager && playermanager->die && missionLoseText)
    Localization::Show(*missionLoseText, "race_truck_destroyed", "");
  if (BigDevice() && adCaller) adCaller->LevelFailedAdCall();
}

// Tests the unlock again although FinishRace hides the button for a locked level, so a call from
// elsewhere cannot open one either.
void GManger::NextLevel() {
  if (!IsLevelUnlocked(currentlevel + 1)) {
    Log("DeathRace_Final: level " + std::to_string(currentlevel + 1) + " is locked; back to the menu");
    MainMenu(kMenuScene);
    return;
  }
  Show(splashScreen, true);
  if (BigDevice()) {
    PlayerPrefs::SetInt("LvlCompleteAdCallDB", 1);
    HideBanner();
    if (adCaller) adCaller->RequestBanner();
    if (rectangularBanner) rectangularBanner->RequestBanner();
  }
  SendNextEvents(currentlevel);
  // Has to be stored before the scene loads: the same scene is opened again, and its SpawnTrucks
  // reads the level from here.
  PlayerPrefs::SetInt("currentlevel", currentlevel + 1);
  SceneManager::LoadScene(SceneManager::activeSceneName());
}

// Leaves the stored currentlevel alone, so loading the gameplay scene again restarts the same
// level.
void GManger::LoadLevel(const std::string& SceneName) {
  Show(splashScreen, true);
  HideBanner();
  ResetTime();
  SendRestartEvents(currentlevel);
  SceneManager::LoadScene(SceneName);
  enemyDown = 0;
}

void GManger::MainMenu(const std::string& SceneName) {
  ClearMudTex();
  Show(splashScreen, true);
  HideBanner();
  enemyDown = 0;
  ResetTime();
  SceneManager::LoadScene(SceneName);
}

// Unlike RemoveMudTexture, goes by the chosen mode as well as by which manager exists.
void GManger::ClearMudTex() {
  if (RaceChosen() && racemanager) ClearDecal(racemanager->TireMat);
  if (CombatChosen() && playermanager) ClearDecal(playermanager->TireMat);
}

void GManger::HideBanner() {
  if (adCaller) adCaller->HideBanner();
  if (rectangularBanner) rectangularBanner->HideBanner();
}

void GManger::RaceSprint_Analytics() { SendClearEvents(EventGroup::Racesprint, currentlevel); }
void GManger::RaceLaps_Analytics() { SendClearEvents(EventGroup::Racelaps, currentlevel); }
void GManger::RaceCheckPoint_Analytics() { SendClearEvents(EventGroup::Racecheckpoint, currentlevel); }
void GManger::CombatMode_Analytics() { SendClearEvents(EventGroup::CombatRace, currentlevel); }

// ---------------------------------------------------------------- lap records

void GManger::BestTime(int lap) {
  if (lapTime_manager) lapTime_manager->BestTime(lap, _bestLapid);
}

void GManger::ResetTime() { LapTimeManager::ResetTime(); }

// ---------------------------------------------------------------- in-race controls

void GManger::PauseGame() {
  if (BigDevice()) {
    if (adCaller) adCaller->RequestBanner();
    if (rectangularBanner) rectangularBanner->RequestBanner();
    if (adCaller) adCaller->PauseAdCall();
  }
  Time::SetTimeScale(0);
  Show(_PauseMenu, true);
  Show(canvas, false);
  Show(gameplyUI, false);
}

void GManger::ResumeGame() {
  if (BigDevice()) HideBanner();
  Show(canvas, true);
  Show(gameplyUI, true);
  Show(_PauseMenu, false);
  Time::SetTimeScale(1);
}

// All tabs go back to the normal sprite first, so an index outside the list leaves none
// highlighted.
void GManger::ChangeSprite(int Sprite) {
  for (const Ref<Image>& tab : pausemenuImg)
    if (tab) tab->sprite = btnOrignalSprite;
  if (Sprite >= 0 && Sprite < static_cast<int>(pausemenuImg.size()) && pausemenuImg[static_cast<size_t>(Sprite)])
    pausemenuImg[static_cast<size_t>(Sprite)]->sprite = btnclickSprite;
}

// Only stores the scheme; it takes effect when SetController reads it.
void GManger::controllerSetting(int i) { PlayerPrefs::SetInt("controller", i); }

void GManger::SoundBtn() {
  // A missing toggle counts as off.
  if (AManager) AManager->SoundToggled(soundbtn && soundbtn->isOn(), soundsld.get());
}

void GManger::Music_Btn() {
  if (AManager) AManager->MusicToggled(musicbtn && musicbtn->isOn(), musicsld.get());
}

void GManger::CarResetBtn() {
  if (RaceChosen() && racemanager) racemanager->CarResetBtn_Click();
  if (CombatChosen() && playermanager) playermanager->CarResetBtn_Click();
}

// Starts nitro for the chosen mode's truck if it is fast enough, and does nothing otherwise. The
// truck's own CheckNitro routine runs beside the raised input of 2.5, which TurnOffNitro puts back
// to 1 after four seconds.
void GManger::Onnitro() {
  auto boost = [this](const char* event, Routine routine) {
    SendLevelEvent(event, currentlevel);
    StartCoroutine(std::move(routine));
    if (mobileButton) mobileButton->nitroInput = 2.5f;
    Invoke(&GManger::TurnOffNitro, 4.0f);
  };
  // Written for both player managers, which each have an Rc_Controller. A truck at exactly
  // kNitroSpeed is still too slow.
  auto fastEnough = [](const auto& truck) {
    return truck && truck->Rc_Controller && truck->Rc_Controller->currentSpeed() > kNitroSpeed;
  };
  // CheckNitro is reached only after fastEnough has found the manager, so a null one is not used.
  if (CombatChosen() && fastEnough(playermanager)) boost("NOS On_CombatMode", playermanager->CheckNitro());
  if (RaceChosen() && fastEnough(racemanager)) boost("NOS On_RaceMode", racemanager->CheckNitro());
}

void GManger::TurnOffNitro() {
  if (mobileButton) mobileButton->nitroInput = 1;
}

void GManger::Enemydestroy() {
  Show(enemydestroyedpannel, true);
  Invoke(&GManger::enemyDestroypannel, 2.0f);
}

void GManger::enemyDestroypannel() { Show(enemydestroyedpannel, false); }

void GManger::finalLapcheck() { Show(Finallapcheck, true); }

// The weapon may be destroyed during the 20 seconds, so the Ref is tested after the wait and not
// before.
Routine GManger::unHide_weapon(Ref<GameObject> weaPon) {
  co_await WaitForSeconds{20.0f};
  if (weaPon) weaPon->SetActive(true);
}

Routine GManger::destroybarrel(Ref<GameObject> weaPon) {
  co_await WaitForSeconds{3.0f};
  if (weaPon) Destroy(weaPon.get());
}

// Asks on levels 0, 3, 6 and so on, until Ratenow has stored the flag.
void GManger::RateUs() {
  if (currentlevel % 3 == 0 && PlayerPrefs::GetInt("rated") == 0) Show(rateUs, true);
}

void GManger::Ratenow() {
  PlayerPrefs::SetInt("rated", 1);
  Show(rateUs, false);
  Device::OpenURL(OutsideLink::StorePage);
}

// Pays nothing itself: it notes the amount with the ad caller and sets a stored flag.
void GManger::RewardCoins(int i) {
  if (adCaller) adCaller->rewardcount = i;
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
}

void GManger::nativead() {
  if (rectangularBanner) rectangularBanner->RequestBanner();
}

void GManger::hidebanner() {
  if (rectangularBanner) rectangularBanner->HideBanner();
}

// ---------------------------------------------------------------- survival

void GManger::survivalNextLevel() {
  // The counter is static, so it outlives the level object, while enemyDown starts again for the
  // next round.
  ++LevelData::survivallevel_counter;
  enemyDown = 0;
}

// Holds the player and the opponents still and stands the weapons down. Without a player's truck
// there is nothing to stop, and it returns at once.
void GManger::CombatLevelFinish() {
  if (!currentvehicle) return;
  SetCanControl(currentvehicle, false);
  StandDownWeapons();
  for (const Ref<GameObject>& truck : Totalenemy) SetCanControl(truck, false);
}

// ---------------------------------------------------------------- links for the tracking and trucks

Text* GManger::lapsLabel() { return Laps.get(); }

// Hands out plain pointers into this manager and its scene objects, which it does not own; use
// them only while the manager lives. currentlevel is a copy taken at the time of the call.
RaceTruckLinks GManger::raceTruckLinks() {
  RaceTruckLinks links;
  links.currentlevel = currentlevel;
  links.level = CurrentLevelData();
  links.Laps = Laps.get();
  links.checkpoints = checkpoints.get();
  links.alertmsg = alertmsg.get();
  links.Nos = Nos.get();
  links.carNos = carNos.get();
  links.Nostexttag = Nostexttag.get();
  links.SpeedEffect = SpeedEffect.get();
  links.nosEffect = nosEffect.get();
  // The address and not the value, so a truck that changes it through the link also changes the
  // camera distance chosen in FollowNitroDistance.
  links.Noson = &Noson;
  links.playermissileSound = playermissileSound.get();
  links.tireMud = tireMud;
  links.lapTime_manager = lapTime_manager;
  return links;
}

}  // namespace tf
