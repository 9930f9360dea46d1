/*
 * Flies the player's missiles, plain and guided. Launched hands over the level and the player;
 * from then on each physics step picks the target, turns a guided missile or sets a plain one's
 * damage, and adds thrust. Mines are met as triggers and trucks, ground and fences as collisions,
 * and only the latter end the flight early.
 */
#include "weapons/MissileFunc.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/Damageable.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

constexpr float kMineDamage = 110;

}  // namespace

// Both ends are included: level 40 gives 30, levels 41 and 56 give 18, and level 57 gives 30
// again.
int MissileFunc::PlainDamage(int level) { return level >= 41 && level <= 56 ? 18 : 30; }

void MissileFunc::Awake() {
  MissileRigid = GetComponent<Rigidbody>();
  Invoke(&MissileFunc::DelayFlsss, 0.01f);
  Destroy(&gameObject(), lifetime);
}

void MissileFunc::DelayFlsss() {
  if (MissileRigid) MissileRigid->SetConstraints(RigidbodyConstraints::None);
}

void MissileFunc::Launched(CombatLevelManager* level, PlayerManager* player) {
  gm = level;
  pm = player;
  if (pm) TargetEnemy = pm->closetEnemy;
}

void MissileFunc::FixedUpdate() {
  // Read again on every step, so a guided missile changes course when the player's closest enemy
  // changes.
  if (pm) TargetEnemy = pm->closetEnemy;
  if (pm && pm->guidedMissile) {
    // Without a target a guided missile flies on under thrust.
    if (TargetEnemy) {
      transform().LookAt(TargetEnemy->transform().position());
      if (MissileRigid) MissileRigid->MoveRotation(transform().rotation());
    }
  } else if (gm) {
    damage = PlainDamage(gm->raceTruckLinks().currentlevel);
  }
  // Comes after the turn, so the push follows the new heading.
  if (MissileRigid) MissileRigid->AddForce(transform().forward() * thrust);
}

void MissileFunc::OnTriggerEnter(Collider& other) {
  // A mine takes its damage here and the missile flies on.
  if (!other.CompareTag("Mines")) return;
  if (auto* mine = other.gameObject().GetComponent<Damageable>()) {
    damage = static_cast<int>(kMineDamage);
    mine->Damage(kMineDamage);
  }
}

void MissileFunc::OnCollisionEnter(const Collision& collision) {
  GameObject* hit = collision.gameObject;
  // Collisions with other tags are ignored, leaving the missile to its lifetime timer; exploded_
  // limits damage and blast to one impact.
  if (exploded_ || !hit || !(hit->CompareTag("Enemy") || hit->CompareTag("Ground") || hit->CompareTag("Fence"))) return;
  if (gm) gm->PlayMissileSound();
  if (auto* enemy = hit->GetComponent<EnemyManager>()) enemy->Damage(static_cast<float>(damage));
  exploded_ = true;
  Explode(gameObject(), explosion);
}

}  // namespace tf
