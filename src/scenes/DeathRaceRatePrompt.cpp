/*
 * Asks once its object has stayed enabled for `delay` seconds; disabling it first cancels the
 * request.
 */
#include "scenes/DeathRaceRatePrompt.h"

#include "gameplay/GManger.h"

namespace tf {

void DeathRaceRatePrompt::OnEnable() { Invoke(&DeathRaceRatePrompt::Ask, delay); }

void DeathRaceRatePrompt::OnDisable() { CancelInvoke(&DeathRaceRatePrompt::Ask); }

void DeathRaceRatePrompt::Ask() {
  if (gm) gm->RateUs();
}

}  // namespace tf
