// Writes the lap counter's starting text ("Laps:0/3") when the level starts;
// the truck controllers keep it up to date afterwards.
#pragma once

#include "platform/core/Component.h"
#include "tracking/TrackingLevelManager.h"

namespace tf {

class Lapsystem final : public Component {
 public:
  TrackingLevelManager* gamemangerref = nullptr;  // the scene's level manager, found on start
  int lap = 0;
  int totallaps = 0;

  void Start() override;
};

}  // namespace tf
