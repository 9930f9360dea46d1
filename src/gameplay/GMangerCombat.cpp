// The combat half of the level manager: spawning the combat trucks with their
// stored equipment, arming the computer trucks, the combat kinds' HUD, the
// weapon buttons and counters, and the combat result.
#include <algorithm>

#include "content/TrackLayers.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelEvents.h"
#include "gameplay/LevelManagerParts.h"
#include "gameplay/LevelProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "presentation/ScreenAnchor.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/AutopilotGunner.h"
#include "weapons/BarrelGun.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"

namespace tf {

using namespace level_manager;

namespace {

// Each key holds 1 for a fitted weapon and 0 for one left off. GrantFirstRunWeapons also takes the
// presence of any of these keys as proof that the player is not new, so a key added here widens
// that test as well. The shield has its own key and is not part of it.
constexpr const char* kWeaponKeys[] = {"manualgun", "barrelgun", "autogun", "launcher", "Guidedlauncher"};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0.25f, 0.2f, 1};
// These replace the damage set on the guns themselves, and only on the levels that
// ReducedDamageLevel accepts.
constexpr float kReducedGunDamage = 5, kReducedBarrelDamage = 6;

// Both ends count: 41 and 51 are reduced, 40 and 52 are not. ShowCombatResult treats 36 to 51 as
// combat levels, so levels 36 to 40 are combat levels at the guns' own damage.
bool ReducedDamageLevel(int level) { return level >= 41 && level <= 51; }

// Tints the Image on the button's own object. A missing button, or one without an Image there, is
// passed over, so callers need no check of their own.
void SetButtonColour(const Ref<Button>& button, const glm::vec4& colour) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<Image>()) image->color = colour;
}

}  // namespace

namespace level_manager {

// The result indexes combatCars in SpawnCombatPlayer, so it must lie in 0 to count - 1. With three
// vehicles a stored 2 is returned as it is, while 3 or -1 is logged and gives 0. The bad value
// stays in the store. For an empty list even 0 is no valid index; CombatLineUpProblem reports that
// case.
int StoredCombatVehicle(int count) {
  const int stored = PlayerPrefs::GetInt("selectedCombatCar");
  if (stored >= 0 && stored < count) return stored;
  Log("DeathRace_Final: stored selectedCombatCar " + std::to_string(stored) + " is not a combat vehicle (0 to " +
      std::to_string(count - 1) + "); playing vehicle 0");
  return 0;
}

// Only an exact 1 fits the weapon. Any value other than 0 and 1 is logged and counts as not
// fitted, and the store keeps it, so the message comes again at the next reading.
bool StoredWeaponFlag(const char* key) {
  const int stored = PlayerPrefs::GetInt(key);
  if (stored == 0 || stored == 1) return stored == 1;
  Log(std::string("DeathRace_Final: stored ") + key + " = " + std::to_string(stored) +
      " is neither 0 nor 1; not fitted");
  return false;
}

// A negative count is written back as 0, unlike a bad flag or vehicle choice, so the same entry is
// reported once. There is no upper limit.
int StoredAmmunition(const char* key) {
  const int stored = PlayerPrefs::GetInt(key);
  if (stored >= 0) return stored;
  Log(std::string("DeathRace_Final: stored ") + key + " = " + std::to_string(stored) + " is negative; set to 0");
  PlayerPrefs::SetInt(key, 0);
  return 0;
}

}  // namespace level_manager

// ---------------------------------------------------------------- spawning

std::string GManger::CombatLineUpProblem(const LevelData& level) const {
  // Returns the first problem found, in the manager's "why not" form. The templates are checked
  // here, the level record's own arrays in TrackProblem.
  const int n = level.TotalEnemies;
  // SpawnCombatOpponent picks the template by opponent number, so four opponents need at least
  // four entries; spare templates do no harm.
  if (n > static_cast<int>(EnemiesList.size()))
    return "level " + std::to_string(currentlevel) + " needs " + std::to_string(n) +
           " computer combat trucks, the scene has " + std::to_string(EnemiesList.size());
  if (combatCars.empty()) return "the scene has no combat vehicle";
  return TrackProblem(level, n);
}

