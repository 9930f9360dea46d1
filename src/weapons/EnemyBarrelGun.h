// A barrel gun fixed on a computer combat truck. It has no aim of its own:
// it fires whenever a sphere cast along its barrel finds the player's truck
// (or a mine) in front of it, at most once per `firerate`, for 2 damage to
// the player (15 to a prop). Its ammunition never runs out.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Physics.h"

namespace tf {

class AudioSource;
class PlayerManager;

class EnemyBarrelGun final : public Component {
 public:
  std::uint32_t layerMask = Physics::AllLayers;
  int bullets = 100000;
  float damage = 2;
  Ref<GameObject> fireOrigin;
  Ref<GameObject> Fireflash;
  Ref<AudioSource> gunSound;
  Template gunHitSpark;
  Ref<GameObject> gunFireEffect;
  float shotDuration = 0.02f;
  float nextfire = 0;
  float firerate = 0.3f;
  bool bulletsEnd = false;  // nothing in the game sets it
  float maxDistance = 60;
  float sphereRadius = 0.6f;
  Ref<PlayerManager> plytarget;

  void Start() override;
  void Update() override;
  void autoshoot();
  Routine ShotEffect();

  static constexpr float kPlayerDamage = 2;
  static constexpr float kPropDamage = 15;
};

}  // namespace tf
