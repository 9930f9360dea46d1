// A missile fired by a computer truck: it flies on the push of its launch and
// explodes on its first collision with anything, damaging the player's truck
// if that is what it hit.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tf {

class CombatLevelManager;

class EnemyMissileFunc final : public Component {
 public:
  Template explosion;
  int damage = 10;                   // to the player's truck
  CombatLevelManager* gm = nullptr;  // handed over by the launcher
  float lifetime = 6;                // s before a missile that hit nothing is removed

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool exploded_ = false;
};

}  // namespace tf
