// The splash: on every start it stores the device's memory tier
// ("LowerDvc": 1 up to 2048 MB, 3 up to 3072 MB, 4 above; there is no 2),
// which the level scenes' quality rules read, and opens the menu after it has
// been shown for 0.5 s of game time. Hiding it stops the count and showing it
// again starts it anew, so a splash on a panel that is shown only for a moment
// (the consent screen's loading panel before the question) opens nothing.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class SplashScene : public Component {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static int MemoryTier(int memoryMB);
  static constexpr float kMenuDelaySeconds = 0.5f;

 private:
  void loadscene();
};

}  // namespace tf
