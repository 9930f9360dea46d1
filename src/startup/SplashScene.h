// The splash: on every start it stores the device's memory tier
// ("LowerDvc": 1 up to 2048 MB, 3 up to 3072 MB, 4 above; there is no 2),
// which the level scenes' quality rules read, and opens the menu 0.5 s of
// game time later.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class SplashScene : public Component {
 public:
  void Start() override;

  static int MemoryTier(int memoryMB);
  static constexpr float kMenuDelaySeconds = 0.5f;

 private:
  void loadscene();
};

}  // namespace tf
