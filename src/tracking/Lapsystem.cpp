/*
 * Finds the level manager and writes lap 0 out of totallaps into its label, so totallaps must be
 * set before Start runs; without a label it only logs.
 */
#include "tracking/Lapsystem.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"

namespace tf {

void Lapsystem::Start() {
  gamemangerref = FindObjectOfType<TrackingLevelManager>();
  lap = 0;
  Text* label = gamemangerref ? gamemangerref->lapsLabel() : nullptr;
  if (!label) {
    Log("Lapsystem on '" + gameObject().name() + "': no level manager with a lap label in the scene");
    return;
  }
  Localization::Show(*label, "race_laps", std::to_string(lap) + "/" + std::to_string(totallaps));
}

}  // namespace tf
