// The one set of driving commands a vehicle applies each physics step. Exactly
// one driver fills it (the player's inputs, a computer driver, the autopilot);
// the vehicle never reads input devices itself.
#pragma once

namespace tf {

struct VehicleControls {
  float throttle = 0;         // 0..1
  float brake = 0;            // 0..1; held at a standstill it drives backwards
  float steer = 0;            // -1 full left .. +1 full right
  float handbrake = 0;        // 0..1, locks the rear wheels
  float nitroMultiplier = 1;  // scales drive force; 1 = no boost
};

}  // namespace tf
