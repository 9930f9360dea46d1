// Collision layers of the missiles. A missile leaves its own side's trucks
// alone (it starts inside or beside them), and the instant-hit guns see
// neither kind of missile.
#pragma once

#include <cstdint>

namespace tf::weapon_layers {

constexpr int kPlayerMissiles = 16;
constexpr int kEnemyMissiles = 17;
// What gun casts hit: everything but the missiles.
constexpr std::uint32_t kShotMask = ~((1u << kPlayerMissiles) | (1u << kEnemyMissiles));

// Tells the physics so. Safe to call again; does nothing while no PhysicsSystem runs.
void ConfigureWeaponLayers();

}  // namespace tf::weapon_layers
