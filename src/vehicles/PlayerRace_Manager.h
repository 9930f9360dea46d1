// The player's truck in race levels. Counts laps (only while the lap line is
// armed) and checkpoints from the track's trigger volumes, ends the player's
// race at the last lap, the last checkpoint or the finish line and hands the
// result to the level manager, runs the nitro boost and its pick-ups, keeps
// the nearest reset point for the reset button, slows the truck in water and
// muddies its tyres, breaks up mines and throws sparks on hits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace tf {

class AudioClip;
class CarPositioning;
class Material;
class RaceLevelManager;
class Rigidbody;
class Transform;
class VehicleController;

class PlayerRace_Manager final : public Component {
 public:
  int nos = 0;                           // nitro charges left, 0..3
  bool RaceFinish = false;               // ended by the last lap or the finish line
  std::string playerName;                // stored "playername", read on start
  Ref<CarPositioning> carPos;            // taken from this object on start
  Ref<Rigidbody> Rb;                     // taken from this object on start
  Ref<VehicleController> Rc_Controller;  // taken from this object on start
  RaceLevelManager* gm = nullptr;        // set by the level set-up before start
  std::vector<Transform*> path;          // reset points, built on start
  Transform* PathGroup = nullptr;        // parent of the reset points (the level's Player_ResetSpawnPoint)
  int CurrentWaypoint = 0;               // index into path for UpdateTarget
  float stoppingDistance = 10;
  int checkpoint = 0;
  int lap = 1;
  bool lapcompleted = false;
  bool lapcom = false;    // lap line armed
  Ref<GameObject> nitro;  // nitro flame effect
  Template Metal_effect;  // spark effect spawned at hits
  Ref<GameObject> watersplash;
  std::shared_ptr<const AudioClip> nossound;
  Transform* bestTarget = nullptr;    // nearest reset point, refreshed after each frame
  std::shared_ptr<Material> TireMat;  // tyre material; its "_DecalTex" shows mud

  void Start() override;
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
  // The nitro routine; the level manager starts it when nitro is pressed above 25 km/h.
  Routine CheckNitro();
  void UpdateTarget();
  void Disabletext();

 private:
  void LapVolumes(const GameObject& volume);
  void CountLap();
  void TakeNitroPickup(GameObject& pickup);
  void WriteLapLabel();
  // Last lap, finish line or last checkpoint.
  void HandOverFinish();
};

}  // namespace tf
