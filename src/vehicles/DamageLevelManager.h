// What the destructible props need from the level manager (GManger), which
// implements it next to Component so a prop finds it in the scene.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class DamageLevelManager {
 public:
  virtual ~DamageLevelManager() = default;

  // The removal routine of a broken prop: waits 3 seconds of game time, then
  // destroys weaPon (if it still exists). It runs on whichever component
  // starts it, and stops with that component's object.
  virtual Routine destroybarrel(Ref<GameObject> weaPon) = 0;
};

}  // namespace tf
