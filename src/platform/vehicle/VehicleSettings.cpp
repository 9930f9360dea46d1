/*
 * Builds the shared settings, with their declared defaults, on first call.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace tf {

VehicleSettings& VehicleSettings::Get() {
  static VehicleSettings settings;
  return settings;
}

}  // namespace tf
