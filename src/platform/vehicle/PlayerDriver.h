// The player's driver: merges the keyboard and gamepad (read through the input
// module), the on-screen MobileControls and any extra sources into one set of
// commands. Pedals take the strongest source; steering comes from the keys or
// stick when they steer, then from extra sources, and only then from the touch
// controls and tilt, so a gamepad is never overridden by the accelerometer.
// The merged steering goes through the SteeringAssist.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/vehicle/DrivingInputSource.h"
#include "platform/vehicle/SteeringAssist.h"
#include "platform/vehicle/VehicleDriver.h"

namespace tf {

class MobileControls;

class PlayerDriver : public VehicleDriver {
 public:
  bool readKeyboardAndGamepad = true;
  SteeringAssist steering;

  // The on-screen controls; found in the scene on the first step when unset.
  void SetMobileControls(MobileControls* controls);
  // Extra sources stay owned by the caller and must outlive this driver.
  void AddSource(const DrivingInputSource* source) { sources_.push_back(source); }
  void RemoveSource(const DrivingInputSource* source);

  VehicleControls Drive(VehicleController& vehicle) override;

 private:
  Ref<MobileControls> mobile_;
  bool searchedMobile_ = false;
  std::vector<const DrivingInputSource*> sources_;
};

}  // namespace tf