// Neither index is checked here, so i must be below the opponent count that CombatLineUpProblem
// has passed. Each call overwrites enemymanager; after the last spawn it stands for the last
// opponent, which the target duel relies on. The links and the health bar are set before
// StartOpponent puts the truck on its route.
void GManger::SpawnCombatOpponent(const LevelData& level, int i) {
  GameObject* truck = PlaceOpponent(EnemiesList[static_cast<size_t>(i)], level, i);
  enemymanager = truck->GetComponent<EnemyManager>();
  if (enemymanager) {
    enemymanager->Rc_Controller = truck->GetComponent<VehicleController>();
    enemymanager->Rb = truck->GetComponent<Rigidbody>();
    enemymanager->gm = this;
    // Numbers start at 1 while i starts at 0, so the first opponent is number 1.
    enemymanager->Carnumber = i + 1;
    enemymanager->enemyposSystem = level.enemypos[static_cast<size_t>(i)].enemypossytem;
    ArmEnemyHealthBar(*truck, *enemymanager);
  }
  StartOpponent(*truck, level, i);
}

// Without a panel template the truck simply gets no bar. A panel made here stays hidden until the
// kind set-up shows it.
void GManger::ArmEnemyHealthBar(GameObject& truck, EnemyManager& enemy) {
  if (!enemyHealthBar) return;
  GameObject* panel = enemyHealthBar();
  enemy.enemy_Healthpnl = panel;
  // The fill is found by its object name, so renaming it in the panel template leaves EnemyHealth
  // unset without any message.
  if (Transform* fill = panel->transform().Find("EnemyHealth"))
    enemy.EnemyHealth = fill->gameObject().GetComponent<Image>();
  if (auto* anchor = panel->GetComponent<ScreenAnchor>()) {
    anchor->target = &truck;
    anchor->lift = 4.6f;  // over the rank and name labels
  }
}

// The index chosen must already be in range, as StoredCombatVehicle makes it for a non-empty list.
// Manager, reset path and equipment are in place before StartPlayer runs.
void GManger::SpawnCombatPlayer(const LevelData& level, int chosen) {
  GameObject* player = PlacePlayer(combatCars[static_cast<size_t>(chosen)]);
  playermanager = player->GetComponent<PlayerManager>();
  if (playermanager) {
    playermanager->gm = this;
    playermanager->PathGroup = level.Player_ResetSpawnPoint;
    FitStoredEquipment(*playermanager);
  }
  StartPlayer(*player, level);
}

void GManger::GrantFirstRunWeapons() {
  // Presence is tested, not value: a player who has taken every weapon off still has keys holding
  // 0 and is not given the manual gun again.
  const bool anyChosen = std::any_of(std::begin(kWeaponKeys), std::end(kWeaponKeys),
                                     [](const char* key) { return PlayerPrefs::HasKey(key); });
  if (anyChosen) return;
  // All five keys are written, not just the manual gun's, so every later call finds them and
  // returns early.
  for (const char* key : kWeaponKeys) PlayerPrefs::SetInt(key, std::string_view(key) == "manualgun" ? 1 : 0);
  // An ammunition count already in the store is kept, even if it is 0.
  for (const auto& [key, rounds] : firstRunAmmunition)
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, rounds);
}

// The grant has to come first, because the flags are read straight after it; read earlier, a new
// player's first level would start without the manual gun. The flags set here decide which
// branches of CheckEnemyAndPlayer run.
void GManger::FitStoredEquipment(PlayerManager& truck) {
  GrantFirstRunWeapons();
  truck.AutomaticGun = StoredWeaponFlag("autogun");
  truck.ManualGun = StoredWeaponFlag("manualgun");
  truck.barrelgun = StoredWeaponFlag("barrelgun");
  truck.launcherbool = StoredWeaponFlag("launcher");
  truck.guidedMissile = StoredWeaponFlag("Guidedlauncher");
  truck.carShield = StoredWeaponFlag("shield");
}

