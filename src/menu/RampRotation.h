// Turns the garage's display turntable about its own vertical axis while
// enabled: a fixed step per frame, so the showcase turns at the frame rate.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class RampRotation final : public Component {
 public:
  static constexpr float kDegreesPerFrame = 0.06f;
  void Update() override;
};

}  // namespace tf
