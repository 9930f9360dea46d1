/*
 * Ties the player's combat truck to its weapons, the level manager and the HUD. Start looks up the
 * components and gives the weapons a pointer back to this truck; Update picks a target and aims
 * the gun, and LateUpdate keeps the nearest reset point ready for the reset button. Trigger
 * volumes handle pick-ups, laps, checkpoints and the finish, with the finish rules meeting in
 * HandOverFinish. Damage lowers health and ends in BeDestroyed. gm may be null, in which case the
 * HUD and level steps are skipped.
 */
#include "vehicles/PlayerManager.h"

#include <limits>

#include "gameplay/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "tracking/TrackTags.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/HealthBand.h"
#include "vehicles/NitroBoost.h"
#include "vehicles/TruckContacts.h"
#include "weapons/BarrelGun.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"
#include "weapons/Sheild.h"

namespace tf {
namespace {

constexpr int kFullNitro = 3;
constexpr std::size_t kPlayerNameLength = 8;  // characters the name entry takes
constexpr int kBulletsPerPickup = 20;
constexpr int kMissilesPerPickup = 4;
constexpr float kWreckSeconds = 5;
constexpr float kHitColourSeconds = 2;
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void SetLabel(Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void SetButtonColour(Button* button, const glm::vec4& colour) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<Image>()) image->color = colour;
}

}  // namespace

// gm has to be set beforehand: the lap and checkpoint labels, the nitro gauge and the shield
// bubble's Gm are filled from it here and not revisited later in this method.
void PlayerManager::Start() {
  playerName = std::string(Utf8Prefix(PlayerPrefs::GetString("playername"), kPlayerNameLength));
  if (barrelGun) _barrelGun = barrelGun->GetComponent<BarrelGun>();
  if (_ActivatedGun) gunscript = _ActivatedGun->GetComponent<GunScript>();
  if (gunscript) gunscript->playermanger = this;
  if (_barrelGun) _barrelGun->plymanager = this;
  carPos = GetComponent<CarPositioning>();
  if (Launcher) launcher = Launcher->GetComponent<tf::Launcher>();
  // One launcher component may serve both pods from the truck itself.
  if (!launcher) launcher = GetComponentInChildren<tf::Launcher>(true);
  if (launcher) launcher->plyManager = this;
  Rc_Controller = GetComponent<VehicleController>();
  Rb = GetComponent<Rigidbody>();
  // Both counters are reset before the labels below are built from them, so a level of 3 laps
  // opens with "Laps:1/3".
  checkpoint = 0;
  lap = 1;
  if (gm) {
    RaceTruckLinks links = gm->raceTruckLinks();
    WriteLapLabel();
    const int checkpoints = links.level ? links.level->checkpoints : 0;
    SetLabel(links.checkpoints, "Check points: " + std::to_string(checkpoint) + "/" + std::to_string(checkpoints));
  }
  if (carSheild)
    if (auto* bubble = carSheild->GetComponent<Sheild>()) {
      bubble->Gm = gm;
      bubble->Pm = this;
    }
  nitroactive();
  GetPathPoints();
}

// Charges and gauge must start at the same value, since NitroBoost runs the gauge down to the
// number of charges left. The charges are filled even without a level manager.
void PlayerManager::nitroactive() {
  nos = kFullNitro;
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  if (links.Nos) links.Nos->interactable = true;
  if (links.carNos) links.carNos->SetValue(kFullNitro);
}

void PlayerManager::GetPathPoints() { path = ResetPointsUnder(PathGroup); }

// ---------------------------------------------------------------- targeting

void PlayerManager::Update() {
  // Measures to the target chosen in an earlier frame, because the searches further down have not
  // run yet.
  if (closetEnemy) closetEnemyDist = glm::distance(transform().position(), closetEnemy->transform().position());
  // Guided missiles need a target even while automatic fire is off, so they run the search
  // themselves before the early return below.
  if (launcherbool || guidedMissile) {
    if (launcher) launcher->CheckAim();
    if (guidedMissile) FindClosetEnemy();
  }
  // The gun tracks a truck only while automatic fire is on and bullets remain; otherwise it is
  // turned to point straight ahead.
  if (!autoFireOn || (gunscript && gunscript->autobulletsEnd)) {
    AimGunAhead();
    return;
  }
  FindClosetEnemy();
  checkgunPos();
}

