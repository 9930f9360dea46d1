// The player's missile launcher and guided-missile launcher, one component
// for both: keeps the two stored missile counts ("missiles",
// "Guidedmissiles"), fires a missile body from the matching spawn point when
// the level manager's buttons are pressed (one cooldown for both kinds), and
// drives the launcher's crosshair. A guided launch needs a target nearer than
// 50 m, otherwise "Enemy Not In Missile Range" shows for a second.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace tf {

class AudioSource;
class CombatLevelManager;
class PlayerManager;
class Rigidbody;
class Transform;

class Launcher final : public Component {
 public:
  int Missiles = 0;       // from "missiles" at the level start
  int GuidedMissile = 0;  // from "Guidedmissiles"
  bool MissilesEmpty = false;
  bool GuidedMissilesEmpty = false;
  Ref<AudioSource> missilesound;
  PlayerManager* plyManager = nullptr;  // set by the truck on start
  Ref<GameObject> LauncherAim;
  Template missileTemplate;  // carries MissileFunc
  Ref<Rigidbody> missile_instance;
  Ref<GameObject> fireOrigin;
  float sphereRadius = 0.8f, range = 150;
  std::uint32_t layerMask = Physics::AllLayers;
  Ref<GameObject> MissileSpawnpoint;
  Ref<GameObject> GuidedMissileSpawnpoint;
  float nextfire = 0;
  float firerate = 1.5f;  // s between launches, both kinds

  void missilelaunch();
  void GuidedMissieLaunch();
  void CheckAim();
  void HideAlertMsg();

  static constexpr float kGuidedReach = 50;  // m

 private:
  // Creates a missile at `spawn`, plays the launch sound and starts the cooldown.
  void Launch(const GameObject* spawn);
  void ShowOutOfRange();
  CombatLevelManager* Gm() const;
  mutable CombatLevelManager* gm_ = nullptr;
};

}  // namespace tf
