/*
 * Turns the truck's trigger callbacks into race progress: laps, checkpoints and the finish line
 * change the counters, refresh the labels and, at the end, go through HandOverFinish to the level
 * manager. Start has to run first, because it finds the truck's components, resets the counters
 * and builds the reset points that LateUpdate searches. The level manager's fields are fetched
 * through raceTruckLinks() at the point of use and checked for null, so the counters still advance
 * when gm or a label is absent.
 */
#include "vehicles/PlayerRace_Manager.h"

#include <limits>
#include <string_view>

#include "gameplay/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "presentation/Localization.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "tracking/TrackTags.h"
#include "vehicles/NitroBoost.h"
#include "vehicles/RaceLevelManager.h"
#include "vehicles/TruckContacts.h"

namespace tf {
namespace {

// Serves both as the number of charges and as the gauge value, so the gauge has to run from 0 to
// 3.
constexpr int kFullNitro = 3;
constexpr std::size_t kPlayerNameLength = 8;  // characters the name entry takes

// Like the helpers below, accepts null, because a scene may lack the object behind a link.
void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
// "Laps:" + "2/3" in the player's language.
void ShowCount(Text* label, std::string_view prefixId, int count, int total) {
  if (label) Localization::Show(*label, prefixId, std::to_string(count) + "/" + std::to_string(total));
}

void SetLabel(Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void SetGauge(Slider* gauge, float value) {
  if (gauge) gauge->SetValue(value);
}
void SetInteractable(Button* button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

void PlayerRace_Manager::Start() {
  // A stored name longer than the entry field allows would be drawn glyph by glyph every frame.
  playerName = std::string(Utf8Prefix(PlayerPrefs::GetString("playername"), kPlayerNameLength));
  carPos = GetComponent<CarPositioning>();
  Rc_Controller = GetComponent<VehicleController>();
  Rb = GetComponent<Rigidbody>();
  checkpoint = 0;
  lap = 1;
  // The labels need gm and the level record; without a record the totals read 0.
  if (gm) {
    RaceTruckLinks links = gm->raceTruckLinks();
    int checkpoints = links.level ? links.level->checkpoints : 0;
    WriteLapLabel();
    ShowCount(links.checkpoints, "race_checkpoints_start", checkpoint, checkpoints);
  }
  nitroactive();
  GetPathPoints();
}

// Fills the charges before the gm check, so the truck has its nitro even when there is no button
// or gauge to update.
void PlayerRace_Manager::nitroactive() {
  nos = kFullNitro;
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  SetInteractable(links.Nos, true);
  SetGauge(links.carNos, kFullNitro);
}

void PlayerRace_Manager::GetPathPoints() { path = ResetPointsUnder(PathGroup); }

void PlayerRace_Manager::LateUpdate() {
  if (carPos && carPos->hidepositiontext && carPos->postionText) carPos->postionText->gameObject().SetActive(false);
  GetClosestEnemy();
}

// Despite the name, this looks for the nearest reset point, not a truck. CarResetBtn_Click uses
// the result, so the button does nothing until a point has been found.
void PlayerRace_Manager::GetClosestEnemy() { NearestResetPoint(path, transform().position(), bestTarget); }

void PlayerRace_Manager::CarResetBtn_Click() {
  if (bestTarget) ResetOnto(transform(), *bestTarget);
}

void PlayerRace_Manager::OnTriggerEnter(Collider& other) {
  GameObject& volume = other.gameObject();
  LapVolumes(volume);
  if (other.CompareTag(track_tags::kRaceCheckPoints)) {
    checkPointUpdate();
    if (gm) {
      // Runs for the last checkpoint too, after checkPointUpdate has already handed over the
      // finish.
      if (LapTimeManager* timer = gm->raceTruckLinks().lapTime_manager) timer->checkstarttime += timer->checkPointtimer;
    }
  }
  if (other.CompareTag(track_tags::kFinishLine)) {
    RaceFinish = true;
    // Control is taken away here and not in HandOverFinish, so each route to the finish has to do
    // it before handing over.
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish();
  }
  if (other.CompareTag(track_tags::kReloadPosSystem)) ReloadPosSys();
  if (other.CompareTag("Nitro")) {
    TakeNitroPickup(volume);
    return;
  }
  if (other.CompareTag("Mines")) BreakMine(other, *this, gm);
}

// A lap counts only if the truck met the Lapbool volume before Lapcheck. Counting leaves lapcom
// set; the Lapbooltwo volume clears it.
void PlayerRace_Manager::LapVolumes(const GameObject& volume) {
  if (volume.CompareTag(track_tags::kLapbool)) {
    lapcom = true;
  } else if (volume.CompareTag(track_tags::kLapcheck)) {
    if (lapcom) CountLap();
  } else if (volume.CompareTag(track_tags::kLapbooltwo)) {
    lapcom = false;
  }
}

// Called on completing a lap, with lap holding the number of the one just driven. With 3 laps, the
// first crossing makes lap 2, the second makes it 3 and shows the final-lap banner, and the third
// makes it 4, which ends the race. With a single lap the first crossing gives 2 and finishes
// without the banner.
void PlayerRace_Manager::CountLap() {
  lap += 1;
  WriteLapLabel();
  if (!gm) return;
  gm->BestTime(1);
  RaceTruckLinks links = gm->raceTruckLinks();
  int laps = links.level ? links.level->laps : 0;
  // The markers come back only while there is another lap to drive.
  if (lap <= laps) ReloadPosSys();
  if (lap == laps) {
    gm->finalLapcheck();
  } else if (lap > laps) {
    RaceFinish = true;
    // Brings the counter back to the total and redraws, since the label written above already
    // shows one lap too many, such as 4/3.
    lap = laps;
    WriteLapLabel();
    lapcompleted = true;
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish();
  }
}

void PlayerRace_Manager::WriteLapLabel() {
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  int laps = links.level ? links.level->laps : 0;
  ShowCount(links.Laps, "race_laps", lap, laps);
}

void PlayerRace_Manager::TakeNitroPickup(GameObject& pickup) {
  nos = kFullNitro;
  pickup.SetActive(false);
  if (!gm) return;
  // The routine runs on the truck's component, not on the pick-up, which has just been switched
  // off.
  StartCoroutine(gm->unHide_weapon(&pickup));
  RaceTruckLinks links = gm->raceTruckLinks();
  SetInteractable(links.Nos, true);
  SetGauge(links.carNos, kFullNitro);
  SetActive(links.Nostexttag, true);
}

void PlayerRace_Manager::checkPointUpdate() {
  checkpoint += 1;
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  int checkpoints = links.level ? links.level->checkpoints : 0;
  ShowCount(links.checkpoints, "race_checkpoints", checkpoint, checkpoints);
  // Tests for equality, so a total of 0, as in a level without checkpoints, never ends the race
  // here, and checkpoints beyond the total do not hand over again.
  if (checkpoint == checkpoints) {
    if (Rc_Controller) Rc_Controller->canControl = false;
    HandOverFinish();
  }
}

void PlayerRace_Manager::HandOverFinish() {
  if (!gm) return;
  RaceTruckLinks links = gm->raceTruckLinks();
  // Without a CarPositioning the result carries position 0, and without a lap timer an empty time.
  int position = carPos ? carPos->position : 0;
  std::string finalTime = links.lapTime_manager ? links.lapTime_manager->rawfinal : std::string();
  StartCoroutine(gm->FinishRace(position, playerName, &gameObject(), finalTime));
  gm->FreezeEnemyPosRaceMode();
}

// Switches the level's position markers back on, for a new lap or when the truck enters a
// ReloadPosSystem volume.
void PlayerRace_Manager::ReloadPosSys() {
  if (!gm) return;
  const LevelData* level = gm->raceTruckLinks().level;
  if (!level) return;
  for (GameObject* marker : level->playerposSystem) SetActive(marker, true);
}

void PlayerRace_Manager::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Water")) return;
  float speed = Rc_Controller ? Rc_Controller->currentSpeed() : 0.0f;
  StayInWater(Rb.get(), speed, TireMat.get(), gm ? gm->raceTruckLinks().tireMud : nullptr, watersplash.get());
}

void PlayerRace_Manager::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Water")) LeaveWater(Rb.get(), watersplash.get());
}

Routine PlayerRace_Manager::CheckNitro() {
  RaceTruckLinks links = gm ? gm->raceTruckLinks() : RaceTruckLinks{};
  // The routine gets a pointer to nos, so it works on the same counter that pick-ups refill, and
  // this component must outlive it.
  return NitroBoost({this, gm, &nos, Rc_Controller, nitro, links.playermissileSound, nossound});
}

void PlayerRace_Manager::UpdateTarget() {
  if (path.empty()) return;
  // Moves on once the truck is within stoppingDistance and wraps at the end: with 4 points, index
  // 3 is followed by 0.
  if (glm::distance(transform().position(), path[CurrentWaypoint]->position()) < stoppingDistance)
    CurrentWaypoint = (CurrentWaypoint + 1) % static_cast<int>(path.size());
}

void PlayerRace_Manager::OnCollisionEnter(const Collision& collision) { SparksOnHit(Metal_effect, collision); }

void PlayerRace_Manager::Disabletext() {
  if (gm) SetLabel(gm->raceTruckLinks().alertmsg, "");
}

}  // namespace tf
