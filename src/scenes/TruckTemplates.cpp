#include "scenes/TruckTemplates.h"

#include <string>

#include "content/TrackLayers.h"
#include "content/VehicleCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/TruckBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/WeaponTemplates.h"
#include "stunt/StuntPlayer.h"
#include "tracking/CarPositioning.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/EngineSound.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/PlayerRace_Manager.h"
#include "vehicles/SkidMarks.h"
#include "vehicles/TruckMaterials.h"
#include "vehicles/TruckModel.h"
#include "vehicles/WheelDust.h"
#include "weapons/AutopilotGunner.h"
#include "weapons/BarrelGun.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"
#include "weapons/Sheild.h"
#include "weapons/ShotTarget.h"

namespace tf {
namespace {

// What a truck of either role is made of.
struct TruckRecipe {
  std::string name;
  VehicleTuning tuning;
  VehicleLooks looks;
  TruckPaint paint;
  int truckIndex = 0;  // 0 the player, i + 1 opponent i
  int variant = 0;     // dressing of the body style
};

VehicleTuning ShapedTuning(VehicleTuning tuning, const VehicleLooks& looks) {
  ShapeTruck(looks.model, tuning);
  return tuning;
}

// The garage's stat bars set what the data leaves open (final drive, steering
// lock, grip kept in a slide, roll stiffness, brakes), so each truck drives as its bars say; the
// data's mass, torque, top speed and grip do the rest.
void TuneFromStatBars(const PlayerVehicle& v, VehicleTuning& t) {
  constexpr float kGravity = 9.81f;
  t.drive.driveRatio *= 0.85f + 0.3f * v.acceleration;
  t.drive.brakeForce = v.mass * kGravity * (0.5f + 0.5f * v.braking);  // below what dirt can hold
  t.drive.handbrakeForce = t.drive.brakeForce * 0.5f;
  t.drive.maxSteerAngle = 24 + 20 * v.handling;
  t.drive.highSpeedSteerAngle = 4 + 16 * v.handling;
  t.chassis.slidingGrip = 0.55f + 0.4f * v.handling;
  t.chassis.antiRollRate = v.mass * (3 + 5 * v.handling);
}

TruckRecipe PlayerRecipe(const PlayerVehicle& v, int index, Lineup lineup) {
  VehicleTuning t;
  t.mass = v.mass;
  t.drive.engineTorque = v.engineTorque;
  t.drive.maxspeed = v.maxspeed;
  t.chassis.tyreGrip = v.tyreGrip;
  t.cameraDistance = v.cameraDistance;
  TuneFromStatBars(v, t);
  TruckPaint paint{TruckMaterials::Body(lineup, index, v.looks.body), TruckMaterials::Tyre(lineup, index),
                   v.looks.trim};
  return {v.name, ShapedTuning(t, v.looks), v.looks, paint, 0, index % 2};
}

TruckRecipe OpponentRecipe(const OpponentVehicle& v, int index, Lineup lineup) {
  VehicleTuning t;
  if (!v.torqueSpeed.empty()) t.drive.engineTorque = v.torqueSpeed.front();
  if (!v.topspeed.empty()) t.drive.maxspeed = v.topspeed.front();
  TruckPaint paint{TruckMaterials::Body(lineup, index, v.looks.body), TruckMaterials::Tyre(lineup, index),
                   v.looks.trim};
  return {v.name, ShapedTuning(t, v.looks), v.looks, paint, index + 1, (index / 2 + 1) % 2};
}

GameObject* Child(GameObject* parent, const char* name, glm::vec3 local, glm::vec3 euler = glm::vec3(0)) {
  GameObject* child = GameObject::Create(name, &parent->transform());
  child->transform().SetLocalPosition(local);
  child->transform().SetLocalEulerAngles(euler);
  return child;
}

TextMesh* FloatingLabel(GameObject* truck, const char* name, float height, std::string text = "") {
  GameObject* label = Child(truck, name, {0, height, 0});
  auto* mesh = label->AddComponent<TextMesh>();
  mesh->SetText(std::move(text));
  mesh->fontSize = 26;
  mesh->outlineWidth = 2;
  // Trucks side by side would pile their labels into one unreadable clump.
  mesh->keepApart = true;
  mesh->fadeFrom = 60;
  mesh->fadeTo = 100;
  label->SetActive(false);  // shown by the ranking / the level manager
  return mesh;
}

// Spray thrown up ahead of the front wheels; shown by the truck in water.
GameObject* WaterSplash(GameObject* truck, const VehicleTuning& t) {
  GameObject* splash = Child(truck, "watersplash", {0, 0.2f, t.bodySize.z * 0.5f}, {-60, 0, 0});
  splash->AddComponent<ParticleSystem>(ParticlePresets::WaterSplash());
  splash->SetActive(false);
  return splash;
}

// Twin exhaust flames under the rear bumper; shown while nitro runs.
GameObject* NitroFlame(GameObject* truck, const VehicleTuning& t) {
  GameObject* nitro = Child(truck, "nitro", {0, t.mountHeight - 0.1f, -t.bodySize.z * 0.5f - 0.1f}, {0, 180, 0});
  for (float x : {-0.45f, 0.45f})
    Child(nitro, "Flame", {x, 0, 0})->AddComponent<ParticleSystem>(ParticlePresets::NitroFlame());
  nitro->SetActive(false);
  return nitro;
}

// A burst of sparks along its up axis with a scrape; removed by the truck after 0.5 s.
GameObject* MetalSparks() {
  GameObject* sparks = GameObject::Create("Metal_effect");
  Child(sparks, "Burst", {0, 0, 0}, {-90, 0, 0})->AddComponent<ParticleSystem>(ParticlePresets::Sparks());
  auto* scrape = sparks->AddComponent<AudioSource>();
  scrape->SetClip(SoundBank::Get("crash"));
  scrape->SetSpatial(true);
  scrape->SetMute(TruckSoundsMuted());
  scrape->SetPlayOnAwake(true);
  return sparks;
}

// The truck of any role: body, wheels, looks, effects, engine sound and race-position record.
GameObject* BuildBaseTruck(const TruckRecipe& r, bool spatialEngine) {
  GameObject* truck = BuildTruck(r.tuning, r.name);
  if (r.looks.wheels == 6) AddTandemAxle(*truck, r.tuning);
  AddTruckModel(*truck, r.looks.model, r.variant, r.tuning, r.paint);
  truck->AddComponent<WheelDust>();
  truck->AddComponent<SkidMarks>();
  Child(truck, "Engine", {0, r.tuning.mountHeight + 0.4f, r.tuning.bodySize.z * 0.3f})
      ->AddComponent<EngineSound>()
      ->spatial = spatialEngine;
  auto* positioning = truck->AddComponent<CarPositioning>();
  positioning->postionText = FloatingLabel(truck, "postionText", r.tuning.bodySize.y + 2.6f);
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

GameObject* BuildPlayerRaceTruck(const TruckRecipe& r) {
  GameObject* truck = BuildBaseTruck(r, false);
  truck->SetTag("Player");
  truck->AddComponent<PlayerDriver>();
  auto* race = truck->AddComponent<PlayerRace_Manager>();
  race->nitro = NitroFlame(truck, r.tuning);
  race->Metal_effect = MetalSparks;
  race->watersplash = WaterSplash(truck, r.tuning);
  race->nossound = SoundBank::Get("nitro");
  race->TireMat = r.paint.tyre;
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

// km/h: slow enough to hold the line through a slalom, fast enough to clear a ramp.
constexpr float kStuntAutopilotSpeed = 50;

// The stunt scene's truck: a race truck whose contacts follow the stunt rules.
GameObject* BuildStuntTruck(const TruckRecipe& r) {
  GameObject* truck = BuildBaseTruck(r, false);
  truck->SetTag("Player");
  truck->AddComponent<PlayerDriver>();
  truck->AddComponent<StuntPlayer>()->Metal_effect = MetalSparks;
  // The autopilot drives stunt courses carefully, along the course's planned line.
  auto* autopilot = truck->AddComponent<AIDriver>();
  autopilot->topSpeed = kStuntAutopilotSpeed;
  autopilot->watchForWalls = false;
  // Aimed close ahead, so it cuts no corner of the line past an obstacle.
  autopilot->lookAheadMin = 6;
  autopilot->lookAheadTime = 0.35f;
  autopilot->SetEnabled(false);
  return truck;
}

GameObject* BuildEnemyRaceTruck(const TruckRecipe& r, const OpponentVehicle& v) {
  GameObject* truck = BuildBaseTruck(r, true);
  truck->SetTag("Enemy");
  truck->AddComponent<AIDriver>();
  auto* race = truck->AddComponent<EnemyRace_Manager>();
  race->enemyUIname = FloatingLabel(truck, "enemyUIname", r.tuning.bodySize.y + 3.3f, v.name);
  race->enemyName = v.name;
  race->torqueSpeed = v.torqueSpeed;
  race->topspeed = v.topspeed;
  race->Rb = truck->GetComponent<Rigidbody>();
  race->Rc_Controller = truck->GetComponent<VehicleController>();
  race->watersplash = WaterSplash(truck, r.tuning);
  race->TireMat = r.paint.tyre;
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

void ArmourPiece(GameObject* truck, const char* name, glm::vec3 size, glm::vec3 centre,
                 std::shared_ptr<Material> material) {
  auto* renderer = Child(truck, name, centre)->AddComponent<MeshRenderer>();
  renderer->SetMesh(ArmourMesh(size));
  renderer->SetSharedMaterial(std::move(material));
}

// Bolted-on door and ram plates and a roll cage over the cab, in a steel grey tinted by the trim.
void AddArmour(GameObject* truck, const TruckRecipe& r) {
  const glm::vec3 size = r.tuning.bodySize;
  const float low = r.tuning.mountHeight + 0.45f, roof = r.tuning.mountHeight + size.y + 0.15f;
  auto steel = std::make_shared<Material>("Armour");
  steel->SetColor(glm::vec4(glm::mix(r.paint.trim, glm::vec3(0.3f), 0.5f), 1));
  steel->SetFloat("_Glossiness", 0.55f);
  for (float side : {-1.0f, 1.0f})
    ArmourPiece(truck, "ArmourPlate", {0.08f, 0.55f, size.z * 0.55f}, {side * (size.x * 0.5f + 0.06f), low, 0}, steel);
  // The ram plate sits low over the bumper, leaving the grille and headlamps in sight.
  ArmourPiece(truck, "ArmourPlate", {size.x * 0.8f, 0.4f, 0.06f},
              {0, r.tuning.mountHeight - 0.15f, size.z * 0.5f + 0.12f}, steel);
  for (float x : {-0.5f, 0.5f}) {
    ArmourPiece(truck, "RollCage", {0.08f, 0.08f, 1.4f}, {x * size.x * 0.8f, roof + 0.25f, 0}, steel);
    for (float z : {-0.65f, 0.65f})
      ArmourPiece(truck, "RollCage", {0.08f, 0.5f, 0.08f}, {x * size.x * 0.8f, roof, z}, steel);
  }
  ArmourPiece(truck, "RollCage", {size.x * 0.8f, 0.08f, 0.08f}, {0, roof + 0.25f, -0.65f}, steel);
}

// Empty places for the weapon models, which the combat controllers fill.
void AddWeaponMounts(GameObject* truck, const VehicleTuning& t) {
  const float roof = t.mountHeight + t.bodySize.y + 0.45f;
  Child(truck, "GunMount", {0, roof, 0.2f});
  Child(truck, "BarrelGunMount", {0, t.mountHeight + 0.55f, t.bodySize.z * 0.5f + 0.1f});
  Child(truck, "LauncherMount", {-t.bodySize.x * 0.4f, roof, -0.3f});
  Child(truck, "GuidedLauncherMount", {t.bodySize.x * 0.4f, roof, -0.3f});
  Child(truck, "ShieldMount", {0, t.mountHeight + t.bodySize.y * 0.5f, 0});
}

GameObject* BuildCombatTruck(const TruckRecipe& r, bool spatialEngine) {
  GameObject* truck = BuildBaseTruck(r, spatialEngine);
  AddArmour(truck, r);
  AddWeaponMounts(truck, r.tuning);
  truck->AddComponent<ShotTarget>();
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

GameObject* BodyOf(GameObject* truck) {
  Transform* body = truck->transform().Find("Body");
  return body ? &body->gameObject() : nullptr;
}

GameObject* BuildPlayerCombatTruck(const TruckRecipe& r) {
  GameObject* truck = BuildCombatTruck(r, false);
  truck->SetTag("Player");
  truck->AddComponent<PlayerDriver>();
  auto* player = truck->AddComponent<PlayerManager>();
  player->nitro = NitroFlame(truck, r.tuning);
  player->Metal_effect = MetalSparks;
  player->watersplash = WaterSplash(truck, r.tuning);
  player->TireMat = r.paint.tyre;
  player->carBody = BodyOf(truck);
  player->damagecolor = {r.paint.body ? r.paint.body->color() : glm::vec4(1), {1.0f, 0.25f, 0.2f, 1}};
  ArmPlayerCombatTruck(*truck, r.tuning, *player);
  truck->AddComponent<AutopilotGunner>();
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

GameObject* BuildEnemyCombatTruck(const TruckRecipe& r, const OpponentVehicle& v) {
  GameObject* truck = BuildCombatTruck(r, true);
  truck->SetTag("Enemy");
  truck->AddComponent<AIDriver>();
  auto* enemy = truck->AddComponent<EnemyManager>();
  enemy->enemyUIname = FloatingLabel(truck, "enemyUIname", r.tuning.bodySize.y + 3.3f, v.name);
  enemy->enemyName = v.name;
  enemy->torqueSpeed = v.torqueSpeed;
  enemy->_topspeed = v.topspeed;
  enemy->Rb = truck->GetComponent<Rigidbody>();
  enemy->Rc_Controller = truck->GetComponent<VehicleController>();
  enemy->watersplash = WaterSplash(truck, r.tuning);
  enemy->TireMat = r.paint.tyre;
  // Its own copy of the body paint, so burning one wreck leaves the line-up's paint alone.
  if (GameObject* body = BodyOf(truck))
    if (auto* renderer = body->GetComponent<MeshRenderer>()) enemy->bodyTex = renderer->material();
  if (enemy->bodyTex) enemy->enemytex = enemy->bodyTex->mainTexture();
  ArmEnemyCombatTruck(*truck, r.tuning, *enemy);
  truck->SetLayerRecursively(track_layers::TruckLayer(r.truckIndex));
  return truck;
}

template <class Behaviour>
void SwitchOff(GameObject& truck) {
  for (Behaviour* behaviour : truck.GetComponentsInChildren<Behaviour>(true)) behaviour->SetEnabled(false);
}

// Wheels where the springs hold them at rest, the tyres' lowest point at the
// object's origin, so the truck stands on whatever it is placed on.
GameObject* BuildShowroomTruck(const TruckRecipe& r, bool combat) {
  constexpr float kRestDroop = 0.65f;  // of the suspension travel, as the model's rest sag leaves it
  const VehicleTuning& t = r.tuning;
  GameObject* root = GameObject::Create(r.name);
  const float wheelY = t.mountHeight - kRestDroop * t.chassis.suspensionTravel;
  GameObject* truck = Child(root, "Showroom", {0, t.chassis.wheelRadius - wheelY, 0});
  for (const char* corner : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
    const bool front = corner[5] == 'F', left = corner[6] == 'L';
    Child(truck, corner, {(left ? -0.5f : 0.5f) * t.trackWidth, wheelY, (front ? 0.5f : -0.5f) * t.wheelbase});
  }
  if (r.looks.wheels == 6) AddTandemAxle(*truck, t);
  AddTruckModel(*truck, r.looks.model, r.variant, t, r.paint);
  if (combat) {
    AddArmour(truck, r);
    AddWeaponMounts(truck, t);
    // The level's own weapons; the garage only shows them, so their firing parts stay off.
    auto* armoury = root->AddComponent<PlayerManager>();
    armoury->SetEnabled(false);
    ArmPlayerCombatTruck(*truck, t, *armoury);
    SwitchOff<GunScript>(*truck);
    SwitchOff<BarrelGun>(*truck);
    SwitchOff<Launcher>(*truck);
    SwitchOff<Sheild>(*truck);
  }
  return root;
}

}  // namespace

ShowroomTrucks MakeShowroomTrucks(const VehicleCatalog& vehicles) {
  ShowroomTrucks out;
  for (int i = 0; i < static_cast<int>(vehicles.race.size()); ++i) {
    TruckRecipe recipe = PlayerRecipe(vehicles.race[i], i, Lineup::Race);
    out.raceCars.push_back([recipe] { return BuildShowroomTruck(recipe, false); });
  }
  for (int i = 0; i < static_cast<int>(vehicles.combat.size()); ++i) {
    TruckRecipe recipe = PlayerRecipe(vehicles.combat[i], i, Lineup::Combat);
    out.combatCars.push_back([recipe] { return BuildShowroomTruck(recipe, true); });
  }
  return out;
}

TruckTemplates MakeTruckTemplates(const VehicleCatalog& vehicles) {
  TruckTemplates out;
  for (int i = 0; i < static_cast<int>(vehicles.race.size()); ++i) {
    TruckRecipe recipe = PlayerRecipe(vehicles.race[i], i, Lineup::Race);
    out.raceCars.push_back([recipe] { return BuildPlayerRaceTruck(recipe); });
    out.stuntCars.push_back([recipe] { return BuildStuntTruck(recipe); });
  }
  for (int i = 0; i < static_cast<int>(vehicles.raceOpponents.size()); ++i) {
    const OpponentVehicle& v = vehicles.raceOpponents[i];
    TruckRecipe recipe = OpponentRecipe(v, i, Lineup::RaceOpponent);
    out.enemyRaceCars.push_back([recipe, v] { return BuildEnemyRaceTruck(recipe, v); });
  }
  for (int i = 0; i < static_cast<int>(vehicles.combat.size()); ++i) {
    TruckRecipe recipe = PlayerRecipe(vehicles.combat[i], i, Lineup::Combat);
    out.combatCars.push_back([recipe] { return BuildPlayerCombatTruck(recipe); });
  }
  for (int i = 0; i < static_cast<int>(vehicles.combatOpponents.size()); ++i) {
    const OpponentVehicle& v = vehicles.combatOpponents[i];
    TruckRecipe recipe = OpponentRecipe(v, i, Lineup::CombatOpponent);
    out.EnemiesList.push_back([recipe, v] { return BuildEnemyCombatTruck(recipe, v); });
  }
  return out;
}

}  // namespace tf
