// The trigger finger of the autopilot: while a computer driver drives the
// player's combat truck (the automation's "autopilot on"), it fires the
// fitted weapons the way a player would, holding the gun and barrel-gun
// buttons while their muzzle is on a computer truck, switching auto fire on,
// and launching a missile when the launcher's aim is on one (a guided one
// when the target is in reach). It lets go when the autopilot is switched off.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class PlayerManager;

class AutopilotGunner final : public Component {
 public:
  // The level offers the missile button whatever is fitted (armed lap races).
  bool missilesOnHand = false;

  void Update() override;

 private:
  bool Driving() const;
  void HoldGun(PlayerManager& truck, bool onTarget);
  void HoldBarrelGun(PlayerManager& truck, bool onTarget);
  void Launch(PlayerManager& truck);
  void LetGo(PlayerManager& truck);

  bool gunHeld_ = false;
  bool barrelHeld_ = false;
};

}  // namespace tf
