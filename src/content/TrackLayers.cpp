#include "content/TrackLayers.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"

namespace tf::track_layers {

void ConfigureTrackLayers() {
  // Scenes drawn without physics (previews, render tests) have no layers to set.
  if (!Engine::Get().GetSystem<PhysicsSystem>()) return;
  for (int truck = 0; truck < kMaxTrucks; ++truck)
    for (int layer = 0; layer < 32; ++layer)
      Physics::IgnoreLayerCollision(MarkerLayer(truck), layer, layer != TruckLayer(truck));
}

}  // namespace tf::track_layers
