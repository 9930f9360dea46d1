// A computer truck in combat levels. Like the race opponent it sets its
// engine from the level's tier, counts laps, reports its finish, breaks
// mines and behaves in water; in addition it carries health with a bar over
// the truck, a target marker shown while the player aims at it, and its
// fixed weapons (a launcher and up to two barrel guns). When its health runs
// out it burns, blows up, leaves the living list and is removed 2 seconds
// later, which raises the level's kill count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "vehicles/EnemyRace_Manager.h"

namespace tf {

class AudioClip;
class AudioSource;
class CarPositioning;
class CombatLevelManager;
class EnemyBarrelGun;
class Enemylauncher;
class Image;
class Material;
class Rigidbody;
class TextMesh;
class Texture;
class VehicleController;

// Which entries of torqueSpeed / _topspeed a combat level uses; -1 keeps the controller's own.
EngineTier CombatEngineTierForLevel(int level);

class EnemyManager final : public Component {
 public:
  int Carnumber = 0;  // distinct per computer truck
  Ref<TextMesh> enemyUIname;
  std::string enemyName;
  Ref<Rigidbody> Rb;  // set by the level set-up
  Ref<CarPositioning> carPos;
  Ref<GameObject> Launcherobj;  // carries Enemylauncher
  Ref<Enemylauncher> launcher;
  Ref<EnemyBarrelGun> barelgun;
  Ref<Image> EnemyHealth;           // the bar: fill = Health / 100
  Ref<Image> enemyimg;              // its colour shows the health band
  Ref<GameObject> enemy_Healthpnl;  // the bar's panel; shown by the level manager
  float Health = 100;
  Ref<GameObject> Enemytargetimage;  // marker shown while the player targets this truck
  Ref<GameObject> barrelGun, barrelGun2;
  Ref<GameObject> Weapons;         // shown when the level switches enemy weapons on
  Ref<GameObject> explosion;       // shown on destruction
  std::vector<float> torqueSpeed;  // N·m, at least 4 tiers
  std::vector<float> _topspeed;    // km/h, at least 2 tiers
  int lap = 1;
  bool Enemydie = false;
  Ref<AudioSource> destroySound;
  std::shared_ptr<const AudioClip> launcherblast;
  CombatLevelManager* gm = nullptr;   // set by the level set-up
  std::shared_ptr<Material> bodyTex;  // the body material
  std::shared_ptr<Texture> enemytex;  // the body's own texture, applied on start
  Ref<VehicleController> Rc_Controller;
  std::vector<GameObject*> enemyposSystem;
  Ref<GameObject> watersplash;
  std::shared_ptr<Material> TireMat;
  float deshealth = 1;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDestroy() override;

  void SetSpeed();
  void ReloadPosSys();
  void Damage(float amount);
  void Destroybody();
  void FreezeEnemypos();
  void enemyhide();
  void launcherdestroysound();
  // Disables the launcher and both barrel guns (their objects stay shown).
  void WeaponsOff();

 private:
  void HidePositionLabel();
  void ReportFinish();
  void BlowUp();

  bool blownUp_ = false;  // the destruction ran; later hits change nothing
};

}  // namespace tf
