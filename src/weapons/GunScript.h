// The machine gun on the player's combat truck, in two fitted variants: the
// manual gun fires while its button is held, the automatic gun locks on to
// a computer truck (2 seconds on target) and then fires by itself while auto
// fire is on. Both hit by a sphere cast along the muzzle, spend one stored
// bullet per shot ("manualgunBullets" / "autogunBullets"), and damage the
// computer truck or prop they hit. The truck turns the gun towards its
// target; the level manager's buttons call manualShot / manualShotstop.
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

class GunScript final : public Component {
 public:
  bool autobulletsEnd = false;
  bool manualbulletsEnd = false;
  bool fire = false;       // the gun button is held
  bool activated = false;  // the automatic gun's opening spin is done
  bool autoGun = false;    // this gun does the opening spin
  int autobullets = 0;
  int manualbullets = 0;
  float damage = 20;          // per hit; 5 on levels 41 to 51
  float range = 200;          // m, aiming and manual fire
  float nextfire = 0;         // game time of the next allowed shot
  float firerate = 0.2f;      // s between shots
  float sphereRadius = 0.5f;  // m
  float maxDistance = 120;    // m, automatic fire
  float speed = 500;          // degrees per second of the opening spin
  float value = 0, targetvalue = 0;
  Ref<GameObject> gunFireeffect;
  Ref<GameObject> fireOrigin;  // its forward axis is the firing direction
  Ref<GameObject> Fireflash;
  Ref<AudioSource> gunSound;
  Template gunImpact;
  Ref<GameObject> gunAim;      // the crosshair in the world
  float shotDuration = 0.07f;  // s the muzzle flash stays
  std::uint32_t layerMask = Physics::AllLayers;
  Transform* Targetenemy = nullptr;       // a target duel's fixed target
  Ref<GameObject> Gun_Yaxes;              // the part that turns with the aim
  PlayerManager* playermanger = nullptr;  // set by the truck on start

  void OnEnable() override;
  void Update() override;

  void manualShot();
  void manualShotstop();
  void Stopfireeffect();
  void CheckAim();
  void Enemyrange();
  void autoshoot();
  void manualfire();
  Routine ShotEffect();
  void followenemy();
  void Activatedweapon_rotation();

 private:
  bool Cast(float reach, RaycastHit& hit) const;
  // Impact, sound and flash of one shot at `hit`, and the damage it does.
  void Shoot(const RaycastHit& hit);
  void SpendAutomatic();
  void SpendManual();
  CombatLevelManager* Gm() const;
  mutable CombatLevelManager* gm_ = nullptr;
};

// Damage to whatever carries the hit collider: a computer truck, a prop.
void DamageHitObject(const RaycastHit& hit, float damage);

}  // namespace tf
