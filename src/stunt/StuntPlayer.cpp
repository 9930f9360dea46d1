/*
 * Turns the truck's physics events into reports to the level manager. Update watches for a fall,
 * the trigger handler for the finish line, and the collision handler sorts contacts by tag into
 * sparks, damage, resets and strikes. The manager pointer may be null, in which case nothing is
 * reported.
 */
#include "stunt/StuntPlayer.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/vehicle/VehicleController.h"
#include "stunt/StuntLevelManager.h"

namespace tf {
namespace {

constexpr float kSparkSeconds = 0.5f;

}  // namespace

// Bounds are strict: 25 costs 90 and 35 costs 130, while exactly 30 matches no band and drops
// through to 0.
int StuntPlayer::SpeedDamage(float s) {
  if (s > 20 && s < 30) return 90;
  if (s > 30 && s < 40) return 130;
  if (s > 45) return 180;
  return 0;
}

void StuntPlayer::Start() {
  playerName = PlayerPrefs::GetString("playername");
  Rc_Controller = GetComponent<VehicleController>();
  Rb = GetComponent<Rigidbody>();
}

void StuntPlayer::Update() {
  const bool below = transform().position().y < fallLimit;
  // falling_ still holds the previous frame's state here, so CarRest is called on the frame the
  // truck crosses the limit and not again until it has been back above it.
  if (below && !falling_ && !Finish && StuntMG) StuntMG->CarRest();
  // Held where it is until it is put back, so it lands on the spawn at rest.
  if (below && Rb) {
    Rb->SetVelocity(glm::vec3(0));
    Rb->SetAngularVelocity(glm::vec3(0));
  }
  falling_ = below;
}

void StuntPlayer::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("stuntfinishline") || Finish) return;
  // Set before the routine starts, so a second finish-line contact returns early and Update asks
  // for no more resets.
  Finish = true;
  if (Rc_Controller) Rc_Controller->canControl = false;
  if (StuntMG) StartCoroutine(StuntMG->FinishRace(playerName));
}

void StuntPlayer::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  if (Metal_effect && !collision.contacts.empty() && (other->CompareTag("Enemy") || other->CompareTag("Fence"))) {
    const ContactPoint& contact = collision.contacts.front();
    // This constructor gives the rotation that turns the first vector onto the second, so the
    // effect's up axis follows the contact normal.
    const glm::quat upAlongNormal(glm::vec3(0, 1, 0), glm::normalize(contact.normal));
    Destroy(Instantiate(Metal_effect, contact.point, upAlongNormal), kSparkSeconds);
  }
  if (other->CompareTag("stuntfence") || other->CompareTag("Fence")) {
    checkDamage();
  } else if (other->CompareTag("Restfence")) {
    checkDamage();
    if (StuntMG) StuntMG->CarRest();
  } else if (other->CompareTag("stuntobj")) {
    if (StuntMG) {
      StuntMG->Damage_Set(kObstacleDamage);
      StuntMG->Hitcheck(1);
    }
    // Changing the tag at once keeps further contacts with this obstacle from matching the branch
    // until Resetcollider restores it.
    other->SetTag("Untagged");
    StartCoroutine(Resetcollider(other));
  }
}

void StuntPlayer::checkDamage() {
  if (!Rc_Controller || !StuntMG) return;
  if (const int damage = SpeedDamage(Rc_Controller->currentSpeed()); damage > 0) StuntMG->Damage_Set(damage);
}

Routine StuntPlayer::Resetcollider(Ref<GameObject> obj) {
  float t = 0;
  while (t < kRearmSeconds) {
    co_await NextFrame{};
    // Unscaled time keeps counting during a pause, when the time scale is 0.
    t += Time::unscaledDeltaTime();
  }
  // The obstacle may have been destroyed during the wait, so the ref is tested again.
  if (obj) obj->SetTag("stuntobj");
}

}  // namespace tf
