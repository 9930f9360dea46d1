/*
 * Turns a held button into instant-hit shots. manualShot raises the fire flag, Update answers it
 * with manualfire on each frame, and nextfire sets the pace of the actual shots. Aiming and firing
 * share Cast, so the crosshair reports the same path the shots take. Spend keeps the count, the
 * saved value and the level's display in step.
 */
#include "weapons/BarrelGun.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "vehicles/CombatLevelManager.h"
#include "weapons/GunScript.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

constexpr float kRollPerShot = 14;  // degrees
constexpr float kImpactSeconds = 0.3f;

}  // namespace

CombatLevelManager* BarrelGun::Gm() const {
  // Looked up on first use and then kept; a search that finds nothing is repeated on the next
  // call.
  if (!gm_) gm_ = FindObjectOfType<CombatLevelManager>();
  return gm_;
}

void BarrelGun::Update() {
  if (fire) manualfire();
  CheckAim();
}

void BarrelGun::manualShot() { fire = true; }

void BarrelGun::manualShotstop() {
  fire = false;
  SetShown(gunFireeffect.get(), false);
}

bool BarrelGun::Cast(RaycastHit& hit) const {
  if (!fireOrigin) return false;
  const Transform& muzzle = fireOrigin->transform();
  return CastAlong(muzzle.position(), muzzle.forward(), sphereRadius, range, layerMask, ShooterBody(gameObject()), hit);
}

void BarrelGun::CheckAim() {
  RaycastHit hit;
  if (!Cast(hit)) return;
  if (HitTagged(hit, "Enemy", "Mines"))
    SetAim(BarrelAim.get(), 0.2f, aim_colours::kOnTarget);
  else if (HitTagged(hit, "Ground", "Fence"))
    SetAim(BarrelAim.get(), 0.13f, aim_colours::kOnGround);
}

void BarrelGun::manualfire() {
  if (bulletsEnd) {
    SetShown(gunFireeffect.get(), false);
    return;
  }
  SetShown(gunFireeffect.get(), true);
  RaycastHit hit;
  // A shot needs something to hit: a cast that meets nothing costs no bullet and starts no
  // cooldown, though the fire effect is already showing.
  if (!Cast(hit) || Time::time() < nextfire) return;
  nextfire = Time::time() + firerate;
  if (barrelRoll) barrelRoll->transform().Rotate({0, 0, kRollPerShot});
  SpawnAtHit(gunImpact, hit, kImpactSeconds);
  if (gunSound) gunSound->Play();
  SetShown(Fireflash.get(), true);
  StartCoroutine(ShotEffect());
  Spend();
  DamageHitObject(hit, damage);
}

void BarrelGun::Spend() {
  bullets -= 1;
  PlayerPrefs::SetInt("barrelGunBullets", bullets);
  if (Gm()) Gm()->BarrelBulletsUpdate();
  // The last bullet takes the count from 1 to 0 and continues here. bulletsEnd makes later
  // manualfire calls return early, and the display is updated again once that flag is set.
  if (bullets > 0) return;
  bullets = 0;
  bulletsEnd = true;
  PlayerPrefs::SetInt("barrelGunBullets", 0);
  if (Gm()) Gm()->BarrelBulletsUpdate();
}

Routine BarrelGun::ShotEffect() {
  co_await WaitForSeconds{shotDuration};
  SetShown(Fireflash.get(), false);
}

}  // namespace tf
