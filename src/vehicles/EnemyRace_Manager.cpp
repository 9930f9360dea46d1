/*
 * Holds the engine tier lookup for race levels, the tier setter that combat trucks also use, and
 * the race opponent itself. Start passes the level number through EngineTierForLevel to
 * ApplyEngineTier, which writes torque and top speed into the controller. After that trigger
 * events drive the truck: lap and finish volumes report the result and queue the freeze, while
 * water and mines go to shared helpers. gm and Rc_Controller must be set before Start for the tier
 * to take effect.
 */
#include "vehicles/EnemyRace_Manager.h"

#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "tracking/TrackTags.h"
#include "vehicles/RaceLevelManager.h"
#include "vehicles/TruckContacts.h"

namespace tf {

// The first row whose lastLevel is not below the level wins, so the rows must stay in ascending
// order. Level 10 passes the row ending at 8 and takes the one ending at 12, torque entry 2 and
// speed entry 1. Above 35 both entries are -1.
EngineTier EngineTierForLevel(int level) {
  struct Row {
    int lastLevel;
    EngineTier tier;
  };
  // Levels up to lastLevel (and above the row before) use that row's tiers.
  static constexpr Row kRows[] = {
      {8, {0, 0}},  {12, {2, 1}}, {18, {3, 1}}, {20, {0, 0}}, {23, {1, 0}}, {25, {2, 1}},
      {28, {3, 1}}, {30, {0, 0}}, {32, {1, 0}}, {33, {2, 1}}, {35, {3, 1}},
  };
  for (const Row& row : kRows)
    if (level <= row.lastLevel) return row.tier;
  return {};
}

namespace {

// The index must not be negative, which ApplyEngineTier checks first. Index 3 into three values
// logs a line and returns the third; an empty list gives 0.
float TierValue(const std::vector<float>& values, int index, const std::string& owner, const char* field) {
  if (index < static_cast<int>(values.size())) return values[static_cast<size_t>(index)];
  Log(owner + ": " + field + " has no entry " + std::to_string(index) + "; using the last one");
  return values.empty() ? 0.0f : values.back();
}

}  // namespace

void ApplyEngineTier(VehicleController& controller, EngineTier tier, const std::vector<float>& torques,
                     const std::vector<float>& speeds, const std::string& owner) {
  if (tier.torque >= 0) controller.engineTorque = TierValue(torques, tier.torque, owner, "torqueSpeed");
  if (tier.speed >= 0) controller.maxspeed = TierValue(speeds, tier.speed, owner, "topspeed");
}

void EnemyRace_Manager::Start() {
  SetSpeed();
  carPos = GetComponent<CarPositioning>();
  lap = 1;
  if (TireMat) TireMat->SetTexture("_DecalTex", nullptr);
}

void EnemyRace_Manager::SetSpeed() {
  if (!gm || !Rc_Controller) return;
  ApplyEngineTier(*Rc_Controller, EngineTierForLevel(gm->raceTruckLinks().currentlevel), torqueSpeed, topspeed,
                  "EnemyRace_Manager '" + gameObject().name() + "'");
}

void EnemyRace_Manager::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(track_tags::kLapcheck)) {
    // With 2 laps the first crossing makes lap 2 and switches the markers back on; the second
    // makes it 3, takes control away and reports the finish, with lap set back to 2.
    lap += 1;
    const LevelData* level = gm ? gm->raceTruckLinks().level : nullptr;
    int laps = level ? level->laps : 0;
    if (lap <= laps) {
      ReloadPosSys();
    } else {
      lap = laps;
      if (Rc_Controller) Rc_Controller->canControl = false;
      ReportFinish();
      HidePositionLabel();
    }
  }
  if (other.CompareTag(track_tags::kFinishLine)) {
    HidePositionLabel();
    if (Rc_Controller) Rc_Controller->SetEnabled(false);
    ReportFinish();
  }
  if (other.CompareTag(track_tags::kReloadPosSystem)) {
    ReloadPosSys();
    return;
  }
  if (other.CompareTag("Mines")) BreakMine(other, *this, gm);
}

void EnemyRace_Manager::HidePositionLabel() {
  if (carPos && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
}

// The freeze is queued outside the gm check, so the truck still stops where it is after 2 seconds
// when there is no level manager. Position falls back to 0 and the time to an empty string.
void EnemyRace_Manager::ReportFinish() {
  if (gm) {
    LapTimeManager* timer = gm->raceTruckLinks().lapTime_manager;
    gm->RaceFinish(carPos ? carPos->position : 0, enemyName, &gameObject(), timer ? timer->rawfinal : std::string());
  }
  Invoke(&EnemyRace_Manager::FreezeEnemypos, 2.0f);
}

void EnemyRace_Manager::ReloadPosSys() {
  for (GameObject* marker : enemyposSystem)
    if (marker) marker->SetActive(true);
}

void EnemyRace_Manager::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Water")) return;
  float speed = Rc_Controller ? Rc_Controller->currentSpeed() : 0.0f;
  StayInWater(Rb.get(), speed, TireMat.get(), gm ? gm->raceTruckLinks().tireMud : nullptr, watersplash.get());
}

void EnemyRace_Manager::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Water")) LeaveWater(Rb.get(), watersplash.get());
}

// Locks the position only; the constraint set here does not name rotation.
void EnemyRace_Manager::FreezeEnemypos() {
  if (Rb) Rb->SetConstraints(RigidbodyConstraints::FreezePosition);
}

}  // namespace tf
