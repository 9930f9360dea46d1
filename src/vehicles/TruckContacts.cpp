/*
 * Applies contact effects to a truck through free functions that keep no state: the caller hands
 * in the body, tyre material and splash object and holds whatever must last between calls.
 * StayInWater changes drag that only LeaveWater puts back here, so an exit has to follow the last
 * stay. For a reset, ResetPointsUnder gives a list that NearestResetPoint can search, and the
 * point it picks suits ResetOnto.
 */
#include "vehicles/TruckContacts.h"

#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticlePresets.h"
#include "vehicles/Damageable.h"
#include "vehicles/EngineSound.h"

namespace tf {
namespace {

constexpr float kSplashSpeed = 15;  // km/h
constexpr float kSparkSeconds = 0.5f;

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A one-off fireball and bang where the mine was; gone once it has burnt out.
void Blast(const GameObject& mine) {
  GameObject* blast = GameObject::Create("MineBlast");
  blast->transform().SetPosition(mine.transform().position());
  blast->transform().SetRotation(Transform::EulerToQuat({-90, 0, 0}));  // emit upwards
  blast->AddComponent<ParticleSystem>(ParticlePresets::Explosion());
  auto* bang = blast->AddComponent<AudioSource>();
  bang->SetSpatial(true);
  bang->SetClip(SoundBank::Get("explosion"));
  bang->SetMute(TruckSoundsMuted());
  bang->Play();
  Destroy(blast, 3.0f);
}

}  // namespace

void StayInWater(Rigidbody* body, float speedKmh, Material* tyres, const std::shared_ptr<Texture>& mud,
                 GameObject* splash) {
  if (body) {
    body->SetDrag(0.7f);
    body->SetAngularDrag(0.05f);
  }
  if (speedKmh > kSplashSpeed) {
    if (tyres) tyres->SetTexture("_DecalTex", mud);
    SetActive(splash, true);
  } else if (speedKmh < kSplashSpeed) {
    SetActive(splash, false);
  }
}

// The dry values are fixed numbers, not ones saved on entry, so a body must start with 0.01 and
// 0.5 to come out unchanged. Mud stays on the tyres.
void LeaveWater(Rigidbody* body, GameObject* splash) {
  SetActive(splash, false);
  if (body) {
    body->SetDrag(0.01f);
    body->SetAngularDrag(0.5f);
  }
}

void BreakMine(Collider& mine, Component& truck, DamageLevelManager* gm) {
  auto* damageable = mine.gameObject().GetComponentInParent<Damageable>();
  GameObject& object = damageable ? damageable->gameObject() : mine.gameObject();
  if (damageable) damageable->BreakUp();
  // The blast copies the object's position, so it comes before the removal routine starts.
  Blast(object);
  if (gm) truck.StartCoroutine(gm->destroybarrel(&object));
}

std::vector<Transform*> ResetPointsUnder(Transform* group) {
  if (!group) return {};
  std::vector<Transform*> all = group->GetHierarchy();
  // The group comes first in its hierarchy, so skipping one entry leaves just the points.
  return {all.begin() + 1, all.end()};
}

void NearestResetPoint(const std::vector<Transform*>& points, const glm::vec3& here, Transform*& best) {
  float nearest = std::numeric_limits<float>::infinity();
  for (Transform* point : points) {
    const glm::vec3 d = point->position() - here;
    // Squared distance ranks the same without a root: offset (3, 0, 4) gives 25 and beats (0, 0,
    // 6) with 36.
    const float squared = glm::dot(d, d);
    if (squared < nearest) {
      nearest = squared;
      best = point;
    }
  }
}

void ResetOnto(Transform& truck, const Transform& point) {
  // Only the yaw is kept, so a tilted point cannot tip the truck.
  truck.SetRotation(Transform::EulerToQuat({0, point.eulerAngles().y, 0}));
  truck.SetPosition(point.position() + glm::vec3(0, 3, 0));
}

void SparksOnHit(const Template& effect, const Collision& collision) {
  if (!effect || !collision.gameObject || collision.contacts.empty()) return;
  if (!collision.gameObject->CompareTag("Enemy") && !collision.gameObject->CompareTag("Fence")) return;
  const ContactPoint& contact = collision.contacts.front();
  // The shortest turn from +Y to the normal: a wall's normal of (1, 0, 0) tips the effect by 90
  // degrees.
  const glm::quat upAlongNormal(glm::vec3(0, 1, 0), glm::normalize(contact.normal));
  Destroy(Instantiate(effect, contact.point, upAlongNormal), kSparkSeconds);
}

}  // namespace tf
