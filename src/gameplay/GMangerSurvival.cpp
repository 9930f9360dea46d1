// The survival half of the level manager: a stage's length and countdown, the
// end of a survived stage with its screen and pay, and the computer trucks
// brought back while the stage runs.
#include <algorithm>
#include <cstdio>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelManagerParts.h"
#include "gameplay/LevelProgress.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/TextMesh.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"

namespace tf {

using namespace level_manager;

namespace {

constexpr const char* kStageTimeKey = "survialTime";
constexpr int kStageLengthening = 60;      // s each survived stage adds to the next
constexpr float kRespawnDelay = 1;         // s from a request to the truck
constexpr float kSurvivedScreenDelay = 2;  // s the frozen arena shows before the screen
constexpr float kSpawnClearance = 4.5f;    // m between a spawn point and any truck's centre

std::string ClockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

// ---------------------------------------------------------------- the stage

int GManger::SurvivalStageLength(const LevelData& level) const {
  // A run starts at the level's own time: after a program start, and when
  // the level is entered from the menu (which deletes the stored time).
  if (LevelData::survivallevel_counter == 0 || !PlayerPrefs::HasKey(kStageTimeKey)) return level.survivallevelTime;
  const int stored = PlayerPrefs::GetInt(kStageTimeKey);
  if (LevelData::survivallevel_counter == survivalCounterOfStoredTime) return stored;  // the same stage again
  return stored + kStageLengthening;
}

void GManger::SurvivalStart(const LevelData& level) {
  const int length = SurvivalStageLength(level);
  PlayerPrefs::SetInt(kStageTimeKey, length);
  survivalCounterOfStoredTime = LevelData::survivallevel_counter;
  Show(enemykilled, true);
  Show(playerhealth, true);
  calculatePositions = true;
  CombatPlayerPanel();
  // The bar is seen on its panel; the countdown on the checkpoint panel, without the checkpoint count.
  Show(Healthpnl, true);
  Show(checkpoint_pnl, true);
  if (lapTime_manager) {
    // The race clock does not run in a stage: its panel would only show 00:00.
    if (Transform* clock = lapTime_manager->rawtime ? lapTime_manager->rawtime->transform().parent() : nullptr)
      clock->gameObject().SetActive(false);
    lapTime_manager->checktimer = true;
    lapTime_manager->checkstarttime = static_cast<float>(PlayerPrefs::GetInt(kStageTimeKey));
    SetLabel(lapTime_manager->checkpointtime, ClockText(length));
  }
  CheckEnemyAndPlayer();
}

int GManger::SurvivalStage() const {
  const LevelData* level = CurrentLevelData();
  if (!level) return 1;
  const int extra = PlayerPrefs::GetInt(kStageTimeKey) - level->survivallevelTime;
  return std::max(0, extra) / kStageLengthening + 1;
}

bool GManger::SurvivalStageRunning() const {
  return !stageSurvived_ && currentvehicle && !(playermanager && playermanager->die);
}

void GManger::CombatLevelFinish() {
  // A destroyed truck has lost the stage, even while its wreck still stands.
  if (!currentvehicle || (playermanager && playermanager->die)) return;
  SetCanControl(currentvehicle, false);
  StandDownWeapons();
  for (const Ref<GameObject>& truck : Totalenemy) {
    SetCanControl(truck, false);
    if (auto* enemy = truck ? truck->GetComponent<EnemyManager>() : nullptr) enemy->WeaponsOff();
  }
  stageSurvived_ = true;
  respawnQueue_.clear();
  Invoke(&GManger::ShowSurvivedStage, kSurvivedScreenDelay);
}

void GManger::ShowSurvivedStage() {
  LevelData* level = CurrentLevelData();
  if (!level) return;
  const int price = level->survivalStagePrice;
  {
    // The pay and the opened next level are one reward.
    PrefsTransaction keep;
    PlayerPrefs::AddInt("cash", price);
    RaiseCombatCounter(currentlevel, static_cast<int>(Levels.size()));
  }
  Show(canvas, false);
  SetLabel(survivalStageTxt, std::to_string(SurvivalStage()));
  SetLabel(survivalTimeTxt, ClockText(PlayerPrefs::GetInt(kStageTimeKey)));
  SetLabel(survivalKillsTxt, std::to_string(enemyDown));
  SetLabel(survivalRewardTxt, std::to_string(price));
  Show(survivalScreen, true);
}

void GManger::survivalNextLevel() {
  ++LevelData::survivallevel_counter;
  enemyDown = 0;
}

void GManger::NextSurvivalStage() {
  survivalNextLevel();
  Show(splashScreen, true);
  HideBanner();
  SceneManager::LoadScene(SceneManager::activeSceneName());
}

// ---------------------------------------------------------------- respawning

void GManger::SetdestroycarNumber(int car) {
  carNumber = car;
  // Each request keeps its own index, so two within the delay bring back both trucks.
  respawnQueue_.push_back(car);
  Invoke(&GManger::RespawnMethod, kRespawnDelay);
}

void GManger::RespawnMethod() {
  if (respawnQueue_.empty()) return;  // the stage ended in between
  const int n = respawnQueue_.front();
  respawnQueue_.pop_front();
  if (!SurvivalStageRunning()) return;
  // A truck made inside another would throw both; it waits for the point to clear.
  if (SpawnPointTaken(n)) {
    SetdestroycarNumber(n);
    return;
  }
  SpownEnemySurvialCar(n);
}

bool GManger::SpawnPointTaken(int n) const {
  const LevelData* level = CurrentLevelData();
  if (!level || !RespawnProblem(*level, n).empty()) return false;
  const glm::vec3 point = level->EnemySpawnpoint[static_cast<size_t>(n)]->position();
  auto near = [&point](const Ref<GameObject>& truck) {
    return truck && glm::length(truck->transform().position() - point) < kSpawnClearance;
  };
  return near(currentvehicle) || std::ranges::any_of(Totalenemy, near);
}

std::string GManger::RespawnProblem(const LevelData& level, int n) const {
  auto covers = [n](const auto& perOpponent) { return n < static_cast<int>(perOpponent.size()); };
  if (n < 0 || !covers(EnemiesList) || !covers(level.EnemySpawnpoint) || !covers(level.waypointscontainers) ||
      !covers(level.currentwaypoint) || !covers(level.enemypos) || !level.EnemySpawnpoint[static_cast<size_t>(n)])
    return "level " + std::to_string(currentlevel) + " has no computer truck " + std::to_string(n) + " to bring back";
  return "";
}

void GManger::SpownEnemySurvialCar(int n) {
  const LevelData* level = CurrentLevelData();
  if (!level) return;
  if (std::string problem = RespawnProblem(*level, n); !problem.empty()) {
    Log("DeathRace_Final: " + problem);
    return;
  }
  SpawnCombatOpponent(*level, n);
  EnemyManager* enemy = enemymanager.get();
  SetCanControl(Totalenemy.back(), true);  // it joins a running stage
  if (!enemy) return;
  Show(enemy->enemy_Healthpnl, true);
  Show(enemy->EnemyHealth, true);
  Show(enemy->enemyUIname, true);
  // The hunt is armed: a truck brought back carries its weapons like the first ones.
  Show(enemy->Weapons, true);
}

}  // namespace tf
