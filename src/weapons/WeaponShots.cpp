/*
 * Finds what a shot meets and shows the result. CastAlong asks the physics for the world along a
 * thin ray, then lets TargetAhead look for a nearer truck among the registered boxes, each grown
 * by the sphere's radius. The other helpers take the resulting hit, or work on the crosshair and
 * missile objects.
 */
#include "weapons/WeaponShots.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/ShotTarget.h"

namespace tf {

namespace {

// Where a ray enters `box` grown by `radius` on every side, as a distance along the unit `dir`.
bool EntersGrownBox(const BoxCollider& box, const glm::vec3& origin, const glm::vec3& dir, float radius, float reach,
                    float& distance) {
  // Slab test in the box's own axes: each axis gives the stretch of ray between two opposite
  // faces, and the ray is inside where all three overlap. A box 2 long with radius 0.5 has half
  // 1.5; from 10 in front of its centre the ray enters at 8.5 and leaves at 11.5. An origin
  // already inside keeps enter at 0.
  const Transform& at = box.transform();
  const glm::vec3 o = at.InverseTransformPoint(origin) - box.center();
  const glm::vec3 d = at.InverseTransformDirection(dir);
  const glm::vec3 half = box.size() * 0.5f + glm::vec3(radius);
  float enter = 0, leave = reach;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing by d would blow up; it either
    // misses for good or leaves the stretch unchanged.
    if (std::abs(d[axis]) < 1e-6f) {
      if (std::abs(o[axis]) > half[axis]) return false;
      continue;
    }
    float t0 = (-half[axis] - o[axis]) / d[axis], t1 = (half[axis] - o[axis]) / d[axis];
    // Against the axis the far face comes out first: o = 10, d = -1 gives 11.5 and 8.5.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  distance = enter;
  return true;
}

}  // namespace

bool TargetAhead(const glm::vec3& origin, const glm::vec3& axis, float radius, float reach, std::uint32_t mask,
                 const Rigidbody* shooter, const char* tag, RaycastHit& hit) {
  const glm::vec3 dir = glm::normalize(axis);
  float nearest = reach;
  bool found = false;
  for (ShotTarget* target : ShotTarget::all()) {
    BoxCollider* box = target->box();
    if (!box || box->attachedRigidbody() == shooter || !(mask & (1u << target->gameObject().layer()))) continue;
    if (tag && !target->CompareTag(tag)) continue;
    float distance = 0;
    // The best distance so far serves as the reach, so farther boxes drop out early. The strict
    // comparison keeps the first of two equally near trucks.
    if (!EntersGrownBox(*box, origin, dir, radius, nearest, distance) || distance >= nearest) continue;
    nearest = distance;
    found = true;
    hit.collider = box;
    hit.rigidbody = box->attachedRigidbody();
    hit.distance = distance;
    hit.point = origin + dir * distance;
    // Not the face's normal but the way back to the muzzle, so an impact effect on a truck faces
    // the shooter.
    hit.normal = -dir;
    hit.transform = &target->transform();
  }
  return found;
}

bool CastAlong(const glm::vec3& origin, const glm::vec3& axis, float radius, float reach, std::uint32_t mask,
               const Rigidbody* shooter, RaycastHit& hit) {
  const glm::vec3 dir = glm::normalize(axis);
  const bool world = Physics::Raycast(origin, dir, hit, reach, mask, false, shooter);
  RaycastHit truck;
  // The world hit limits the sweep: with a fence at 30 a truck at 45 stays hidden behind it, while
  // one at 20 replaces the fence as the hit.
  if (TargetAhead(origin, dir, radius, world ? hit.distance : reach, mask, shooter, nullptr, truck)) {
    hit = truck;
    return true;
  }
  return world;
}

GameObject* HitObject(const RaycastHit& hit) { return hit.collider ? &hit.collider->gameObject() : nullptr; }

bool HitTagged(const RaycastHit& hit, const char* a, const char* b) {
  GameObject* object = HitObject(hit);
  return object && (object->CompareTag(a) || object->CompareTag(b));
}

void SpawnAtHit(const Template& effect, const RaycastHit& hit, float seconds) {
  if (!effect) return;
  // Normalizing a zero vector would give NaN, so such a hit gets an upward normal.
  const glm::vec3 normal = glm::length(hit.normal) > 0 ? glm::normalize(hit.normal) : glm::vec3(0, 1, 0);
  // The quaternion built from two vectors turns +Z onto the normal.
  Destroy(Instantiate(effect, hit.point, glm::quat(glm::vec3(0, 0, 1), normal)), seconds);
}

void SetAim(GameObject* aim, float scale, const glm::vec4& colour) {
  if (!aim) return;
  aim->transform().SetLocalScale(glm::vec3(scale));
  if (auto* renderer = aim->GetComponent<MeshRenderer>())
    if (auto material = renderer->sharedMaterial()) material->SetColor(colour);
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Explode(GameObject& missile, const Template& explosion) {
  const Transform& at = missile.transform();
  if (explosion) Destroy(Instantiate(explosion, at.position(), at.rotation()), 2.0f);
  Destroy(&missile);
}

// Callers pass the result as the shooter, which both the ray and the truck sweep skip.
const Rigidbody* ShooterBody(const GameObject& weapon) {
  const Transform* at = &weapon.transform();
  while (at->parent()) at = at->parent();
  return at->gameObject().GetComponent<Rigidbody>();
}

}  // namespace tf