// glm's quaternion takes w first, so (1, 0, 0, 0) is no rotation: the gun lines up with its
// parent.
void PlayerManager::AimGunAhead() {
  if (_ActivatedGun) _ActivatedGun->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (gunscript && gunscript->Gun_Yaxes) gunscript->Gun_Yaxes->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Keeps a running minimum over the living trucks, comparing squared distances to spare the square
// root. For trucks at 30, 20 and 25 metres, closetEnemy is set to the first, then to the second,
// and boj clears the other markers each time. With an empty list closetEnemy is left as it was.
void PlayerManager::FindClosetEnemy() {
  if (!gm) return;
  const glm::vec3 here = transform().position();
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<GameObject>& truck : gm->livingEnemies()) {
    if (!truck) continue;
    const glm::vec3 d = truck->transform().position() - here;
    const float squared = glm::dot(d, d);
    if (squared >= best) continue;  // ties keep the earlier truck
    best = squared;
    closetEnemy = truck;
    if (auto* enemy = truck->GetComponent<EnemyManager>()) SetActive(enemy->Enemytargetimage.get(), true);
    boj();
  }
}

// Hides the marker of each living truck whose Carnumber differs from the target's. Trucks are told
// apart by that number, not by object, so two with the same number would both keep their markers.
void PlayerManager::boj() {
  if (!gm || !closetEnemy) return;
  const auto* target = closetEnemy->GetComponent<EnemyManager>();
  for (const Ref<GameObject>& truck : gm->livingEnemies()) {
    auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr;
    if (enemy && target && enemy->Carnumber != target->Carnumber) SetActive(enemy->Enemytargetimage.get(), false);
  }
}

// The gun and its Gun_Yaxes part are each turned to the target's position. The target may be gone
// by now, in which case the gun points ahead.
void PlayerManager::checkgunPos() {
  if (!closetEnemy) {
    AimGunAhead();
    return;
  }
  const glm::vec3 target = closetEnemy->transform().position();
  if (_ActivatedGun) _ActivatedGun->transform().LookAt(target);
  if (gunscript && gunscript->Gun_Yaxes) gunscript->Gun_Yaxes->transform().LookAt(target);
}

// ---------------------------------------------------------------- after each frame

