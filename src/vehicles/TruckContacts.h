// What every race truck does in water and on mines, shared by the player's
// and the computer trucks' controllers: water drags the body and, above
// 15 km/h, throws a splash and muddies the tyres; a mine driven over breaks
// up with a blast and is removed by the level manager's routine, started on
// the truck's own component.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace tf {

class Collider;
class Component;
class DamageLevelManager;
class GameObject;
class Material;
class Rigidbody;
class Texture;
class Transform;
struct Collision;

// One physics step inside a "Water" volume. At exactly 15 km/h the splash keeps its state.
void StayInWater(Rigidbody* body, float speedKmh, Material* tyres, const std::shared_ptr<Texture>& mud,
                 GameObject* splash);
void LeaveWater(Rigidbody* body, GameObject* splash);
// Breaks up the mine that `mine` belongs to and starts its removal on `truck`.
void BreakMine(Collider& mine, Component& truck, DamageLevelManager* gm);

// The player trucks' reset points: every transform under `group` but the group itself.
std::vector<Transform*> ResetPointsUnder(Transform* group);
// The nearest of `points` to `here` (ties keep the earlier point); `best` is left alone without points.
void NearestResetPoint(const std::vector<Transform*>& points, const glm::vec3& here, Transform*& best);
// Puts the truck upright 3 m above the reset point, facing along it.
void ResetOnto(Transform& truck, const Transform& point);
// Sparks from `effect` at the first contact of a hit on a computer truck or a fence, for half a second.
void SparksOnHit(const Template& effect, const Collision& collision);

}  // namespace tf
