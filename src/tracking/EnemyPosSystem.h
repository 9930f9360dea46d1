// One computer truck's position markers in a level record. At spawn the
// truck gets its own list holding these objects (see CarPositioning).
#pragma once

#include <vector>

namespace tf {

class GameObject;

struct EnemyPosSystem {
  std::vector<GameObject*> enemypossytem;
};

}  // namespace tf
