// Surface properties of a collider, shared between colliders through a
// shared_ptr. The name tells game code which surface a wheel or a bullet
// touches ("road", "dirt", "grass", "snow", "sand", "mud", "ice").
// Two touching materials combine by averaging, friction and bounciness alike.
#pragma once

#include <string>

namespace tf {

struct PhysicsMaterial {
  // Bullet has one friction coefficient per contact; it takes dynamicFriction.
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  // 0 keeps no energy in an impact, 1 keeps all of it.
  float bounciness = 0.0f;
  std::string name;
};

}  // namespace tf
