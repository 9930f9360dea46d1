// A missile in flight, fired by the player's launcher: a physics body that
// pushes itself along its nose every physics step, turns towards the
// player's current target while the guided launcher is fitted, breaks a mine
// it passes through and explodes on its first hit on a computer truck, the
// ground or a fence, damaging the truck it hit.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace tf {

class CombatLevelManager;
class PlayerManager;
class Rigidbody;

class MissileFunc final : public Component {
 public:
  Template explosion;
  int damage = 40;                   // to a computer truck; plain missiles: 18 on levels 41 to 56, else 30
  CombatLevelManager* gm = nullptr;  // handed over by the launcher
  PlayerManager* pm = nullptr;       // handed over by the launcher
  Ref<Rigidbody> MissileRigid;
  Ref<GameObject> TargetEnemy;
  float thrust = 200;  // N along the nose each physics step
  float lifetime = 8;  // s before a missile that hit nothing is removed

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void DelayFlsss();
  // The launcher hands over the level manager and the player's truck (and so its target).
  void Launched(CombatLevelManager* level, PlayerManager* player);

  // The plain missile's damage on a level.
  static int PlainDamage(int level);

 private:
  bool exploded_ = false;  // several contacts of one step make one blast
};

}  // namespace tf