void GManger::EnemyWeaponsOn() {
  if (!CombatChosen()) return;
  for (const Ref<GameObject>& truck : Totalenemy)
    if (auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr) Show(enemy->Weapons, true);
}

// ---------------------------------------------------------------- kind set-up

void GManger::CombatPlayerPanel() {
  Show(PlayerUI, true);
  ShowPlayerName(playerName);
}

// True means the level's kind was handled here. False comes back both when combat is not chosen
// and when the kind is not one of the combat cases, and nothing has been switched on in either
// case.
bool GManger::CombatKindSetUp(const LevelData& level) {
  if (!CombatChosen()) return false;
  // Used by the armed lap only. The kinds that call CheckEnemyAndPlayer get the opponents' panels
  // from there, and the duel shows a single one.
  auto enemyBars = [this] {
    for (const Ref<GameObject>& truck : Totalenemy)
      if (auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr) {
        Show(enemy->enemy_Healthpnl, true);
        Show(enemy->EnemyHealth, true);
      }
  };
  switch (level.Kind()) {
    // The duel starts no clock, positions or player panel. The gun's target comes from
    // TempCurrentEnemies1, while the bar shown belongs to enemymanager, the opponent spawned last.
    case LevelKind::TargetDuel:
      if (playermanager && playermanager->gunscript && TempCurrentEnemies1)
        playermanager->gunscript->Targetenemy = &TempCurrentEnemies1->transform();
      if (enemymanager) {
        Show(enemymanager->enemy_Healthpnl, true);
        Show(enemymanager->EnemyHealth, true);
      }
      return true;
    case LevelKind::CombatCheckpoint:
      Show(enemykilled, true);
      Show(Healthpnl, true);
      ClockOn();
      calculatePositions = true;
      CombatPlayerPanel();
      Show(playerhealth, true);
      Show(checkpoints, true);
      CountdownOn(level);
      Show(checkpoint_pnl, true);
      CheckEnemyAndPlayer();
      SendLevelEvent("start_CombatCheckPoints", currentlevel);
      return true;
    // This kind does not go through CheckEnemyAndPlayer, so it loads the missile count itself and
    // shows no gun buttons.
    case LevelKind::ArmedLap:
      // The health panel too, so the bar it holds can be seen.
      Show(Healthpnl, true);
      Show(playerhealth, true);
      BestLapLabels();
      Show(Laps, true);
      Show(_missile, true);
      Show(missile, true);
      if (playermanager && playermanager->launcher) {
        playermanager->launcher->Missiles = StoredAmmunition("missiles");
        // Set both ways from the loaded count: 3 missiles give false, 0 gives true. Missilestatus
        // must follow the loading, since it copies the launcher's count to the label.
        playermanager->launcher->MissilesEmpty = playermanager->launcher->Missiles <= 0;
        Missilestatus();
      }
      if (currentvehicle)
        if (auto* gunner = currentvehicle->GetComponent<AutopilotGunner>()) gunner->missilesOnHand = true;
      CombatPlayerPanel();
      ClockOn();
      calculatePositions = true;
      enemyBars();
      return true;
    case LevelKind::CombatSprint:
    case LevelKind::Survival:  // survival stages come later; until then it plays as a combat race
      Show(enemykilled, true);
      Show(Healthpnl, true);
      CombatPlayerPanel();
      ClockOn();
      calculatePositions = true;
      CheckEnemyAndPlayer();
      // Survival shares this branch but must not be counted as a sprint, so it sends no start
      // event.
      if (level.Kind() == LevelKind::CombatSprint) SendLevelEvent("start_CombatSprint", currentlevel);
      return true;
    case LevelKind::CombatLap:
      Show(carNos, true);
      Show(enemykilled, true);
      Show(Healthpnl, true);
      CombatPlayerPanel();
      ClockOn();
      BestLapLabels();
      Show(Laps, true);
      Show(Lappnl, true);
      calculatePositions = true;
      CheckEnemyAndPlayer();
      SendLevelEvent("start_CombatLaps", currentlevel);
      return true;
    default: return false;
  }
}

