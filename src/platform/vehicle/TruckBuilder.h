// Builds a complete truck from a tuning: the body with its Rigidbody and
// collision box, a VehicleController, VehicleWheels with four wheels and
// their visual objects ("WheelFL", "WheelFR", "WheelRL", "WheelRR"). Vehicle
// templates call it and then add their driver, looks and game components.
#pragma once

#include <string>

#include "platform/vehicle/VehicleTuning.h"

namespace tf {

class GameObject;

GameObject* BuildTruck(const VehicleTuning& tuning, const std::string& name = "Truck");

}  // namespace tf
