// Turns a wreck into a timed explosion: when the component becomes enabled
// it plays the blast sound, shows the explosion and removes its object 8
// seconds of game time later.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tf {

class BodyDestroy final : public Component {
 public:
  Ref<AudioSource> destroySound;
  Ref<GameObject> explosion;

  void OnEnable() override;
  void Destroybody();
};

}  // namespace tf
