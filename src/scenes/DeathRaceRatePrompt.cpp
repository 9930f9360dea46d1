#include "scenes/DeathRaceRatePrompt.h"

#include "gameplay/GManger.h"

namespace tf {

void DeathRaceRatePrompt::OnEnable() {
  if (gm) gm->RateUs();
}

}  // namespace tf
