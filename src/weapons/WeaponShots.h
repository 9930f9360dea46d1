// What every gun and launcher of both sides does the same way: the sphere
// cast along a muzzle's axis (first hit, the shooter's own body skipped), the
// object that carries the hit collider, an impact effect at the hit point
// facing along the hit normal, and the crosshair's size and colour.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace tf {

class Rigidbody;

namespace aim_colours {
inline constexpr glm::vec4 kOnTarget{1.0f, 0.15f, 0.1f, 0.9f};
inline constexpr glm::vec4 kOnGround{0.2f, 1.0f, 0.3f, 0.9f};
}  // namespace aim_colours

// The first hit of a sphere of `radius` swept from `origin` along `axis` (a
// world direction): the trucks (ShotTarget) as swept boxes, the rest of the
// world by a ray along the centre line.
bool CastAlong(const glm::vec3& origin, const glm::vec3& axis, float radius, float reach, std::uint32_t mask,
               const Rigidbody* shooter, RaycastHit& hit);
// The object that carries the hit collider.
GameObject* HitObject(const RaycastHit& hit);
bool HitTagged(const RaycastHit& hit, const char* a, const char* b);
// The nearest truck (ShotTarget) tagged `tag` (any when null) that the
// swept sphere meets within `reach`, ignoring the world in between: a cheap
// test of whether a full cast could hit one at all.
bool TargetAhead(const glm::vec3& origin, const glm::vec3& axis, float radius, float reach, std::uint32_t mask,
                 const Rigidbody* shooter, const char* tag, RaycastHit& hit);
// An instance of `effect` at the hit, removed after `seconds`.
void SpawnAtHit(const Template& effect, const RaycastHit& hit, float seconds);
// The crosshair at `scale` on all axes, tinted `colour`.
void SetAim(GameObject* aim, float scale, const glm::vec4& colour);
void SetShown(GameObject* object, bool shown);
// Removes a missile and leaves `explosion` at its pose for 2 seconds.
void Explode(GameObject& missile, const Template& explosion);
// The body of the truck a weapon object sits on (its root's), or null.
const Rigidbody* ShooterBody(const GameObject& weapon);

}  // namespace tf
