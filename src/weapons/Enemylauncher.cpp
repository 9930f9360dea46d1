/*
 * Checks on every frame whether the player is in the line of fire and launches a missile when the
 * cooldown allows. activatedLauncher takes the aim test, the cooldown, the creation and the push
 * in that order. The missile then handles its own impact, using the level manager handed over here
 * for the blast sound.
 */
#include "weapons/Enemylauncher.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/CombatLevelManager.h"
#include "weapons/EnemyMissileFunc.h"
#include "weapons/WeaponShots.h"

namespace tf {

void Enemylauncher::Start() { Missiles = 100; }

CombatLevelManager* Enemylauncher::Gm() const {
  if (!gm_) gm_ = FindObjectOfType<CombatLevelManager>();
  return gm_;
}

void Enemylauncher::Update() { activatedLauncher(); }

void Enemylauncher::activatedLauncher() {
  if (!barrelEnd) return;
  const Rigidbody* shooter = ShooterBody(gameObject());
  const glm::vec3 from = barrelEnd->position(), along = barrelEnd->up();
  RaycastHit hit;
  if (!TargetAhead(from, along, sphereRadius, maxDistance, layerMask, shooter, "Player", hit) ||
      !CastAlong(from, along, sphereRadius, maxDistance, layerMask, shooter, hit) ||
      !HitTagged(hit, "Player", "Player"))
    return;
  if (Time::time() < nextfire) return;
  nextfire = Time::time() + firerate;
  GameObject* missile = missileTemplate ? Instantiate(missileTemplate, barrelEnd->position(), barrelEnd->rotation())
                                        : nullptr;
  Missiles -= 1;
  if (missile) {
    if (auto* body = missile->GetComponent<Rigidbody>()) body->AddForce(barrelEnd->up() * speed);
    if (auto* flight = missile->GetComponent<EnemyMissileFunc>()) flight->gm = Gm();
  }
  // The count is not tested before a launch: starting from 100, the 101st missile takes it to -1
  // and it restarts at 200.
  if (Missiles < 0) Missiles = 200;
}

}  // namespace tf
