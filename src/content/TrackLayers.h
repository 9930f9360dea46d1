// Collision layers of the track builder. Every truck drives on its own layer
// and meets only its own "PositionSystem" markers, which sit on the matching
// marker layer; ConfigureTrackLayers tells the physics so.
#pragma once

namespace tf::track_layers {

constexpr int kMaxTrucks = 8;  // the player and up to seven computer trucks
constexpr int kPlayerTruck = 8;
constexpr int kPlayerMarkers = 20;

// Truck 0 is the player; opponent i is truck i + 1.
constexpr int TruckLayer(int truck) { return kPlayerTruck + truck; }
constexpr int MarkerLayer(int truck) { return kPlayerMarkers + truck; }

// Marker layer t ignores every layer but truck layer t. Safe to call again;
// does nothing while no PhysicsSystem runs.
void ConfigureTrackLayers();

}  // namespace tf::track_layers