void PlayerManager::LateUpdate() {
  // Repeated after every Update while the flag is set, so a label switched on during the frame is
  // hidden again.
  if (carPos && carPos->hidepositiontext && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
  GetClosestEnemy();
}

// Refreshes bestTarget with the nearest reset point on path, not with a truck; CarResetBtn_Click
// places the truck there.
void PlayerManager::GetClosestEnemy() { NearestResetPoint(path, transform().position(), bestTarget); }

void PlayerManager::CarResetBtn_Click() {
  if (bestTarget) ResetOnto(transform(), *bestTarget);
}

// ---------------------------------------------------------------- trigger dispatch

void PlayerManager::OnTriggerEnter(Collider& other) {
  GameObject& volume = other.gameObject();
  if (other.CompareTag("Weapon")) TakeAmmunition(volume);
  // One volume arms the lap, the lap line counts it only while armed, and a further volume disarms
  // it. Crossing the lap line without having passed the arming volume therefore adds nothing.
  if (other.CompareTag(track_tags::kLapbool)) {
    lapcom = true;
  } else if (other.CompareTag(track_tags::kLapcheck)) {
    if (lapcom) CountLap();
  } else if (other.CompareTag(track_tags::kLapbooltwo)) {
    lapcom = false;
  } else if (other.CompareTag("CombatCheckPoint") || other.CompareTag(track_tags::kRaceCheckPoints)) {
    checkPointUpdate();
    if (gm)
      if (LapTimeManager* timer = gm->raceTruckLinks().lapTime_manager) timer->checkstarttime += timer->checkPointtimer;
  } else if (other.CompareTag("missile")) {
    TakeMissiles(volume);
  } else if (other.CompareTag(track_tags::kFinishLine)) {
    // The lap rules set this flag too, so a race already finished by laps ignores the finish line.
    if (RaceFinish) return;
    RaceFinish = true;
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish(true);
  } else if (other.CompareTag(track_tags::kReloadPosSystem)) {
    ReloadPosSys();
  } else if (other.CompareTag("Shield")) {
    volume.SetActive(false);
    RaiseShield();
    HideForAWhile(volume);
  } else if (other.CompareTag("Nitro")) {
    TakeNitro(volume);
  } else if (other.CompareTag("Mines")) {
    BreakMine(other, *this, gm);
  }
}

// The waiting routine runs on the truck, because the pick-up itself has just been switched off.
// Without a level manager there is no routine to bring it back.
void PlayerManager::HideForAWhile(GameObject& pickup) {
  pickup.SetActive(false);
  if (gm) StartCoroutine(gm->unHide_weapon(&pickup));
}

// The three blocks are independent, so each gun whose flag is set gains 20 bullets from the same
// pick-up; 5 bullets become 25, and the new count is stored at once. Without a level manager the
// pick-up is left where it is.
void PlayerManager::TakeAmmunition(GameObject& pickup) {
  if (!gm) return;
  CombatLinks links = gm->combatLinks();
  if (barrelgun && _barrelGun) {
    HideForAWhile(pickup);
    Disabletext();
    _barrelGun->bullets += kBulletsPerPickup;
    _barrelGun->bulletsEnd = false;
    PlayerPrefs::SetInt("barrelGunBullets", _barrelGun->bullets);
    gm->BarrelBulletsUpdate();
  }
  if (AutomaticGun && gunscript) {
    // The button's colour tells whether automatic fire is on, so it turns white only in that case
    // and keeps its colour when the gun is off.
    if (autoFireOn) SetButtonColour(links.autogun, kWhite);
    HideForAWhile(pickup);
    Disabletext();
    gunscript->autobullets += kBulletsPerPickup;
    // While this flag is set Update returns early and the gun points ahead; clearing it lets
    // targeting resume on the next frame.
    gunscript->autobulletsEnd = false;
    PlayerPrefs::SetInt("autogunBullets", gunscript->autobullets);
    gm->autobulletsUpdate();
  }
  if (ManualGun && gunscript) {
    HideForAWhile(pickup);
    Disabletext();
    gunscript->manualbullets += kBulletsPerPickup;
    gunscript->manualbulletsEnd = false;
    PlayerPrefs::SetInt("manualgunBullets", gunscript->manualbullets);
    SetLabel(links.manualgunbullets, std::to_string(gunscript->manualbullets));
  }
}

// If both modes are on, the plain missiles get the 4 rounds and the guided ones none. The status
// refresh comes after the counts have changed, and the pick-up is hidden whichever branch ran.
void PlayerManager::TakeMissiles(GameObject& pickup) {
  Disabletext();
  if (launcherbool && launcher) {
    launcher->Missiles += kMissilesPerPickup;
    PlayerPrefs::SetInt("missiles", launcher->Missiles);
    launcher->MissilesEmpty = false;
  } else if (guidedMissile && launcher) {
    launcher->GuidedMissile += kMissilesPerPickup;
    PlayerPrefs::SetInt("Guidedmissiles", launcher->GuidedMissile);
    launcher->GuidedMissilesEmpty = false;
    if (gm) SetButtonColour(gm->combatLinks().guidedMissile_Button, kWhite);
  }
  if (gm) gm->Missilestatus();
  HideForAWhile(pickup);
}

// Sets the charges to 3 instead of adding to them. During a boost this puts gauge and charges
// level, so the loop test in NitroBoost fails and the boost ends.
void PlayerManager::TakeNitro(GameObject& pickup) {
  nos = kFullNitro;
  HideForAWhile(pickup);
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  if (links.Nos) links.Nos->interactable = true;
  if (links.carNos) links.carNos->SetValue(kFullNitro);
  // EndBoost hides this text when the last charge is gone, so a refill has to show it again.
  SetActive(links.Nostexttag, true);
}

// From here on Damage treats hits as 0 while the flag is set.
void PlayerManager::RaiseShield() {
  SetActive(carSheild.get(), true);
  shield = true;
  if (gm)
    if (Slider* gauge = gm->combatLinks().carshield) gauge->gameObject().SetActive(true);
}

// With 3 laps and trucks still alive, the first counted crossing makes lap 2, the second makes 3
// and announces the final lap, and the third makes 4 and finishes the race. If no computer truck
// is alive, the next counted crossing finishes it whatever the lap.
void PlayerManager::CountLap() {
  lap += 1;
  WriteLapLabel();
  if (!gm) return;
  gm->BestTime(1);
  const LevelData* level = gm->raceTruckLinks().level;
  const int laps = level ? level->laps : 0;
  // Taken once up front, so both lap rules below judge by the same state.
  const bool noneLeft = gm->livingEnemies().empty();
  if (lap <= laps) {
    if (noneLeft) {
      RaceFinish = true;
      lapcompleted = true;
      if (Rc_Controller) Rc_Controller->canControl = false;
      // No opponents are left on this path, so there is nothing to freeze.
      HandOverFinish(false);
    }
    ReloadPosSys();
  }
  if (lap == laps) {
    if (!noneLeft) {
      gm->finalLapcheck();
    } else {
      RaceFinish = true;
      lapcompleted = true;
      if (Rc_Controller) Rc_Controller->canControl = false;
      HandOverFinish(false);
    }
  } else if (lap > laps) {
    RaceFinish = true;
    // Put back before the label is written again, so it ends at 3/3 and not 4/3.
    lap = laps;
    WriteLapLabel();
    lapcompleted = true;
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish(true);
  }
}

void PlayerManager::WriteLapLabel() {
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  const int laps = links.level ? links.level->laps : 0;
  SetLabel(links.Laps, "Laps:" + std::to_string(lap) + "/" + std::to_string(laps));
}

// Only the exact total finishes the race, so checkpoints passed beyond it do not finish it again.
// Without level data the total is 0, which a count that has just gone up from 0 or more cannot
// equal.
void PlayerManager::checkPointUpdate() {
  checkpoint += 1;
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  const int checkpoints = links.level ? links.level->checkpoints : 0;
  SetLabel(links.checkpoints, "Check points: " + std::to_string(checkpoint) + "/" + std::to_string(checkpoints));
  if (checkpoint == checkpoints) {
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish(true);
  }
}

void PlayerManager::HandOverFinish(bool freezeOpponents) {
  if (!gm) return;
  // Comes before the once-only check, so a later finish rule that wants the opponents frozen still
  // gets that, even though the result is already handed over.
  if (freezeOpponents) gm->FreezeEnemyPosEnemyMode();
  // The last truck destroyed just before the final lap begins meets two
  // finish rules on one lap line; the race is handed over once.
  if (finishHandedOver_) return;
  finishHandedOver_ = true;
  RaceTruckLinks links = gm->raceTruckLinks();
  const int position = carPos ? carPos->position : 0;
  const std::string finalTime = links.lapTime_manager ? links.lapTime_manager->rawfinal : std::string();
  StartCoroutine(gm->FinishRace(position, playerName, &gameObject(), finalTime));
}

void PlayerManager::ReloadPosSys() {
  if (!gm) return;
  const LevelData* level = gm->raceTruckLinks().level;
  if (!level) return;
  for (GameObject* marker : level->playerposSystem) SetActive(marker, true);
}

// ---------------------------------------------------------------- water, sparks, nitro

void PlayerManager::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Water")) return;
  const float speed = Rc_Controller ? Rc_Controller->currentSpeed() : 0.0f;
  StayInWater(Rb.get(), speed, TireMat.get(), gm ? gm->raceTruckLinks().tireMud : nullptr, watersplash.get());
}

