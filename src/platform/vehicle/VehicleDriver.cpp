/*
 * Each driver remembers the one it displaced, and a disabled driver gives the truck back only
 * while it still holds it, so an already displaced one interrupts nobody.
 */
#include "platform/vehicle/VehicleDriver.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace tf {

void VehicleDriver::OnEnable() {
  auto* vehicle = GetComponent<VehicleController>();
  if (!vehicle || vehicle->driver() == this) return;
  replaced_ = vehicle->driver();
  vehicle->SetDriver(this);
}

void VehicleDriver::OnDisable() {
  auto* vehicle = GetComponent<VehicleController>();
  if (vehicle && vehicle->driver() == this) vehicle->SetDriver(replaced_.get());
  replaced_ = nullptr;
}

}  // namespace tf
