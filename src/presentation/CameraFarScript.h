// Shortens the view distance of the camera on its object on small devices
// (1024 MB of memory or less), where drawing far scenery costs too much.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class CameraFarScript final : public Component {
 public:
  float SetMaxFar = 200.0f;  // m
  float SetMinFar = 80.0f;   // m, small devices

  void Start() override;
};

}  // namespace tf