void PlayerManager::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Water")) LeaveWater(Rb.get(), watersplash.get());
}

void PlayerManager::OnCollisionEnter(const Collision& collision) { SparksOnHit(Metal_effect, collision); }

// Passes the address of nos, not its value, so that a pick-up taken during the boost is seen by
// the loop. The truck itself goes in as the sign of life the routine checks after each wait.
Routine PlayerManager::CheckNitro() {
  return NitroBoost({this, gm, &nos, Rc_Controller, nitro, carblastSound.get(), nosSound});
}

// Moves on to the next point once the truck is within stoppingDistance, wrapping at the end: with
// 5 points, index 4 is followed by 0. The empty check guards both the indexing and the division by
// the size.
void PlayerManager::UpdateTarget() {
  if (path.empty()) return;
  if (glm::distance(transform().position(), path[CurrentWaypoint]->position()) < stoppingDistance)
    CurrentWaypoint = (CurrentWaypoint + 1) % static_cast<int>(path.size());
}

void PlayerManager::Disabletext() {
  if (gm) SetLabel(gm->raceTruckLinks().alertmsg, "");
}

// ---------------------------------------------------------------- health

void PlayerManager::Damage(float amount) {
  // A shielded hit becomes 0 instead of returning, so the bar is still refreshed and the body
  // colour reset. Without a shield, a hit of 30 on full health leaves 70 and a fill of 0.7, and
  // the body shows colour entry 1 until changeMat restores entry 0 after 2 seconds.
  if (shield) {
    SetBodyColour(0);
    amount = 0;
  }
  // Without a level manager the links are all null, so health still drops but no bar is touched.
  CombatLinks links = gm ? gm->combatLinks() : CombatLinks{};
  if (playerHealth > 0) {
    playerHealth -= amount;
    deshealth = playerHealth / 100;
    if (links.playerhealth) links.playerhealth->fillAmount = deshealth;
    if (!shield) SetBodyColour(1);
  }
  if (links.playerhealth) links.playerhealth->color = HealthBandColour(deshealth, links.playerhealth->color);
  if (playerHealth <= 0) BeDestroyed();
  Invoke(&PlayerManager::changeMat, kHitColourSeconds);
}

