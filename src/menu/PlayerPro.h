// The garage's records of the two vehicle line-ups, one per vehicle in
// line-up order, filled by the scene: price, the model on the display ramp,
// the four stat bar fills (0..1: top speed, acceleration, handling,
// braking, from the truck's measured driving) and the line-up slot's shared
// materials, which the level's truck wears too. A combat vehicle also
// carries its weapon models with their muzzle sparks and its shield model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace tf {

class GameObject;
class Material;

struct PlayerPro {
  std::string Name;
  int price = 0;
  Ref<GameObject> playerObject;
  std::vector<float> PlayerValue;  // [0] top speed, [1] acceleration, [2] handling, [3] braking
  std::shared_ptr<Material> tyre;
  std::shared_ptr<Material> Truck;
};

struct CombatPlayerPro {
  std::string Name;
  int price = 0;
  Ref<GameObject> playerObject;
  Ref<GameObject> AutomaticGun, gunspark;  // the manual gun and the automatic gun share this mount
  Ref<GameObject> barrelGun, spark;
  Ref<GameObject> launcher, launcerSpark;
  Ref<GameObject> GuidedLauncher, GuidedSpark;
  Ref<GameObject> shield;
  std::vector<float> PlayerValue;
  std::shared_ptr<Material> Mat;
};

}  // namespace tf
