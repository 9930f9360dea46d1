// The rotary barrel gun of the player's combat truck: fixed to the truck,
// fires while its button is held (a sphere cast, an instant hit), rolls its
// barrel 14 degrees a shot, shows its fire effect for as long as the button
// is held and spends bullets from "barrelGunBullets". No lock-on, no
// automatic mode.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Physics.h"

namespace tf {

class AudioSource;
class CombatLevelManager;
class PlayerManager;
class Transform;

class BarrelGun final : public Component {
 public:
  int bullets = 0;    // from "barrelGunBullets" at the level start
  float damage = 20;  // per hit; 6 on levels 41 to 51
  float range = 200;  // m
  Ref<GameObject> fireOrigin;
  Ref<GameObject> Fireflash;
  Ref<AudioSource> gunSound;
  Template gunImpact;
  Ref<GameObject> BarrelAim;  // the crosshair
  Ref<GameObject> gunFireeffect;
  float shotDuration = 0.02f;
  float nextfire = 0;
  float firerate = 0.12f;
  float sphereRadius = 0.5f;
  std::uint32_t layerMask = Physics::AllLayers;
  Ref<GameObject> barrelRoll;  // rolls 14 degrees about its z axis per shot
  bool fire = false;           // the button is held
  PlayerManager* plymanager = nullptr;
  bool bulletsEnd = false;

  void Update() override;
  void manualShot();
  void manualShotstop();
  void CheckAim();
  void manualfire();
  Routine ShotEffect();

 private:
  bool Cast(RaycastHit& hit) const;
  void Spend();
  CombatLevelManager* Gm() const;
  mutable CombatLevelManager* gm_ = nullptr;
};

}  // namespace tf
