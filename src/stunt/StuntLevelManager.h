// What the stunt truck reports to the stunt scene's level manager: the
// finish, damage points, strikes on stunt obstacles and a reset fence.
#pragma once

#include <string>

#include "platform/core/Routine.h"

namespace tf {

class StuntLevelManager {
 public:
  virtual ~StuntLevelManager() = default;
  // The finish sequence; the truck starts it as a routine on itself.
  virtual Routine FinishRace(std::string playername) = 0;
  virtual void Damage_Set(int amount) = 0;
  virtual void Hitcheck(int count) = 0;
  virtual void CarRest() = 0;
};

}  // namespace tf
