// Offers the rate-us panel a few seconds after the result buttons come up,
// once the player has read the result: the level manager's RateUs decides
// whether this level asks.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class GManger;

class DeathRaceRatePrompt final : public Component {
 public:
  GManger* gm = nullptr;

  float delay = 2.5f;  // s the result stays on screen alone

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Ask();
};

}  // namespace tf