void PlayerManager::BeDestroyed() {
  playerHealth = 0;
  // Read before die is set on the next line; taken afterwards it would be false even for the first
  // fatal hit, and neither the blast sound nor the failure screen would follow.
  const bool first = !die;
  die = true;
  SetActive(fire.get(), true);
  if (Rc_Controller) Rc_Controller->canControl = false;
  if (carblastSound && first) {
    // The nitro boost plays its own clip through this same source, so the blast clip has to be set
    // each time before playing.
    carblastSound->SetClip(blastSound);
    carblastSound->Play();
  }
  SetActive(carSheild.get(), false);
  if (gm)
    if (Slider* gauge = gm->combatLinks().carshield) gauge->gameObject().SetActive(false);
  // Later hits on the wreck find health at 0; the failure screen comes once.
  if (!first) return;
  if (gm) gm->missionLose();
  // The wreck burns for 5 seconds before its object goes. By then missionLose has been told, so
  // the failure does not depend on the truck still existing.
  Destroy(&gameObject(), kWreckSeconds);
}

void PlayerManager::changeMat() { SetBodyColour(0); }

// An entry beyond the end of damagecolor is ignored, so a truck with one colour shows no hit
// colour and one with none keeps its paint. Callers pass 0 for the normal look and 1 for a hit.
void PlayerManager::SetBodyColour(int entry) {
  if (!carBody || entry >= static_cast<int>(damagecolor.size())) return;
  if (auto* renderer = carBody->GetComponent<MeshRenderer>())
    if (auto material = renderer->material()) material->SetColor(damagecolor[static_cast<size_t>(entry)]);
}

}  // namespace tf
