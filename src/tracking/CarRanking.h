// The live race positions. After every frame, while positions are on, the
// level manager ranks the race-position records it collected at set-up by
// the markers each truck has passed: the most markers rank 1, equal counts
// share the worse rank. Each truck's floating label shows its full rank
// ("5th"), its record keeps 4 for every place from fourth on beside the real
// place, and the player panel shows the player's real place out of the
// trucks still alive.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "tracking/CarPositioning.h"

namespace tf {

// One entry of the level manager's CarPositioningScript. A destroyed
// truck's record goes on counting in the others' ranks with the marker
// count it had last.
struct RankedCar {
  Ref<CarPositioning> record;
  int CarPos = 0;
};

// The player panel of the ranking.
struct PlayerPositionPanel {
  Text* playerUi_Value = nullptr;
  // The race truck's record in race levels, the combat truck's in combat
  // levels, null otherwise (the panel is then left alone).
  const CarPositioning* player = nullptr;
  int truckCount = 0;  // computer trucks alive + 1
};

// Every record in the scene in scene-search order (the level manager's
// CarPosSet). Trucks spawned later are never ranked.
std::vector<RankedCar> FindCarPositions();

// One ranking pass over CarPositioningScript; Position ends as the rank of
// the last entry, as the level manager keeps it.
void RankCarPositions(std::vector<RankedCar>& CarPositioningScript, int& Position, const PlayerPositionPanel& panel);

}  // namespace tf
