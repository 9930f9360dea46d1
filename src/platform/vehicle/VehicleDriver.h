// Base of everything that drives a truck: the player's inputs, a computer
// driver, the autopilot, a replay. The truck's VehicleController asks its one
// driver for commands at the start of each physics step. The driver enabled
// most recently on a truck takes it over; disabling it hands the truck back
// to the driver it replaced (that is how the autopilot comes and goes).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/vehicle/VehicleControls.h"

namespace tf {

class VehicleController;

class VehicleDriver : public Component {
 public:
  // The commands for this step.
  virtual VehicleControls Drive(VehicleController& vehicle) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<VehicleDriver> replaced_;
};

}  // namespace tf
