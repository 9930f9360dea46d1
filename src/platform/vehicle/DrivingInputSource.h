// A source of the player's driving commands besides keyboard and gamepad
// (which PlayerDriver reads from the input module): the on-screen controls,
// a replay, a script. Several sources drive at once; PlayerDriver merges them.
// DrivingInputValues is a source whose values are simply set by code.
#pragma once

#include "platform/vehicle/VehicleControls.h"

namespace tf {

class DrivingInputSource {
 public:
  virtual ~DrivingInputSource() = default;
  // The commands this source asks for right now.
  virtual VehicleControls Read() const = 0;
};

class DrivingInputValues : public DrivingInputSource {
 public:
  VehicleControls values;
  VehicleControls Read() const override { return values; }
};

}  // namespace tf
