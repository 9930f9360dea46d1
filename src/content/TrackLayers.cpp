#include "content/TrackLayers.h"

#include "platform/physics/Physics.h"

namespace tf::track_layers {

void ConfigureTrackLayers() {
  for (int truck = 0; truck < kMaxTrucks; ++truck)
    for (int layer = 0; layer < 32; ++layer)
      Physics::IgnoreLayerCollision(MarkerLayer(truck), layer, layer != TruckLayer(truck));
}

}  // namespace tf::track_layers
