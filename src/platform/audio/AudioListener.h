// Marks the object that hears 3D sounds, usually the camera. Spatial
// AudioSources fade with their distance to the most recently enabled
// listener; without one they play at full volume.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class AudioListener final : public Component {
 public:
  // The listener in charge, or null.
  static AudioListener* main();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tf
