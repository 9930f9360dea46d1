// The record of one stunt course, on its level object: the pay-out before
// damage and the pose the truck starts from and is put back on by a reset
// fence. No behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class Transform;

class StuntLevelData final : public Component {
 public:
  int racePrice = 0;
  Transform* playerspawnPoint = nullptr;  // world position and local Euler angles are used
};

}  // namespace tf
