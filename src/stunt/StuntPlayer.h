// The stunt truck's rules, beside its vehicle controller: entering the
// "stuntfinishline" volume ends the drive and starts the manager's finish;
// striking a fence ("stuntfence", "Fence", "Restfence") costs damage by the
// truck's speed (strict bounds, see SpeedDamage), a "Restfence" also puts the
// truck back on its spawn; an armed stunt obstacle ("stuntobj") costs 180
// points and one strike, and is disarmed ("Untagged") for 3 s of unscaled
// time. "Enemy" and "Fence" contacts throw sparks. A truck that falls off
// the edge of the course's ground is put back on its spawn like a reset fence.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class Rigidbody;
class StuntLevelManager;
class VehicleController;

class StuntPlayer final : public Component {
 public:
  static constexpr int kObstacleDamage = 180;
  static constexpr float kRearmSeconds = 3;

  bool Finish = false;
  std::string playerName;  // stored "playername", read on start
  Ref<Rigidbody> Rb;
  Ref<VehicleController> Rc_Controller;
  StuntLevelManager* StuntMG = nullptr;  // set by the manager when it spawns the truck
  Template Metal_effect;                 // sparks at a fence or truck contact
  float fallLimit = -1e9f;               // m: below this height the truck has left the ground

  // Damage points for a fence struck at `kmh`; 0 when the speed costs nothing.
  static int SpeedDamage(float kmh);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void checkDamage();
  Routine Resetcollider(Ref<GameObject> obj);

 private:
  bool falling_ = false;  // put back once per fall
};

}  // namespace tf
