/*
 * Fires a computer truck's gun without any trigger. Update calls autoshoot on each frame, which
 * looks along the muzzle, waits out the cooldown, then plays the effects and deals the damage at
 * once. Two queries gate a shot: the first looks for the player ahead, the second refills hit with
 * what the shot will strike. The damage field only mirrors the amounts; the calls pass the
 * constants.
 */
#include "weapons/EnemyBarrelGun.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "vehicles/Damageable.h"
#include "vehicles/PlayerManager.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

constexpr int kRefill = 10000;
constexpr float kSparkSeconds = 0.2f;

}  // namespace

void EnemyBarrelGun::Start() {
  bullets = 100000;
  damage = kPlayerDamage;
}

void EnemyBarrelGun::Update() {
  if (!bulletsEnd) autoshoot();
}

void EnemyBarrelGun::autoshoot() {
  if (!fireOrigin) return;
  const Transform& muzzle = fireOrigin->transform();
  const Rigidbody* shooter = ShooterBody(gameObject());
  RaycastHit hit;
  // It fires only at the player (mines are trigger volumes, which no cast meets).
  if (!TargetAhead(muzzle.position(), muzzle.forward(), sphereRadius, maxDistance, layerMask, shooter, "Player", hit)) {
    SetShown(gunFireEffect.get(), false);
    return;
  }
  if (!CastAlong(muzzle.position(), muzzle.forward(), sphereRadius, maxDistance, layerMask, shooter, hit)) return;
  // Ground in the way switches the effect off, while waiting for the cooldown leaves it as it is,
  // so it does not flicker between shots.
  if (!HitTagged(hit, "Mines", "Player") || Time::time() < nextfire) {
    if (HitTagged(hit, "Ground", "Ground")) SetShown(gunFireEffect.get(), false);
    return;
  }
  nextfire = Time::time() + firerate;
  SpawnAtHit(gunHitSpark, hit, kSparkSeconds);
  if (gunSound) gunSound->Play();
  StartCoroutine(ShotEffect());
  bullets -= 1;
  // Refilled in the same shot that reaches 0, so the count stays positive from one frame to the
  // next.
  if (bullets <= 0) bullets = kRefill;
  SetShown(Fireflash.get(), true);
  SetShown(gunFireEffect.get(), true);
  GameObject* object = HitObject(hit);
  // Becomes null when the object hit has no PlayerManager, so an earlier target is not kept.
  plytarget = object ? object->GetComponent<PlayerManager>() : nullptr;
  if (plytarget) {
    damage = kPlayerDamage;
    plytarget->Damage(kPlayerDamage);
  }
  if (auto* prop = object ? object->GetComponent<Damageable>() : nullptr) {
    damage = kPropDamage;
    prop->Damage(kPropDamage);
  }
}

Routine EnemyBarrelGun::ShotEffect() {
  co_await WaitForSeconds{shotDuration};
  SetShown(Fireflash.get(), false);
}

}  // namespace tf
