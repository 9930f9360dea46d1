// What every race truck does in water and on mines, shared by the player's
// and the computer trucks' controllers: water drags the body and, above
// 15 km/h, throws a splash and muddies the tyres; a mine driven over breaks
// up with a blast and is removed by the level manager's routine, started on
// the truck's own component.
#pragma once

#include <memory>

namespace tf {

class Collider;
class Component;
class DamageLevelManager;
class GameObject;
class Material;
class Rigidbody;
class Texture;

// One physics step inside a "Water" volume. At exactly 15 km/h the splash keeps its state.
void StayInWater(Rigidbody* body, float speedKmh, Material* tyres, const std::shared_ptr<Texture>& mud,
                 GameObject* splash);
void LeaveWater(Rigidbody* body, GameObject* splash);
// Breaks up the mine that `mine` belongs to and starts its removal on `truck`.
void BreakMine(Collider& mine, Component& truck, DamageLevelManager* gm);

}  // namespace tf
