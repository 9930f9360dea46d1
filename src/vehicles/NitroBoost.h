// The nitro boost both player trucks share: one charge spent, more torque and
// top speed and a shove each step while the gauge runs down from the charges
// left + 1, the flame and screen effects shown, then everything put back. A
// pick-up mid-boost refills the gauge and ends the boost. The level manager
// runs the routine on itself, so it may outlive the truck: it ends quietly
// when the truck is gone.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class AudioClip;
class AudioSource;
class Component;
class GameObject;
class RaceLevelManager;
class VehicleController;

struct NitroTruck {
  Ref<Component> truck;  // the truck's controller; the boost ends if it goes
  RaceLevelManager* gm = nullptr;
  int* nos = nullptr;  // the truck's charges
  Ref<VehicleController> controller;
  Ref<GameObject> flame;
  AudioSource* sound = nullptr;  // where the nitro sound plays
  std::shared_ptr<const AudioClip> clip;
};

Routine NitroBoost(NitroTruck t);

}  // namespace tf
