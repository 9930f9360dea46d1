// Offers the rate-us panel whenever the result buttons come up: the level
// manager's RateUs decides whether this level asks.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class GManger;

class DeathRaceRatePrompt final : public Component {
 public:
  GManger* gm = nullptr;

  void OnEnable() override;
};

}  // namespace tf
