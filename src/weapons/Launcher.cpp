/*
 * Launches both missile kinds through one helper. missilelaunch and GuidedMissieLaunch each check
 * their own count and empty flag and the shared cooldown, call Launch, then save and show the new
 * count. Both kinds come from the same template: whether a missile homes is decided in flight by
 * MissileFunc, from the player manager that Launch hands it.
 */
#include "weapons/Launcher.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/MissileFunc.h"
#include "weapons/WeaponShots.h"

namespace tf {

CombatLevelManager* Launcher::Gm() const {
  if (!gm_) gm_ = FindObjectOfType<CombatLevelManager>();
  return gm_;
}

void Launcher::Launch(const GameObject* spawn) {
  nextfire = Time::time() + firerate;
  // Without a spawn point the missile starts from the launcher's own position and rotation.
  const Transform& at = spawn ? spawn->transform() : transform();
  if (missileTemplate) {
    GameObject* missile = Instantiate(missileTemplate, at.position(), at.rotation());
    missile_instance = missile ? missile->GetComponent<Rigidbody>() : nullptr;
    if (auto* flight = missile ? missile->GetComponent<MissileFunc>() : nullptr) flight->Launched(Gm(), plyManager);
  }
  if (missilesound) missilesound->Play();
}

void Launcher::missilelaunch() {
  // A count never loaded (before the level start) is no missile: nothing flies and nothing is stored.
  if (MissilesEmpty || Missiles <= 0 || Time::time() < nextfire) return;
  Launch(MissileSpawnpoint.get());
  Missiles -= 1;
  PlayerPrefs::SetInt("missiles", Missiles);
  if (Gm()) Gm()->Missilestatus();
  // The last missile goes on from here: the count drops from 1 to 0, MissilesEmpty blocks later
  // launches, and the display is refreshed a second time with that flag set.
  if (Missiles > 0) return;
  Missiles = 0;
  MissilesEmpty = true;
  PlayerPrefs::SetInt("missiles", 0);
  if (Gm()) Gm()->Missilestatus();
}

void Launcher::GuidedMissieLaunch() {
  // The limit is strict: 49.9 m passes and 50 m is refused. A launcher without a plyManager counts
  // as out of reach.
  const bool inReach = plyManager && plyManager->closetEnemy && plyManager->closetEnemyDist < kGuidedReach;
  if (GuidedMissilesEmpty || GuidedMissile <= 0 || Time::time() < nextfire || !inReach) {
    ShowOutOfRange();
    return;
  }
  Launch(GuidedMissileSpawnpoint.get());
  GuidedMissile -= 1;
  if (Gm()) Gm()->Missilestatus();
  PlayerPrefs::SetInt("Guidedmissiles", GuidedMissile);
  if (GuidedMissile > 0) return;
  GuidedMissile = 0;
  GuidedMissilesEmpty = true;
  if (Gm()) Gm()->Missilestatus();
  PlayerPrefs::SetInt("Guidedmissiles", 0);
}

void Launcher::ShowOutOfRange() {
  if (Gm())
    if (Text* alert = Gm()->raceTruckLinks().alertmsg) alert->SetText("Enemy Not In Missile Range");
  // The hide empties the alert text a second later, whatever it shows by then.
  Invoke(&Launcher::HideAlertMsg, 1.0f);
}

void Launcher::HideAlertMsg() {
  if (Gm())
    if (Text* alert = Gm()->raceTruckLinks().alertmsg) alert->SetText("");
}

void Launcher::CheckAim() {
  if (!fireOrigin) return;
  const Transform& origin = fireOrigin->transform();
  RaycastHit hit;
  if (!CastAlong(origin.position(), origin.forward(), sphereRadius, range, layerMask, ShooterBody(gameObject()), hit))
    return;
  // Other tags, like a cast that met nothing, leave the crosshair as it was last set.
  if (HitTagged(hit, "Enemy", "Mines"))
    SetAim(LauncherAim.get(), 0.14f, aim_colours::kOnTarget);
  else if (HitTagged(hit, "Ground", "Fence"))
    SetAim(LauncherAim.get(), 0.09f, aim_colours::kOnGround);
}

}  // namespace tf
