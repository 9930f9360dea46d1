/*
 * Switches off the missile contacts that must not happen, by pairs of layers.
 */
#include "weapons/WeaponLayers.h"

#include "content/TrackLayers.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace tf::weapon_layers {

void ConfigureWeaponLayers() {
  if (!Engine::Get().GetSystem<PhysicsSystem>()) return;
  // Truck 0 is the player's; the loop from 1 covers the enemies' trucks.
  Physics::IgnoreLayerCollision(kPlayerMissiles, track_layers::TruckLayer(0));
  for (int truck = 1; truck < track_layers::kMaxTrucks; ++truck)
    Physics::IgnoreLayerCollision(kEnemyMissiles, track_layers::TruckLayer(truck));
  // These three pairs let missiles pass through one another, whichever side fired them.
  Physics::IgnoreLayerCollision(kPlayerMissiles, kEnemyMissiles);
  Physics::IgnoreLayerCollision(kPlayerMissiles, kPlayerMissiles);
  Physics::IgnoreLayerCollision(kEnemyMissiles, kEnemyMissiles);
}

}  // namespace tf::weapon_layers
