// What the combat trucks and their weapons need from the level manager
// (GManger), on top of what the race trucks need. GManger implements it and
// hands itself to each combat truck as `gm`; weapons and missiles find it in
// the scene. combatLinks() hands over the HUD widgets they write, under the
// level manager's own field names. Tests drive trucks and weapons with a
// small fake.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "vehicles/RaceLevelManager.h"

namespace tf {

class Image;
class Slider;

// Pointers into the level manager; any may be null when the scene has none.
struct CombatLinks {
  Image* playerhealth = nullptr;           // the player's health bar
  Slider* carshield = nullptr;             // the shield gauge
  Button* autogun = nullptr;               // its image shows auto fire off (red) or on (white)
  Button* guidedMissile_Button = nullptr;  // its image turns red when the guided missiles run out
  Text* manualgunbullets = nullptr;
  Text* enemykilled = nullptr;            // "Kill =" + count
  Image* Aimui = nullptr;                 // the automatic gun's lock-on gauge
  Text* Aimuitxt = nullptr;               // "enemy locked"
  std::shared_ptr<Texture> EnemyBodyTex;  // the burnt look of a destroyed computer truck
};

class CombatLevelManager : public RaceLevelManager {
 public:
  virtual CombatLinks combatLinks() = 0;
  // The computer trucks still alive, in spawn order.
  virtual const std::vector<Ref<GameObject>>& livingEnemies() const = 0;
  // Takes a destroyed truck off the living list.
  virtual void RemoveEnemy(GameObject* truck) = 0;
  // Adds one to the level's kill count and returns the new count.
  virtual int CountKill() = 0;

  // Switches every computer truck off and freezes it where it stands.
  virtual void FreezeEnemyPosEnemyMode() = 0;
  // The player's truck was destroyed: the failure screen follows.
  virtual void missionLose() = 0;
  // Shows the truck-destroyed notice for 2 seconds.
  virtual void Enemydestroy() = 0;
  // HUD counters, refreshed by the weapons after each shot or pick-up.
  virtual void autobulletsUpdate() = 0;
  virtual void ManualBulletsUpdate() = 0;
  virtual void BarrelBulletsUpdate() = 0;
  virtual void Missilestatus() = 0;
  // The missile blast sound, now and again 0.5 seconds later.
  virtual void PlayMissileSound() = 0;
  // Survival: brings computer truck `car` (opponent index) back one second later.
  virtual void SetdestroycarNumber(int car) = 0;
};

}  // namespace tf
