/*
 * Ranks trucks by counting, for each entry, how many others have passed fewer markers, so the list
 * is never sorted. FindCarPositions builds the list once, and RankCarPositions refreshes and ranks
 * it on each call. Rank texts are built for every catalogue entry and handed to Localization to
 * show.
 */
#include "tracking/CarRanking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/TextMesh.h"
#include "presentation/Localization.h"
#include "presentation/TextCatalog.h"

namespace tf {
namespace {

// The rank's ordinal suffix by language ("st", "nd", "rd", "th" in English).
const char* SuffixId(int rank) {
  switch (rank) {
    case 1: return "race_rank_suffix_1";
    case 2: return "race_rank_suffix_2";
    case 3: return "race_rank_suffix_3";
    default: return "race_rank_suffix";
  }
}

void ShowRank(TextMesh& label, int rank) {
  std::vector<std::string> texts;
  for (const std::string& suffix : TextCatalog::Shared().Get(SuffixId(rank)))
    texts.push_back(std::to_string(rank) + suffix);
  Localization::Show(label, texts);
}

}  // namespace

std::vector<RankedCar> FindCarPositions() {
  std::vector<RankedCar> out;
  for (CarPositioning* record : FindObjectsOfType<CarPositioning>()) out.push_back({record, record->CarPos});
  return out;
}

void RankCarPositions(std::vector<RankedCar>& CarPositioningScript, int& Position, const PlayerPositionPanel& panel) {
  // All counts are refreshed before any rank is worked out, so every comparison in the pass uses
  // the same state.
  for (RankedCar& car : CarPositioningScript)
    if (car.record) car.CarPos = car.record->CarPos;
  const int n = static_cast<int>(CarPositioningScript.size());
  bool panelDue = false;
  for (const RankedCar& car : CarPositioningScript) {
    const auto behind = std::count_if(CarPositioningScript.begin(), CarPositioningScript.end(),
                                      [&](const RankedCar& other) { return other.CarPos < car.CarPos; });
    // Counts of 7, 5, 5 and 2 have 3, 1, 1 and 0 entries behind them, giving ranks 1, 3, 3 and 4.
    Position = n - static_cast<int>(behind);
    CarPositioning* record = car.record.get();
    if (!record) continue;
    if (record->postionText) ShowRank(*record->postionText, Position);
    record->place = Position;
    record->position = std::min(Position, 4);
    panelDue = true;
  }
  // Written after the loop, because the player's place is current only once its own entry has been
  // ranked.
  if (panelDue && panel.playerUi_Value && panel.player)
    panel.playerUi_Value->SetText(std::to_string(panel.player->place) + "/" + std::to_string(panel.truckCount));
}

}  // namespace tf
