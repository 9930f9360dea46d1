/*
 * Runs a combat truck from set-up to wreck. Start applies textures and the engine tier, trigger
 * volumes drive laps, finish, mines and water, and Damage leads through BlowUp to a delayed
 * Destroybody. The level manager in gm and the controller must be set before Start, or SetSpeed
 * leaves the engine as it is. The kill is counted at the removal, not at the moment the truck
 * blows up.
 */
#include "vehicles/EnemyManager.h"

#include "gameplay/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "tracking/TrackTags.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/HealthBand.h"
#include "vehicles/TruckContacts.h"
#include "weapons/EnemyBarrelGun.h"
#include "weapons/Enemylauncher.h"

namespace tf {
namespace {

constexpr float kRemovalSeconds = 2;
constexpr float kFreezeSeconds = 5;
constexpr float kBlastLift = 2;  // m/s up the truck's own axis

void Disable(Component* weapon) {
  if (weapon) weapon->SetEnabled(false);
}

EnemyBarrelGun* GunOn(const Ref<GameObject>& object) {
  return object ? object->GetComponent<EnemyBarrelGun>() : nullptr;
}

}  // namespace

// Level 41 gives torque entry 1 and speed entry 0. Below 36 both entries stay -1, so the
// controller keeps its own values.
EngineTier CombatEngineTierForLevel(int level) {
  if (level < 36) return {};
  if (level <= 39) return {0, 0};
  if (level <= 42) return {1, 0};
  if (level <= 46) return {2, 1};
  return {3, 1};
}

void EnemyManager::Start() {
  if (bodyTex && enemytex) bodyTex->SetMainTexture(enemytex);
  if (TireMat) TireMat->SetTexture("_DecalTex", nullptr);
  SetSpeed();
  if (Launcherobj) launcher = Launcherobj->GetComponentInChildren<Enemylauncher>(true);
  barelgun = GunOn(barrelGun);
  carPos = GetComponent<CarPositioning>();
  lap = 1;
  if (EnemyHealth) enemyimg = EnemyHealth->gameObject().GetComponent<Image>();
}

void EnemyManager::SetSpeed() {
  if (!gm || !Rc_Controller) return;
  ApplyEngineTier(*Rc_Controller, CombatEngineTierForLevel(gm->raceTruckLinks().currentlevel), torqueSpeed, _topspeed,
                  "EnemyManager '" + gameObject().name() + "'");
}

void EnemyManager::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(track_tags::kLapcheck)) {
    // With 3 laps, lap starts at 1 and the first two crossings make it 2 and 3; the third makes it
    // 4, which ends the race and puts lap back to 3. Without level data laps is 0, so the first
    // crossing finishes.
    lap += 1;
    const LevelData* level = gm ? gm->raceTruckLinks().level : nullptr;
    const int laps = level ? level->laps : 0;
    if (lap <= laps) {
      ReloadPosSys();
      return;
    }
    lap = laps;
    if (Rc_Controller) Rc_Controller->canControl = false;
    ReportFinish();
    HidePositionLabel();
    WeaponsOff();
    return;
  }
  if (other.CompareTag(track_tags::kFinishLine)) {
    HidePositionLabel();
    if (Rc_Controller) Rc_Controller->SetEnabled(false);
    ReportFinish();
    WeaponsOff();
    return;
  }
  if (other.CompareTag(track_tags::kReloadPosSystem)) {
    ReloadPosSys();
    return;
  }
  if (other.CompareTag("Mines")) BreakMine(other, *this, gm);
}

void EnemyManager::HidePositionLabel() {
  if (carPos && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
}

// A truck without CarPositioning reports position 0, and a missing timer gives an empty time. The
// freeze is queued even when there is no level manager to tell.
void EnemyManager::ReportFinish() {
  if (gm) {
    LapTimeManager* timer = gm->raceTruckLinks().lapTime_manager;
    gm->RaceFinish(carPos ? carPos->position : 0, enemyName, &gameObject(), timer ? timer->rawfinal : std::string());
  }
  Invoke(&EnemyManager::FreezeEnemypos, kFreezeSeconds);
}

// Both guns are looked up from their objects, since barelgun holds just the first one. Unset
// objects come back from GunOn as null, which Disable ignores.
void EnemyManager::WeaponsOff() {
  Disable(launcher.get());
  Disable(GunOn(barrelGun));
  Disable(GunOn(barrelGun2));
}

void EnemyManager::ReloadPosSys() {
  for (GameObject* marker : enemyposSystem)
    if (marker) marker->SetActive(true);
}

void EnemyManager::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Water")) return;
  float speed = Rc_Controller ? Rc_Controller->currentSpeed() : 0.0f;
  StayInWater(Rb.get(), speed, TireMat.get(), gm ? gm->raceTruckLinks().tireMud : nullptr, watersplash.get());
}

void EnemyManager::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Water")) LeaveWater(Rb.get(), watersplash.get());
}

// A hit of 30 on full health leaves 70, a fill of 0.7 and the yellow band. Once health is 0 the
// subtraction is skipped, but the call still reaches BlowUp, which returns at once for a wreck.
void EnemyManager::Damage(float amount) {
  if (Health > 0) {
    Health -= amount;
    deshealth = Health / 100;
    if (EnemyHealth) EnemyHealth->fillAmount = deshealth;
  }
  if (enemyimg) enemyimg->color = HealthBandColour(deshealth, enemyimg->color);
  if (Health <= 0) {
    Health = 0;
    Enemydie = true;
  }
  if (Enemydie) BlowUp();
}

void EnemyManager::BlowUp() {
  // Hits on a wreck change nothing: it burns and is removed once, and counts once.
  if (blownUp_) return;
  blownUp_ = true;
  if (bodyTex && gm) bodyTex->SetMainTexture(gm->combatLinks().EnemyBodyTex);
  // Leaves the living list now, although the object stays for two more seconds, so the player's
  // search for the nearest truck no longer picks the wreck.
  if (gm) gm->RemoveEnemy(&gameObject());
  if (destroySound) destroySound->Play();
  if (explosion) explosion->SetActive(true);
  Invoke(&EnemyManager::Destroybody, kRemovalSeconds);
  // The push is a velocity change, so the lift is the same whatever the truck weighs.
  if (Rb) Rb->AddForce(transform().up() * kBlastLift, ForceMode::VelocityChange);
  if (Rc_Controller) Rc_Controller->canControl = false;
  for (const Ref<GameObject>& weapon : {barrelGun, barrelGun2, Launcherobj})
    if (weapon) weapon->SetActive(false);
  if (Enemytargetimage) Enemytargetimage->SetActive(false);
}

// Queued by BlowUp. The label takes the count that CountKill returns, so the kill must be counted
// before the text is written.
void EnemyManager::Destroybody() {
  Destroy(&gameObject());
  if (!gm) return;
  const int kills = gm->CountKill();
  if (Text* label = gm->combatLinks().enemykilled) label->SetText("Kill =" + std::to_string(kills));
  gm->Enemydestroy();
}

// The health panel is destroyed explicitly here, so it goes with the truck whichever way the truck
// is removed.
void EnemyManager::OnDestroy() {
  if (enemy_Healthpnl) Destroy(enemy_Healthpnl.get());
}

void EnemyManager::FreezeEnemypos() {
  if (Rb) Rb->SetConstraints(RigidbodyConstraints::FreezePosition);
}

void EnemyManager::enemyhide() {
  if (gm) gm->Enemydestroy();
}

void EnemyManager::launcherdestroysound() {
  if (!destroySound) return;
  destroySound->SetClip(launcherblast);
  destroySound->Play();
}

}  // namespace tf
