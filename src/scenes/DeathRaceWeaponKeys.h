// Keyboard and gamepad for the weapons, beside the on-screen buttons: each
// key does what its button does, and only while that button is on screen.
// F or left Ctrl (gamepad X) hold the gun and the barrel gun, T (right
// shoulder) switches auto fire, G (gamepad Y) fires a missile, H a guided
// missile, E (left shoulder) raises the shield.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class Button;
class GManger;

class DeathRaceWeaponKeys final : public Component {
 public:
  GManger* gm = nullptr;

  void Update() override;

 private:
  void Hold(bool held);

  bool held_ = false;
};

}  // namespace tf
