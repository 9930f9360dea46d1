// The player's truck in combat levels. Everything the race truck does (laps,
// checkpoints, finish line, nitro and its pick-ups, reset point, water,
// mines, sparks) plus health with its bar and hit colour, the ammunition,
// missile and shield pick-ups, the choice of the computer truck that the
// guns and guided missiles aim at, and turning the gun towards it. A lap
// race is also won at the lap line once every computer truck is destroyed;
// the level is lost when health reaches 0. The weapons are their own
// components on the truck's weapon objects; this one wires them on start
// and links them to the level manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class AudioClip;
class AudioSource;
class BarrelGun;
class CarPositioning;
class CombatLevelManager;
class GunScript;
class Launcher;
class Material;
class Rigidbody;
class Transform;
class VehicleController;

class PlayerManager final : public Component {
 public:
  int nos = 0;                  // nitro charges left, 0..3
  float playerHealth = 100;     // full health is 100
  float closetEnemyDist = 0;    // distance to closetEnemy, refreshed each frame
  bool guidedMissile = false;   // guided launcher fitted ("Guidedlauncher")
  bool autoFireOn = false;      // automatic fire switched on
  bool AutomaticGun = false;    // "autogun"
  bool ManualGun = false;       // "manualgun"
  bool barrelgun = false;       // "barrelgun"
  bool launcherbool = false;    // "launcher"
  bool carShield = false;       // "shield"
  bool RaceFinish = false;      // the race was handed over as finished
  bool shield = false;          // a shield is up: hits cost nothing
  bool die = false;             // destroyed
  Ref<GameObject> closetEnemy;  // the computer truck targeted
  Template Metal_effect;        // sparks at hits
  Ref<GameObject> fire;         // wreck fire, shown on destruction
  std::string playerName;       // stored "playername", read on start
  Ref<CarPositioning> carPos;
  Ref<GameObject> _ActivatedGun;   // carries GunScript
  Ref<GameObject> Launcher;        // carries Launcher
  Ref<GameObject> barrelGun;       // carries BarrelGun
  Ref<GameObject> carBody;         // the body whose colour shows hits
  Ref<GameObject> nitro;           // nitro flame
  Ref<GameObject> GuidedLauncher;  // the guided launcher's model
  Ref<GunScript> gunscript;
  Ref<tf::Launcher> launcher;
  Ref<BarrelGun> _barrelGun;
  Ref<Rigidbody> Rb;
  Ref<VehicleController> Rc_Controller;
  Ref<GameObject> carSheild;           // the shield bubble (carries Sheild)
  CombatLevelManager* gm = nullptr;    // set by the level set-up
  std::vector<glm::vec4> damagecolor;  // 0 normal body colour, 1 hit colour
  std::vector<Transform*> path;        // reset points
  Transform* PathGroup = nullptr;
  int CurrentWaypoint = 0;
  float stoppingDistance = 10;
  int checkpoint = 0;
  int lap = 1;
  bool lapcompleted = false;
  bool lapcom = false;             // lap line armed
  Ref<AudioSource> carblastSound;  // nitro sound and the destruction blast
  std::shared_ptr<const AudioClip> nosSound;
  std::shared_ptr<const AudioClip> blastSound;
  Transform* bestTarget = nullptr;  // nearest reset point
  Ref<GameObject> watersplash;
  std::shared_ptr<Material> TireMat;
  float deshealth = 1;  // playerHealth / 100 after the last hit

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void nitroactive();
  void GetPathPoints();
  void GetClosestEnemy();
  void CarResetBtn_Click();
  void checkPointUpdate();
  void ReloadPosSys();
  Routine CheckNitro();
  void UpdateTarget();
  void Disabletext();
  void FindClosetEnemy();
  void boj();
  void checkgunPos();
  void Damage(float amount);
  void changeMat();
  // Shows the shield bubble and its gauge (pick-up and shield button).
  void RaiseShield();

 private:
  void TakeAmmunition(GameObject& pickup);
  void TakeMissiles(GameObject& pickup);
  void TakeNitro(GameObject& pickup);
  void HideForAWhile(GameObject& pickup);
  void CountLapOrReloadMarkers();
  void CountLap();
  void WriteLapLabel();
  // Starts the finish routine; a second hand-over in the same level is dropped.
  void HandOverFinish(bool freezeOpponents);
  void SetBodyColour(int entry);
  void BeDestroyed();
  void EndBoost();
  void AimGunAhead();

  bool finishHandedOver_ = false;
};

}  // namespace tf
