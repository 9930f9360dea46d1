// The weapons of the combat line-up, built onto a truck's empty mounts: the
// player's gun (a turret with a turning barrel), rotary barrel gun, missile
// pods, guided launcher and shield bubble, and the computer trucks' two
// fixed barrel guns and roof launcher, each with its muzzle flash, fire
// effect, crosshair, sound and hit effect; the missiles, explosions, wreck
// fire and target marker. All meshes, textures and effects are generated.
#pragma once

#include <memory>

#include "platform/core/GameObject.h"

namespace tf {

class EnemyManager;
class Material;
class PlayerManager;
struct VehicleTuning;

// Fits the player's weapons, shield and wreck effects and fills `player`'s fields.
void ArmPlayerCombatTruck(GameObject& truck, const VehicleTuning& t, PlayerManager& player);
// Fits a computer truck's weapons, marker and blast and fills `enemy`'s fields.
void ArmEnemyCombatTruck(GameObject& truck, const VehicleTuning& t, EnemyManager& enemy);

}  // namespace tf
