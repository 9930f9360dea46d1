#include "tracking/CarRanking.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"

namespace tf {
namespace {

const char* Suffix(int rank) {
  switch (rank) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

}  // namespace

std::vector<RankedCar> FindCarPositions() {
  std::vector<RankedCar> out;
  for (CarPositioning* record : FindObjectsOfType<CarPositioning>()) out.push_back({record, record->CarPos});
  return out;
}

void RankCarPositions(std::vector<RankedCar>& CarPositioningScript, int& Position, const PlayerPositionPanel& panel) {
  for (RankedCar& car : CarPositioningScript)
    if (car.record) car.CarPos = car.record->CarPos;
  const int n = static_cast<int>(CarPositioningScript.size());
  bool panelDue = false;
  for (const RankedCar& car : CarPositioningScript) {
    const auto behind = std::count_if(CarPositioningScript.begin(), CarPositioningScript.end(),
                                      [&](const RankedCar& other) { return other.CarPos < car.CarPos; });
    Position = n - static_cast<int>(behind);
    CarPositioning* record = car.record.get();
    if (!record) continue;
    if (record->postionText) record->postionText->SetText(std::to_string(Position) + Suffix(Position));
    record->place = Position;
    record->position = std::min(Position, 4);
    panelDue = true;
  }
  if (panelDue && panel.playerUi_Value && panel.player)
    panel.playerUi_Value->SetText(std::to_string(panel.player->place) + "/" + std::to_string(panel.truckCount));
}

}  // namespace tf
