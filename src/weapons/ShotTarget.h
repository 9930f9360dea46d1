// Marks a combat truck as something the guns aim at. The weapons' hit test
// sweeps a sphere along the muzzle against the boxes of these trucks and
// casts a plain ray for the world (ground, fences, props), which is what a
// sphere cast against the whole level would find for a truck-sized target,
// at the cost of a ray: a long sphere cast through the terrain costs two
// orders of magnitude more.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace tf {

class BoxCollider;

class ShotTarget final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  BoxCollider* box() const;
  // Every enabled target on an active object.
  static const std::vector<ShotTarget*>& all();
};

}  // namespace tf
