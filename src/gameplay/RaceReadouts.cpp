/*
 * Turns the trucks' positions into metres covered along the route and shows them as markers on a
 * bar, the distance to go and, on Trail levels, the player's place. Each late update measures the
 * player first, then the opponents, and the displays share those figures. The last distance along
 * the route is kept per truck between updates. The speed needs no route and is shown even when no
 * goal is set.
 */
#include "gameplay/RaceReadouts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "presentation/Localization.h"
#include "presentation/TextCatalog.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf {
namespace {

// The first component found decides; a truck with none counts as on lap 1, which adds no full laps
// in Progress.
int LapOf(GameObject& truck) {
  if (auto* c = truck.GetComponent<PlayerRace_Manager>()) return c->lap;
  if (auto* c = truck.GetComponent<PlayerManager>()) return c->lap;
  if (auto* c = truck.GetComponent<EnemyRace_Manager>()) return c->lap;
  if (auto* c = truck.GetComponent<EnemyManager>()) return c->lap;
  return 1;
}

// "To go: 850 m", "To go: 1.2 km" in every language, the unit in its own letters.
std::vector<std::string> ToGoTexts(float m) {
  char number[32];
  if (m >= 1000)
    std::snprintf(number, sizeof number, "%.1f ", m / 1000);
  else
    std::snprintf(number, sizeof number, "%d ", static_cast<int>(std::round(m / 10) * 10));
  const TextCatalog& texts = TextCatalog::Shared();
  const std::vector<std::string>& prefix = texts.Get("race_to_go");
  const std::vector<std::string>& unit = texts.Get(m >= 1000 ? "race_unit_km" : "race_unit_m");
  std::vector<std::string> out;
  // A language without a unit text gets the number alone, so a shorter unit list is never read
  // past its end.
  for (size_t i = 0; i < prefix.size(); ++i) out.push_back(prefix[i] + number + (i < unit.size() ? unit[i] : ""));
  return out;
}

}  // namespace

// Slot 0 is the player and slot i + 1 opponent i, so each truck is projected with its own previous
// result.
float RaceReadouts::Progress(GameObject& truck, size_t slot) {
  if (lastAlong_.size() <= slot) lastAlong_.resize(slot + 1, 0.0f);
  const float along = route.Project(truck.transform().position(), lastAlong_[slot]);
  lastAlong_[slot] = along;
  if (!route.closed) return along;
  // Laps count from 1, so lap 3 on an 800 m route, 150 m along, gives 2 * 800 + 150 = 1750.
  return static_cast<float>(std::max(LapOf(truck) - 1, 0)) * route.length() + along;
}

void RaceReadouts::LateUpdate() {
  if (!gm) return;
  ShowSpeed();
  // A goal above zero is also what PlaceMarker needs, as it divides by it.
  if (!gm->currentvehicle || goal <= 0) return;
  const float player = Progress(*gm->currentvehicle, 0);
  std::vector<float> others;
  for (size_t i = 0; i < truckMarkers.size(); ++i) {
    Image* marker = truckMarkers[i].get();
    GameObject* truck = i < gm->Totalenemy.size() ? gm->Totalenemy[i].get() : nullptr;
    if (marker) marker->gameObject().SetActive(truck != nullptr);
    if (!truck) continue;
    // Measured even when the marker is absent, so the truck still counts for the player's place.
    others.push_back(Progress(*truck, i + 1));
    if (marker) PlaceMarker(*marker, others.back());
  }
  if (playerMarker) PlaceMarker(*playerMarker, player);
  if (toGo) Localization::Show(*toGo, ToGoTexts(std::max(goal - player, 0.0f)));
  ShowTrailPlace(player, others);
}

void RaceReadouts::ShowSpeed() {
  auto* vehicle = gm->currentvehicle ? gm->currentvehicle->GetComponent<VehicleController>() : nullptr;
  if (speedValue && vehicle)
    speedValue->SetText(std::to_string(static_cast<int>(std::round(std::fabs(vehicle->currentSpeed())))));
}

void RaceReadouts::PlaceMarker(Image& marker, float metres) {
  if (!bar) return;
  auto* place = marker.GetComponent<RectTransform>();
  // With a goal of 2000 m and a bar 400 wide, 500 m puts the marker at 100; the clamp keeps it on
  // the bar past the goal.
  place->anchoredPosition.x = std::clamp(metres / goal, 0.0f, 1.0f) * bar->sizeDelta.x;
}

void RaceReadouts::ShowTrailPlace(float player, const std::vector<float>& others) {
  const LevelData* level = gm->CurrentLevelData();
  if (!level || level->Kind() != LevelKind::Trail || !gm->playerUi_Value) return;
  // Only trucks strictly ahead count, so a tie favours the player: 500 against 620, 500 and 300
  // shows "2/4".
  const auto ahead = std::count_if(others.begin(), others.end(), [player](float other) { return other > player; });
  gm->playerUi_Value->SetText(std::to_string(ahead + 1) + "/" + std::to_string(others.size() + 1));
}

}  // namespace tf
