/*
 * Works the player's weapon controls from Update while the AI driver is active and the truck is
 * racing. Each frame it tests the muzzles of the fitted guns with OnTarget, turns the answers into
 * button presses and releases, and then considers a missile. gunHeld_ and barrelHeld_ remember
 * which buttons it has pressed. As soon as the driver, the race or the truck drops out, LetGo
 * releases them.
 */
#include "weapons/AutopilotGunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicles/PlayerManager.h"
#include "weapons/BarrelGun.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

// A plain missile flies straight: beyond this the road bends away under it.
constexpr float kMissileReach = 25;

// A computer truck in front of `muzzle` within `reach`.
bool OnTarget(const Ref<GameObject>& muzzle, float radius, float reach, std::uint32_t mask, const GameObject& shooter) {
  if (!muzzle) return false;
  const Transform& at = muzzle->transform();
  const Rigidbody* body = ShooterBody(shooter);
  RaycastHit hit;
  // CastAlong refills hit, so the closing tag test judges what that cast met and not TargetAhead's
  // result; both have to point at an enemy.
  return TargetAhead(at.position(), at.forward(), radius, reach, mask, body, "Enemy", hit) &&
         CastAlong(at.position(), at.forward(), radius, reach, mask, body, hit) && HitTagged(hit, "Enemy", "Enemy");
}

}  // namespace

bool AutopilotGunner::Driving() const {
  const auto* driver = GetComponent<AIDriver>();
  return driver && driver->isActiveAndEnabled();
}

void AutopilotGunner::Update() {
  auto* truck = GetComponent<PlayerManager>();
  if (!truck) return;
  const bool racing = truck->Rc_Controller && truck->Rc_Controller->canControl;
  if (!Driving() || !racing || truck->die || truck->RaceFinish) {
    LetGo(*truck);
    return;
  }
  if (GunScript* gun = truck->gunscript.get()) {
    // GunScript clears autoFireOn with its last automatic bullet and sets autobulletsEnd, so this
    // test keeps auto fire from being switched on again.
    if (truck->AutomaticGun && !gun->autobulletsEnd) truck->autoFireOn = true;
    HoldGun(*truck,
            truck->ManualGun && OnTarget(gun->fireOrigin, gun->sphereRadius, gun->range, gun->layerMask, gameObject()));
  }
  if (BarrelGun* barrel = truck->_barrelGun.get())
    HoldBarrelGun(*truck, truck->barrelgun && OnTarget(barrel->fireOrigin, barrel->sphereRadius, barrel->range,
                                                       barrel->layerMask, gameObject()));
  Launch(*truck);
}

void AutopilotGunner::HoldGun(PlayerManager& truck, bool onTarget) {
  // Acts only on a change: manualShotstop queues a delayed hide of the fire effect, which should
  // not be repeated every frame.
  if (onTarget == gunHeld_) return;
  gunHeld_ = onTarget;
  if (onTarget)
    truck.gunscript->manualShot();
  else
    truck.gunscript->manualShotstop();
}

void AutopilotGunner::HoldBarrelGun(PlayerManager& truck, bool onTarget) {
  if (onTarget == barrelHeld_) return;
  barrelHeld_ = onTarget;
  if (onTarget)
    truck._barrelGun->manualShot();
  else
    truck._barrelGun->manualShotstop();
}

void AutopilotGunner::Launch(PlayerManager& truck) {
  Launcher* launcher = truck.launcher.get();
  // GuidedMissieLaunch answers a call during the cooldown with its alert text, so the wait is
  // checked before either kind is tried.
  if (!launcher || Time::time() < launcher->nextfire) return;
  // The plain missile has first choice. With an enemy 40 m away it is beyond its 25 m reach, and
  // the guided one, good below 50 m, can go instead.
  if ((truck.launcherbool || missilesOnHand) && !launcher->MissilesEmpty &&
      OnTarget(launcher->fireOrigin, launcher->sphereRadius, kMissileReach, launcher->layerMask, gameObject()))
    launcher->missilelaunch();
  else if (truck.guidedMissile && !launcher->GuidedMissilesEmpty && truck.closetEnemy &&
           truck.closetEnemyDist < Launcher::kGuidedReach)
    launcher->GuidedMissieLaunch();
}

void AutopilotGunner::LetGo(PlayerManager& truck) {
  // Releases only what this component pressed; a gun it is not holding gets no stop call.
  if (gunHeld_ && truck.gunscript) truck.gunscript->manualShotstop();
  if (barrelHeld_ && truck._barrelGun) truck._barrelGun->manualShotstop();
  gunHeld_ = barrelHeld_ = false;
}

}  // namespace tf
