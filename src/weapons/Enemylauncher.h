// The missile launcher fixed on a computer combat truck: whenever a sphere
// cast along its barrel's up axis finds the player's truck, it launches an
// enemy missile with one push along that axis, at most once per `firerate`.
// It never runs dry.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace tf {

class CombatLevelManager;
class Transform;

class Enemylauncher final : public Component {
 public:
  int Missiles = 100;
  float speed = 1600;        // N, one push at launch
  Template missileTemplate;  // carries EnemyMissileFunc
  float nextfire = 0;
  float firerate = 4;
  float maxDistance = 80;
  std::uint32_t layerMask = Physics::AllLayers;
  float sphereRadius = 0.8f;
  Transform* barrelEnd = nullptr;  // its up axis is the firing direction

  void Start() override;
  void Update() override;
  void activatedLauncher();

 private:
  CombatLevelManager* Gm() const;
  mutable CombatLevelManager* gm_ = nullptr;
};

}  // namespace tf
