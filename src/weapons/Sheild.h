// The shield bubble of the player's combat truck. Showing the bubble (a
// pick-up or the shield button) switches the shield on for 10 seconds: hits
// cost no health while it is up. The bubble's texture scrolls and the level
// manager's shield gauge counts the whole seconds left; at the end bubble
// and gauge hide and the truck's body colour comes back.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class CombatLevelManager;
class MeshRenderer;
class PlayerManager;

class Sheild final : public Component {
 public:
  static constexpr float kShieldSeconds = 10;

  float shieldTimer = 0;       // whole seconds left, as the gauge shows them
  float shieldstart_time = 0;  // exact seconds left
  int minute = 0;
  int second = 0;
  float scrollSpeed = 0.5f;
  Ref<MeshRenderer> rend;
  CombatLevelManager* Gm = nullptr;  // set by the truck on start
  PlayerManager* Pm = nullptr;       // set by the truck on start

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void MatOffset();
  void ShieldTimer();
};

}  // namespace tf
