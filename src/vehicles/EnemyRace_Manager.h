// A computer truck in race levels. Sets its engine strength from the level
// number's tier, counts its laps at the lap line (no arming needed), reports
// its finish to the level manager and freezes 2 seconds later, breaks up
// mines and behaves in water like the player's truck. The computer driver
// (AIDriver) on the same object does the steering.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace tf {

class CarPositioning;
class Material;
class RaceLevelManager;
class Rigidbody;
class TextMesh;
class VehicleController;

// Which entries of torqueSpeed / topspeed a level uses; -1 keeps the controller's own value.
struct EngineTier {
  int torque = -1;
  int speed = -1;
};
EngineTier EngineTierForLevel(int level);
// Sets the controller's torque and top speed from the tier's entries of the
// two arrays; an entry the truck lacks (a design error of the vehicle) logs
// one line naming `owner` and uses the last entry.
void ApplyEngineTier(VehicleController& controller, EngineTier tier, const std::vector<float>& torques,
                     const std::vector<float>& speeds, const std::string& owner);

class EnemyRace_Manager final : public Component {
 public:
  Ref<TextMesh> enemyUIname;       // floating name label (shown by the level manager)
  std::string enemyName;           // driver name in the results
  Ref<Rigidbody> Rb;               // set by the level set-up
  Ref<CarPositioning> carPos;      // taken from this object on start
  std::vector<float> torqueSpeed;  // N·m, at least 4 tiers
  std::vector<float> topspeed;     // km/h, at least 2 tiers
  int lap = 1;
  RaceLevelManager* gm = nullptr;        // set by the level set-up
  Ref<VehicleController> Rc_Controller;  // set by the level set-up
  Ref<GameObject> watersplash;
  std::vector<GameObject*> enemyposSystem;  // this truck's position markers, set by the level set-up
  std::shared_ptr<Material> TireMat;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void SetSpeed();
  void ReloadPosSys();
  void FreezeEnemypos();

 private:
  void HidePositionLabel();
  void ReportFinish();
};

}  // namespace tf
