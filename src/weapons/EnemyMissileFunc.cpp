/*
 * Ends an enemy missile either by the timer set in Awake or by its first collision, which handles
 * sound, damage and explosion in one go.
 */
#include "weapons/EnemyMissileFunc.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/WeaponShots.h"

namespace tf {

void EnemyMissileFunc::Awake() { Destroy(&gameObject(), lifetime); }

void EnemyMissileFunc::OnCollisionEnter(const Collision& collision) {
  // Further collisions may arrive before the object is gone; the flag stops them from dealing
  // damage again.
  if (exploded_) return;
  exploded_ = true;
  if (gm)
    if (AudioSource* blast = gm->raceTruckLinks().playermissileSound) blast->Play();
  GameObject* hit = collision.gameObject;
  if (hit && hit->CompareTag("Player"))
    if (auto* player = hit->GetComponent<PlayerManager>()) player->Damage(static_cast<float>(damage));
  Explode(gameObject(), explosion);
}

}  // namespace tf
