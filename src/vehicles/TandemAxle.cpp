/*
 * Looks up the truck's wheels once in Start, then in LateUpdate copies pose one way, from the rear
 * wheels' visuals to the tandem ones.
 */
#include "vehicles/TandemAxle.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {

void TandemAxle::Start() { rear_ = GetComponent<VehicleWheels>(); }

void TandemAxle::LateUpdate() {
  if (!rear_) return;
  for (const Wheel& tandem : wheels) {
    if (!tandem.visual) continue;
    for (int i = 0; i < rear_->wheelCount(); ++i) {
      const WheelLayout& layout = rear_->layout(i);
      if (layout.front || layout.left != tandem.left || !layout.visual) continue;
      Transform& follow = layout.visual->transform();
      Transform& t = tandem.visual->transform();
      // Only the height is taken; x and z stay as placed, which keeps the axle's own spacing.
      t.SetLocalPosition({t.localPosition().x, follow.localPosition().y, t.localPosition().z});
      t.SetLocalRotation(follow.localRotation());
    }
  }
}

}  // namespace tf