// Arms the HUD for the fitted equipment. Guns and launchers follow one pattern: show the controls,
// load the stored count, copy it to the label, and raise the empty flag at zero. A gun or launcher
// needs both its fitted flag and its component; lacking either, its controls stay as they were.
// Without a player manager only the tag and the opponents' panels appear.
void GManger::CheckEnemyAndPlayer() {
  Show(Firetag, true);
  for (const Ref<GameObject>& truck : Totalenemy)
    if (auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr) Show(enemy->enemy_Healthpnl, true);
  if (!playermanager) return;
  PlayerManager& truck = *playermanager;
  LevelData* level = CurrentLevelData();
  GameObject* bullets = level ? level->levelBullets : nullptr;
  GameObject* launchers = level ? level->levelaunchers : nullptr;
  const bool reduced = ReducedDamageLevel(currentlevel);
  GunScript* gun = truck.gunscript.get();
  // The automatic and the manual gun are two modes of one GunScript, each with its own count and
  // end flag but a common damage value. Both branches can run for the same truck.
  if (truck.AutomaticGun && gun) {
    Show(autogun, true);
    Show(truck._ActivatedGun, true);
    if (bullets) bullets->SetActive(true);
    gun->autobulletsEnd = false;
    Show(autoGunBullets, true);
    Show(gun->gunAim, true);
    gun->autobullets = StoredAmmunition("autogunBullets");
    SetLabel(autoGunBullets, std::to_string(gun->autobullets));
    // Level 45 sets 5 here; on level 40 the gun keeps the damage it came with.
    if (reduced) gun->damage = kReducedGunDamage;
    if (gun->autobullets <= 0) {
      SetButtonColour(autogun, kRed);
      gun->autobulletsEnd = true;
    }
  }
  if (truck.ManualGun && gun) {
    Show(manualgun, true);
    Show(truck._ActivatedGun, true);
    if (bullets) bullets->SetActive(true);
    gun->manualbulletsEnd = false;
    Show(manualgunbullets, true);
    Show(gun->gunAim, true);
    gun->manualbullets = StoredAmmunition("manualgunBullets");
    SetLabel(manualgunbullets, std::to_string(gun->manualbullets));
    if (reduced) gun->damage = kReducedGunDamage;
    // An empty manual gun stops at its first shot.
    if (gun->manualbullets <= 0) gun->manualbulletsEnd = true;
  }
  // Four names differ only by case or underscore: barrelgun is the truck's fitted flag, _barrelGun
  // its weapon component, truck.barrelGun the part shown on the truck, and plain barrelGun this
  // manager's HUD button.
  if (truck.barrelgun && truck._barrelGun) {
    BarrelGun& barrel = *truck._barrelGun;
    Show(truck.barrelGun, true);
    if (bullets) bullets->SetActive(true);
    Show(barrelGun, true);
    barrel.SetEnabled(true);
    barrel.bulletsEnd = false;
    Show(barrelBullets, true);
    barrel.bullets = StoredAmmunition("barrelGunBullets");
    SetLabel(barrelBullets, std::to_string(barrel.bullets));
    if (reduced) barrel.damage = kReducedBarrelDamage;
    if (barrel.bullets <= 0) barrel.bulletsEnd = true;
  }
  Launcher* launcher = truck.launcher.get();
  if (truck.launcherbool && launcher) {
    Show(truck.Launcher, true);
    if (launchers) launchers->SetActive(true);
    Show(missile, true);
    Show(_missile, true);
    Show(launcher->LauncherAim, true);
    launcher->Missiles = StoredAmmunition("missiles");
    SetLabel(_missile, std::to_string(launcher->Missiles));
    if (launcher->Missiles <= 0) launcher->MissilesEmpty = true;
  }
  // Both missile kinds write to the one _missile label, and this branch runs last. With 5 plain
  // and 2 guided missiles fitted the label ends at 2, which agrees with Missilestatus while
  // guidedMissile is set.
  if (truck.guidedMissile && launcher) {
    Show(truck.GuidedLauncher, true);
    if (launchers) launchers->SetActive(true);
    Show(guidedMissile_Button, true);
    Show(_missile, true);
    launcher->GuidedMissile = StoredAmmunition("Guidedmissiles");
    SetLabel(_missile, std::to_string(launcher->GuidedMissile));
    if (launcher->GuidedMissile <= 0) {
      launcher->GuidedMissilesEmpty = true;
      SetButtonColour(guidedMissile_Button, kRed);
    }
  }
  if (truck.carShield) Show(Sheild, true);
}

