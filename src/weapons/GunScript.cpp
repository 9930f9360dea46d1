/*
 * Runs two firing paths that share the muzzle cast, the nextfire cooldown and Shoot. On each frame
 * CheckAim sets the crosshair and, with auto fire on, leads through Enemyrange to autoshoot; a
 * held button leads to manualfire. Each path spends its own count and raises its own end flag,
 * which then shuts that path. The automatic path comes first in Update, so when it shoots, the
 * manual path finds the cooldown already running.
 */
#include "weapons/GunScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/Damageable.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

constexpr float kImpactSeconds = 0.3f;
constexpr float kLockRate = 0.5f;  // gauge per second: a full lock takes 2 s

}  // namespace

// BarrelGun uses this too. The two checks are independent: an object carrying both components is
// damaged through each, and one with neither takes nothing.
void DamageHitObject(const RaycastHit& hit, float damage) {
  GameObject* object = HitObject(hit);
  if (!object) return;
  if (auto* enemy = object->GetComponent<EnemyManager>()) enemy->Damage(damage);
  if (auto* prop = object->GetComponent<Damageable>()) prop->Damage(damage);
}

CombatLevelManager* GunScript::Gm() const {
  if (!gm_) gm_ = FindObjectOfType<CombatLevelManager>();
  return gm_;
}

void GunScript::OnEnable() {
  value = transform().localEulerAngles().y;
  // One full turn past the present heading, so the opening spin ends where it began; at 500
  // degrees per second it lasts 0.72 s.
  targetvalue = value + 360;
}

void GunScript::Update() {
  CheckAim();
  if (autoGun) Activatedweapon_rotation();
  if (fire) manualfire();
}

void GunScript::manualShot() { fire = true; }

void GunScript::manualShotstop() {
  fire = false;
  Invoke(&GunScript::Stopfireeffect, 0.3f);
}

void GunScript::Stopfireeffect() { SetShown(gunFireeffect.get(), false); }

bool GunScript::Cast(float reach, RaycastHit& hit) const {
  if (!fireOrigin) return false;
  const Transform& muzzle = fireOrigin->transform();
  return CastAlong(muzzle.position(), muzzle.forward(), sphereRadius, reach, layerMask, ShooterBody(gameObject()), hit);
}

void GunScript::CheckAim() {
  RaycastHit hit;
  if (!Cast(range, hit)) return;
  if (HitTagged(hit, "Enemy", "Mines")) {
    SetAim(gunAim.get(), 2.5f, aim_colours::kOnTarget);
    // Aiming reaches 200 m but autoshoot only 120 m: an enemy at 150 m fills the lock gauge
    // without drawing fire.
    if (playermanger && playermanger->autoFireOn && !autobulletsEnd) Enemyrange();
  } else if (HitTagged(hit, "Ground", "Fence")) {
    SetAim(gunAim.get(), 1.5f, aim_colours::kOnGround);
    // Sweeping over ground or a fence empties the gauge, so the lock has to build up from zero. A
    // cast that met nothing has already returned and leaves the gauge alone.
    if (playermanger && playermanger->AutomaticGun && Gm()) {
      CombatLinks links = Gm()->combatLinks();
      if (links.Aimui) links.Aimui->fillAmount = 0.0f;
      if (links.Aimuitxt) links.Aimuitxt->SetText("");
      SetShown(gunFireeffect.get(), false);
    }
  }
}

void GunScript::Enemyrange() {
  CombatLinks links = Gm() ? Gm()->combatLinks() : CombatLinks{};
  if (!links.Aimui) return;
  links.Aimui->fillAmount = links.Aimui->fillAmount + Time::deltaTime() * kLockRate;
  // Relies on the gauge stopping at exactly 1. A frame of 0.02 s adds 0.01, so about 100 such
  // frames on target complete the lock.
  if (links.Aimui->fillAmount != 1.0f) return;
  if (links.Aimuitxt) links.Aimuitxt->SetText("enemy locked");
  if (playermanger && playermanger->closetEnemy) autoshoot();
}

void GunScript::autoshoot() {
  RaycastHit hit;
  if (!Cast(maxDistance, hit)) return;
  if (HitTagged(hit, "Enemy", "Mines") && Time::time() >= nextfire) {
    nextfire = Time::time() + firerate;
    SetShown(gunFireeffect.get(), true);
    // Has to follow the line that shows the effect, because the last bullet hides it again in
    // here.
    SpendAutomatic();
    Shoot(hit);
  }
  if (HitTagged(hit, "Ground", "Fence")) SetShown(gunFireeffect.get(), false);
}

void GunScript::SpendAutomatic() {
  autobullets -= 1;
  PlayerPrefs::SetInt("autogunBullets", autobullets);
  if (Gm()) Gm()->autobulletsUpdate();
  if (autobullets > 0) return;
  autobullets = 0;
  autobulletsEnd = true;
  PlayerPrefs::SetInt("autogunBullets", 0);
  if (Gm()) Gm()->autobulletsUpdate();
  SetShown(gunFireeffect.get(), false);
  // With this off, CheckAim no longer calls Enemyrange, so the gauge stops filling as well.
  if (playermanger) playermanger->autoFireOn = false;
}

void GunScript::manualfire() {
  if (manualbulletsEnd) {
    SetShown(gunFireeffect.get(), false);
    return;
  }
  RaycastHit hit;
  // As with the automatic path, a cast that meets nothing spends no bullet and leaves the cooldown
  // alone.
  if (!Cast(range, hit) || Time::time() < nextfire) return;
  nextfire = Time::time() + firerate;
  SpendManual();
  SetShown(gunFireeffect.get(), true);
  Shoot(hit);
}

void GunScript::SpendManual() {
  manualbullets -= 1;
  PlayerPrefs::SetInt("manualgunBullets", manualbullets);
  if (Gm()) Gm()->ManualBulletsUpdate();
  if (manualbullets > 0) return;
  manualbullets = 0;
  // From now on manualfire takes its early branch, which hides the effect that the last shot
  // switched on.
  manualbulletsEnd = true;
  PlayerPrefs::SetInt("manualgunBullets", 0);
  if (Gm()) Gm()->ManualBulletsUpdate();
}

void GunScript::Shoot(const RaycastHit& hit) {
  SpawnAtHit(gunImpact, hit, kImpactSeconds);
  if (gunSound) gunSound->Play();
  SetShown(Fireflash.get(), true);
  StartCoroutine(ShotEffect());
  DamageHitObject(hit, damage);
}

Routine GunScript::ShotEffect() {
  co_await WaitForSeconds{shotDuration};
  SetShown(Fireflash.get(), false);
}

void GunScript::followenemy() {
  if (!Targetenemy) return;
  transform().LookAt(*Targetenemy);
  if (Gun_Yaxes) Gun_Yaxes->transform().LookAt(*Targetenemy);
}

void GunScript::Activatedweapon_rotation() {
  if (activated) return;
  value += Time::deltaTime() * speed;
  // A frame seldom lands on the target angle, so the value is cut back to it; otherwise the gun
  // would stop slightly past its starting heading.
  if (value >= targetvalue) {
    value = targetvalue;
    activated = true;
  }
  const glm::vec3 angles = transform().localEulerAngles();
  // Only y belongs to the spin; x and z are read back and written unchanged.
  transform().SetLocalEulerAngles({angles.x, value, angles.z});
}

}  // namespace tf
