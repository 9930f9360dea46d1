// A dummy target that removes itself 6 seconds after it is told to
// (DestroyDummy), for scene bindings.
#pragma once

#include "platform/core/Component.h"

namespace tf {

class EnemyDummyManager final : public Component {
 public:
  bool Die = false;

  void DestroyDummy();
  void DestroyObject();
};

}  // namespace tf