// ---------------------------------------------------------------- weapon buttons and counters

void GManger::gunFire() {
  if (playermanager && playermanager->gunscript) playermanager->gunscript->manualShot();
}

void GManger::stopfire() {
  if (playermanager && playermanager->gunscript) playermanager->gunscript->manualShotstop();
}

void GManger::BarrelFire() {
  if (playermanager && playermanager->_barrelGun) playermanager->_barrelGun->fire = true;
}

void GManger::Barrelstop() {
  if (playermanager && playermanager->_barrelGun) playermanager->_barrelGun->manualShotstop();
}

void GManger::missileFire() {
  if (!playermanager) return;
  if (playermanager->launcher) playermanager->launcher->missilelaunch();
  // With the flag down, Missilestatus shows the plain missile count from now on. The flag drops
  // even if the truck has no launcher.
  playermanager->guidedMissile = false;
}

void GManger::GuidedMissile() {
  if (playermanager && playermanager->launcher) playermanager->launcher->GuidedMissieLaunch();
}

// A toggle: each press flips autoFireOn. Switching off turns the button red and hides the firing
// effect. Switching on turns it white only while rounds remain, so an empty gun keeps its red
// button although autoFireOn is true.
void GManger::AutoFireOn() {
  if (!playermanager) return;
  playermanager->autoFireOn = !playermanager->autoFireOn;
  GunScript* gun = playermanager->gunscript.get();
  if (!playermanager->autoFireOn) {
    SetButtonColour(autogun, kRed);
    if (gun) Show(gun->gunFireeffect, false);
  } else if (gun && !gun->autobulletsEnd) {
    SetButtonColour(autogun, kWhite);
  }
}

void GManger::SheildOn() {
  if (playermanager) playermanager->RaiseShield();
}

void GManger::autobulletsUpdate() {
  if (playermanager && playermanager->gunscript)
    SetLabel(autoGunBullets, std::to_string(playermanager->gunscript->autobullets));
}

void GManger::ManualBulletsUpdate() {
  if (playermanager && playermanager->gunscript)
    SetLabel(manualgunbullets, std::to_string(playermanager->gunscript->manualbullets));
}

void GManger::BarrelBulletsUpdate() {
  if (playermanager && playermanager->_barrelGun)
    SetLabel(barrelBullets, std::to_string(playermanager->_barrelGun->bullets));
}

// One label serves both kinds of missile, so guidedMissile picks the count that is shown.
void GManger::Missilestatus() {
  if (!playermanager || !playermanager->launcher) return;
  const Launcher& launcher = *playermanager->launcher;
  SetLabel(_missile, std::to_string(playermanager->guidedMissile ? launcher.GuidedMissile : launcher.Missiles));
}

// The sound is heard twice, at once and again half a second later. The repeat has its own method
// because playmissileAgain schedules nothing; invoking this one would go on forever.
void GManger::PlayMissileSound() {
  if (playermissileSound) playermissileSound->Play();
  Invoke(&GManger::playmissileAgain, 0.5f);
}

