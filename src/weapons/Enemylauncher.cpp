#include "weapons/Enemylauncher.h"

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/WeaponShots.h"

namespace tf {

void Enemylauncher::Start() { Missiles = 100; }

void Enemylauncher::Update() { activatedLauncher(); }

void Enemylauncher::activatedLauncher() {
  if (!barrelEnd) return;
  RaycastHit hit;
  if (!CastAlong(barrelEnd->position(), barrelEnd->up(), sphereRadius, maxDistance, layerMask,
                 ShooterBody(gameObject()), hit) ||
      !HitTagged(hit, "Player", "Player"))
    return;
  if (Time::time() < nextfire) return;
  nextfire = Time::time() + firerate;
  GameObject* missile = missileTemplate ? Instantiate(missileTemplate, barrelEnd->position(), barrelEnd->rotation())
                                        : nullptr;
  Missiles -= 1;
  if (missile)
    if (auto* body = missile->GetComponent<Rigidbody>()) body->AddForce(barrelEnd->up() * speed);
  if (Missiles < 0) Missiles = 200;
}

}  // namespace tf