void GManger::playmissileAgain() {
  if (playermissileSound) playermissileSound->Play();
}

// ---------------------------------------------------------------- combat links

CombatLinks GManger::combatLinks() {
  // This is a snapshot: a field assigned later does not reach links already handed out. Widgets
  // the scene lacks come through as null.
  CombatLinks links;
  links.playerhealth = playerhealth.get();
  links.carshield = carshield.get();
  links.autogun = autogun.get();
  links.guidedMissile_Button = guidedMissile_Button.get();
  links.manualgunbullets = manualgunbullets.get();
  links.enemykilled = enemykilled.get();
  links.Aimui = Aimui.get();
  links.Aimuitxt = Aimuitxt.get();
  links.EnemyBodyTex = EnemyBodyTex;
  return links;
}

// Matches by address, and a truck not in the list changes nothing. livingEnemies hands out this
// same vector by reference, so calling this inside a loop over it would invalidate the loop's
// iterators.
void GManger::RemoveEnemy(GameObject* truck) {
  std::erase_if(Totalenemy, [truck](const Ref<GameObject>& t) { return t.get() == truck; });
}

// Returns the count including this kill, so the first after a reset gives 1. The counter is static
// and does not go back to 0 with a new manager object. ShowCombatResult prints the same number.
int GManger::CountKill() { return ++enemyDown; }

// ---------------------------------------------------------------- the end of a combat level

void GManger::FreezeEnemyPosEnemyMode() {
  for (const Ref<GameObject>& truck : Totalenemy) {
    auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr;
    if (!enemy) continue;
    // Rc_Controller was filled in by SpawnCombatOpponent from the truck's own VehicleController.
    StopInPlace(*truck, enemy->Rc_Controller.get());
    // A finished player is not shot at while the result comes up.
    enemy->WeaponsOff();
  }
}

// The weapons button goes even when there is no player manager. The gun is stopped through its
// flags and stays enabled, while the launcher and the barrel gun are disabled as components.
void GManger::StandDownWeapons() {
  Show(WeaponsButton, false);
  if (!playermanager) return;
  playermanager->autoFireOn = false;
  if (GunScript* gun = playermanager->gunscript.get()) {
    Show(gun->gunFireeffect, false);
    gun->activated = false;
    gun->fire = false;
  }
  if (playermanager->launcher) playermanager->launcher->SetEnabled(false);
  if (playermanager->_barrelGun) playermanager->_barrelGun->SetEnabled(false);
}

void GManger::ShowCombatResult(LevelData& level, bool won, const std::string& finalTime) {
  // The counter, the first-result flags and the cash are one reward.
  PrefsTransaction keep;
  SetLabel(missionEndDetails, "Enemy Down        " + std::to_string(enemyDown));
  // Both ends count. A win outside 36 to 51 is still paid, but raises no combat counter and sends
  // no events.
  const bool combatLevel = currentlevel >= 36 && currentlevel <= 51;
  if (won) {
    if (combatLevel) {
      RaiseCombatCounter(currentlevel, static_cast<int>(Levels.size()));
      CombatMode_Analytics();
    }
    SetLabel(playerPositionTxt, "IST");
  } else {
    if (combatLevel) SendFailEvents(EventGroup::CombatRace, currentlevel);
    Show(nextRacebutton, false);
  }
  ShowPlayerName(playernamefinal);
  if (!MinuteBox.empty()) SetLabel(MinuteBox[0], finalTime);
  // A lost level has shown its name, time and kill count by now and stops before the payment. The
  // transaction opened at the top lasts until either return.
  if (!won) return;
  // The level's racePrice is split into a level part and a skill part, which CheckRaceCashPrice
  // takes separately.
  const Reward reward = CombatReward(level.racePrice);
  CheckRaceCashPrice(reward.levelPrice, reward.skill);
  CheckCash();
}

}  // namespace tf
