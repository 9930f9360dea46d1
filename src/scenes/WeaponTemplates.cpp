/*
 * Builds the weapons of combat trucks as child objects under named mount points and hands them to
 * the truck's manager through its fields. Two entry points do this, one for the player and one for
 * the computer trucks, and both draw on the same small builders for parts, sounds, flashes and
 * crosshairs. The mounts must already exist, because they are looked up by name. Weapons and
 * effects start hidden, and showing them is left to the components. What a shot creates (missiles,
 * hit sparks, blasts) is passed on as a builder function, so each call makes a new object.
 */
#include "scenes/WeaponTemplates.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureGenerator.h"
#include "platform/vehicle/TruckBuilder.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyTargetAnim.h"
#include "vehicles/EngineSound.h"
#include "vehicles/PlayerManager.h"
#include "weapons/BarrelGun.h"
#include "weapons/EnemyBarrelGun.h"
#include "weapons/EnemyMissileFunc.h"
#include "weapons/Enemylauncher.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"
#include "weapons/MissileFunc.h"
#include "weapons/Sheild.h"
#include "weapons/WeaponLayers.h"
#include "weapons/WeaponShots.h"

namespace tf {
namespace {

constexpr float kSpawnAhead = 1.2f;   // m in front of a pod, clear of the truck
// Applied to the root of the player's guns and pods, so offsets inside them grow too: a muzzle
// 1.15 along the gun ends up 1.84 m out. The shield, the launcher rack and the computer trucks'
// weapons are built at true size.
constexpr float kWeaponScale = 1.6f;  // the models read from the chase camera

// Makes a new material on each call, so recolouring one part leaves the others alone.
std::shared_ptr<Material> Paint(const glm::vec4& colour, ShaderKind shader = ShaderKind::Lit,
                                BlendMode blend = BlendMode::Opaque) {
  auto material = std::make_shared<Material>("Weapon", shader);
  material->SetColor(colour);
  material->SetBlend(blend);
  return material;
}

// One material, made on first use and shared by the guns of both sides. Changing its colour
// anywhere would change every metal part, so use Paint for a part that needs its own look.
const std::shared_ptr<Material>& GunMetal() {
  static const auto metal = Paint({0.16f, 0.17f, 0.19f, 1});
  return metal;
}

GameObject* Node(GameObject& parent, const char* name, glm::vec3 local, glm::vec3 euler = glm::vec3(0)) {
  GameObject* node = GameObject::Create(name, &parent.transform());
  node->transform().SetLocalPosition(local);
  node->transform().SetLocalEulerAngles(euler);
  return node;
}

GameObject* Part(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                 glm::vec3 local, glm::vec3 euler = glm::vec3(0)) {
  GameObject* part = Node(parent, name, local, euler);
  part->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return part;
}

// A barrel along +Z from `local`, `length` long.
GameObject* Barrel(GameObject& parent, glm::vec3 local, float radius, float length) {
  // The cylinder is centred on its origin and stands along Y. Pitching it by 90 degrees lays it
  // along Z, and the half-length shift puts its rear end at `local`: from z 0.3 with length 0.8,
  // the centre is at 0.7 and the tip at 1.1.
  return Part(parent, "Barrel", MeshBuilder::Cylinder(radius, radius, length, 10), GunMetal(),
              local + glm::vec3(0, 0, length / 2), {90, 0, 0});
}

AudioSource* Sound(GameObject& object, const char* clip, float volume = 1.0f) {
  auto* source = object.AddComponent<AudioSource>();
  source->SetClip(SoundBank::Get(clip));
  source->SetSpatial(true);
  source->SetVolume(volume);
  // The mute setting is read once, when the weapon is built.
  source->SetMute(TruckSoundsMuted());
  return source;
}

// Returns its argument so that a build can be wrapped in place. Parts added below a hidden object
// stay out of sight until that object is shown.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// A bright star at the muzzle, shown for a moment per shot.
GameObject* MuzzleFlash(GameObject& muzzle, float size) {
  auto flash = Paint({1.0f, 0.85f, 0.4f, 1}, ShaderKind::Unlit, BlendMode::Additive);
  // Centred one radius ahead, so the back of the sphere touches the muzzle and none of it sinks
  // into the barrel.
  GameObject* star = Part(muzzle, "Fireflash", MeshBuilder::Sphere(size, 8, 6), flash, {0, 0, size});
  star->GetComponent<MeshRenderer>()->castShadows = false;
  return Hidden(star);
}

// Hot sparks and tracer streaks thrown along +Z while the gun fires.
GameObject* FireEffect(GameObject& muzzle) {
  ParticleSettings s = ParticlePresets::Sparks();
  s.looping = true;
  s.duration = 1;
  // The preset's burst gives way to a steady stream. At 40 a second, each living 0.08 to 0.16 s,
  // about 3 to 6 streaks are in the air at once.
  s.bursts.clear();
  s.rate = 40;
  s.angle = 4;
  s.speed = {60, 90};
  s.gravity = 0;
  s.lifetime = {0.08f, 0.16f};
  s.size = {0.05f, 0.09f};
  s.stretch = 0.02f;
  GameObject* effect = Node(muzzle, "gunFireeffect", {0, 0, 0.2f});
  effect->AddComponent<ParticleSystem>(s);
  return Hidden(effect);
}

// A hit: a spray of sparks off the surface, with a metallic crack.
GameObject* Impact() {
  // Has no parent, so the sparks stay where the hit was and do not ride along with the gun.
  GameObject* impact = GameObject::Create("gunImpact");
  ParticleSettings s = ParticlePresets::Sparks();
  s.bursts = {{0.0f, 18}};
  impact->AddComponent<ParticleSystem>(s);
  return impact;
}

// The crosshair: a thin glowing ring standing `ahead` metres in front of the muzzle.
GameObject* Crosshair(GameObject& muzzle, const char* name, float radius, float ahead) {
  // The four ticks and the centre dot share this material, while each crosshair gets its own.
  auto ring = Paint({0.2f, 1.0f, 0.3f, 0.9f}, ShaderKind::Unlit, BlendMode::Additive);
  GameObject* aim = Node(muzzle, name, {0, 0, ahead});
  for (int i = 0; i < 4; ++i) {
    // Ticks stand at 45, 135, 225 and 315 degrees. Turning each by its angle less 90 points its
    // long side outward, so with radius 1 a tick runs from 0.7 to 1.3 and the middle stays open
    // around the dot.
    const float angle = glm::radians(90.0f * static_cast<float>(i) + 45.0f);
    GameObject* tick = Part(*aim, "Tick", MeshBuilder::Box({radius * 0.18f, radius * 0.6f, 0.02f}), ring,
                            {std::cos(angle) * radius, std::sin(angle) * radius, 0}, {0, 0, glm::degrees(angle) - 90});
    tick->GetComponent<MeshRenderer>()->castShadows = false;
  }
  aim->AddComponent<MeshRenderer>(MeshBuilder::Sphere(radius * 0.08f, 6, 4), ring)->castShadows = false;
  return Hidden(aim);
}

// Serves both as the missiles' blast builder and, called once per computer truck, as that truck's
// own blast.
GameObject* Explosion() {
  GameObject* blast = GameObject::Create("explosion");
  blast->AddComponent<ParticleSystem>(ParticlePresets::Explosion());
  Node(*blast, "Smoke", {0, 0.5f, 0}, {-90, 0, 0})->AddComponent<ParticleSystem>(ParticlePresets::Smoke());
  Sound(*blast, "explosion")->SetPlayOnAwake(true);
  return blast;
}

// A missile: a slim body with fins and a flame, flying on its own thrust.
GameObject* MissileBody(const char* name, int layer, const glm::vec4& colour) {
  GameObject* missile = GameObject::Create(name);
  // Set on the root alone, which is enough for collisions because the only collider sits there.
  missile->SetLayer(layer);
  auto* body = missile->AddComponent<Rigidbody>();
  body->SetMass(1.0f);
  // With drag and no gravity the missile keeps its height but loses speed unless its missile
  // component keeps pushing it.
  body->SetDrag(1.0f);
  body->SetUseGravity(false);
  missile->AddComponent<SphereCollider>()->SetRadius(0.25f);
  Part(*missile, "Shell", MeshBuilder::Cylinder(0.1f, 0.1f, 0.9f, 8), Paint(colour), {0, 0, 0}, {90, 0, 0});
  // The second radius is zero, making a cone, and the 90 degree pitch turns its tip forward. The
  // shell ends at z 0.45 and the cone starts at 0.445, so no gap shows.
  Part(*missile, "Nose", MeshBuilder::Cylinder(0.1f, 0.0f, 0.25f, 8), Paint({0.9f, 0.2f, 0.1f, 1}), {0, 0, 0.57f},
       {90, 0, 0});
  // Each box passes right through the shell, so two of them, a quarter turn apart, make four fins.
  for (float roll : {0.0f, 90.0f})
    Part(*missile, "Fins", MeshBuilder::Box({0.45f, 0.02f, 0.2f}), GunMetal(), {0, 0, -0.38f}, {0, 0, roll});
  ParticleSettings flame = ParticlePresets::NitroFlame();
  Node(*missile, "Flame", {0, 0, -0.5f}, {0, 180, 0})->AddComponent<ParticleSystem>(flame);
  ParticleSettings trail = ParticlePresets::Smoke();
  // At 40 puffs a second lasting 0.8 to 1.4 s, each missile in flight carries roughly 32 to 56 of
  // them.
  trail.rate = 40;
  trail.speed = {0.2f, 0.5f};
  trail.size = {0.3f, 0.5f};
  trail.lifetime = {0.8f, 1.4f};
  Node(*missile, "SmokeTrail", {0, 0, -0.6f}, {0, 180, 0})->AddComponent<ParticleSystem>(trail);
  return missile;
}

// Differs from the computer trucks' missile in layer, colour and component. The layer and the
// component belong together, so change them as a pair.
GameObject* PlayerMissile() {
  GameObject* missile = MissileBody("Missile", weapon_layers::kPlayerMissiles, {0.85f, 0.85f, 0.8f, 1});
  missile->AddComponent<MissileFunc>()->explosion = Explosion;
  return missile;
}

GameObject* EnemyMissile() {
  GameObject* missile = MissileBody("EnemyMissile", weapon_layers::kEnemyMissiles, {0.3f, 0.3f, 0.3f, 1});
  missile->AddComponent<EnemyMissileFunc>()->explosion = Explosion;
  return missile;
}

// ---------------------------------------------------------------- the player's weapons

void MountGun(GameObject& mount, PlayerManager& player) {
  GameObject* gun = Hidden(Node(mount, "_ActivatedGun", {0, 0, 0}));
  gun->transform().SetLocalScale(glm::vec3(kWeaponScale));
  Part(*gun, "Turret", MeshBuilder::Cylinder(0.32f, 0.26f, 0.22f, 12), GunMetal(), {0, 0.11f, 0});
  // Receiver, barrels and muzzle hang on this node and turn with it, while the turret stays fixed
  // to the gun. Flash, tracers and crosshair are children of the muzzle and therefore follow the
  // aim.
  GameObject* yaw = Node(*gun, "Gun_Yaxes", {0, 0.3f, 0});
  Part(*yaw, "Receiver", MeshBuilder::Box({0.26f, 0.22f, 0.55f}), GunMetal(), {0, 0, 0.05f});
  Barrel(*yaw, {0.07f, 0, 0.3f}, 0.035f, 0.8f);
  Barrel(*yaw, {-0.07f, 0, 0.3f}, 0.035f, 0.8f);
  GameObject* muzzle = Node(*yaw, "fireOrigin", {0, 0, 1.15f});
  auto* script = gun->AddComponent<GunScript>();
  script->Gun_Yaxes = yaw;
  script->fireOrigin = muzzle;
  script->Fireflash = MuzzleFlash(*muzzle, 0.16f);
  script->gunFireeffect = FireEffect(*muzzle);
  // Both distances are scaled with the gun: the ring stands 14 x 1.6 = 22.4 m ahead with a radius
  // of 0.48 m.
  script->gunAim = Crosshair(*muzzle, "gunAim", 0.3f, 14);
  script->gunSound = Sound(*gun, "gun", 0.7f);
  script->gunImpact = Impact;
  script->layerMask = weapon_layers::kShotMask;
  script->firerate = 0.2f;
  script->damage = 20;
  script->sphereRadius = 0.9f;
  player._ActivatedGun = gun;
}

void MountBarrelGun(GameObject& mount, PlayerManager& player) {
  GameObject* gun = Hidden(Node(mount, "barrelGun", {0, 0, 0}));
  gun->transform().SetLocalScale(glm::vec3(kWeaponScale));
  Part(*gun, "Housing", MeshBuilder::Box({0.34f, 0.3f, 0.5f}), GunMetal(), {0, 0, 0});
  GameObject* roll = Node(*gun, "barrelRoll", {0, 0, 0.25f});
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    // Six barrels at 60 degree steps around the roll axis, so turning the one parent node spins
    // the whole bundle.
    Barrel(*roll, {std::cos(a) * 0.08f, std::sin(a) * 0.08f, 0}, 0.025f, 0.7f);
  }
  // Placed on the gun and not on the rolling node, so the flash and crosshair do not spin with the
  // barrels. The barrel tips end at 0.95, just behind it.
  GameObject* muzzle = Node(*gun, "fireOrigin", {0, 0, 1.0f});
  auto* script = gun->AddComponent<BarrelGun>();
  script->barrelRoll = roll;
  script->fireOrigin = muzzle;
  script->Fireflash = MuzzleFlash(*muzzle, 0.2f);
  script->gunFireeffect = FireEffect(*muzzle);
  script->BarrelAim = Crosshair(*muzzle, "BarrelAim", 3.5f, 14);
  script->gunSound = Sound(*gun, "barrel_gun", 0.8f);
  script->gunImpact = Impact;
  script->layerMask = weapon_layers::kShotMask;
  script->SetEnabled(false);  // the level start enables it when fitted
  player.barrelGun = gun;
}

GameObject* Pod(GameObject& mount, const char* name, int tubes, const glm::vec4& colour) {
  GameObject* pod = Hidden(Node(mount, name, {0, 0.05f, 0}));
  pod->transform().SetLocalScale(glm::vec3(kWeaponScale));
  Part(*pod, "Pod", MeshBuilder::Box({0.5f, 0.34f, 1.0f}), Paint(colour), {0, 0.17f, 0});
  for (int i = 0; i < tubes; ++i) {
    // Fills two columns from the bottom row up, using whole-number division for the row: tube 3
    // gets x 0.11, y 0.25. The box is 0.34 high, so a third row, at 0.41, would float above it;
    // keep `tubes` at four or fewer.
    const float x = (static_cast<float>(i % 2) - 0.5f) * 0.22f, y = 0.09f + 0.16f * static_cast<float>(i / 2);
    Part(*pod, "Tube", MeshBuilder::Cylinder(0.07f, 0.07f, 0.05f, 8), Paint({0.05f, 0.05f, 0.05f, 1}), {x, y, 0.51f},
         {90, 0, 0});
  }
  return pod;
}

void MountLaunchers(GameObject& truck, GameObject& plain, GameObject& guided, PlayerManager& player) {
  GameObject* pod = Pod(plain, "Launcher", 4, {0.35f, 0.38f, 0.25f, 1});
  GameObject* guidedPod = Pod(guided, "GuidedLauncher", 2, {0.25f, 0.3f, 0.45f, 1});
  Part(*guidedPod, "Seeker", MeshBuilder::Sphere(0.12f, 8, 6), Paint({0.9f, 0.2f, 0.2f, 1}), {0, 0.42f, 0.3f});
  // The launcher's component works for both pods, so it lives where the pods sit, not on either.
  GameObject* rack = Node(truck, "LauncherRack", plain.transform().localPosition());
  // The rack is neither hidden nor scaled, so this component stays active while both pods are out
  // of sight. Its position is copied from the plain mount, which is right only while that mount is
  // a direct child of the truck.
  auto* launcher = rack->AddComponent<Launcher>();
  launcher->fireOrigin = Node(*rack, "fireOrigin", {0, 0.2f, 0.6f});
  launcher->LauncherAim = Crosshair(*launcher->fireOrigin, "LauncherAim", 5.0f, 40);
  // Each launch point belongs to its own pod and is scaled with it: 1.2 becomes 1.92 m from the
  // pod's origin, about 1.1 m beyond its front face.
  launcher->MissileSpawnpoint = Node(*pod, "MissileSpawnpoint", {0, 0.2f, kSpawnAhead});
  launcher->GuidedMissileSpawnpoint = Node(*guidedPod, "GuidedMissileSpawnpoint", {0, 0.2f, kSpawnAhead});
  launcher->missileTemplate = PlayerMissile;
  launcher->missilesound = Sound(*rack, "missile_launch");
  launcher->layerMask = weapon_layers::kShotMask;
  // These fields receive the pod models, not the launcher component, which is not stored in the
  // manager here.
  player.Launcher = pod;
  player.GuidedLauncher = guidedPod;
}

void MountShield(GameObject& mount, const VehicleTuning& t, PlayerManager& player) {
  auto bubble = Paint({0.35f, 0.75f, 1.0f, 0.35f}, ShaderKind::Unlit, BlendMode::Additive);
  bubble->SetMainTexture(TextureGenerator::Stripes(64, {0.4f, 0.8f, 1, 1}, {0.05f, 0.15f, 0.3f, 1}, 8, 0.3f));
  // Lets the bubble be seen from inside as well, when the camera comes within it.
  bubble->SetDoubleSided(true);
  // Half the body's diagonal would just reach its corners; 0.55 leaves a tenth to spare. A body of
  // 2 x 1 x 4 m has a diagonal of 4.58 m and gets a radius of 2.52 m.
  const float radius = glm::length(t.bodySize) * 0.55f;
  GameObject* shield = Part(mount, "carSheild", MeshBuilder::Sphere(radius, 24, 16), bubble, {0, 0, 0});
  shield->GetComponent<MeshRenderer>()->castShadows = false;
  shield->AddComponent<Sheild>();
  player.carSheild = Hidden(shield);
}

// Flames licking up from the wreck under a column of black smoke.
GameObject* WreckFire(GameObject& truck, const VehicleTuning& t) {
  // The pitch turns local Z upward, so the flames rise and the smoke's offset of 0.5 along Z puts
  // it half a metre above them.
  GameObject* fire = Node(truck, "fire", {0, t.mountHeight + t.bodySize.y * 0.6f, 0}, {-90, 0, 0});
  ParticleSettings flames = ParticlePresets::NitroFlame();
  flames.angle = 20;
  flames.speed = {2, 4};
  flames.size = {0.5f, 0.9f};
  flames.lifetime = {0.3f, 0.6f};
  fire->AddComponent<ParticleSystem>(flames);
  Node(*fire, "Smoke", {0, 0, 0.5f})->AddComponent<ParticleSystem>(ParticlePresets::Smoke());
  return Hidden(fire);
}

// Never returns null: without a mount of that name, the weapon is attached at the truck's own
// origin.
GameObject* Mount(GameObject& truck, const char* name) {
  Transform* mount = truck.transform().Find(name);
  return mount ? &mount->gameObject() : &truck;
}

// ---------------------------------------------------------------- the computer trucks' weapons

GameObject* EnemyGun(GameObject& weapons, const char* name, glm::vec3 at) {
  // Not hidden by itself; the shared parent that holds both guns and the launcher does that.
  GameObject* gun = Node(weapons, name, at);
  Part(*gun, "Housing", MeshBuilder::Box({0.2f, 0.2f, 0.4f}), GunMetal(), {0, 0, 0});
  Barrel(*gun, {0, 0, 0.2f}, 0.04f, 0.6f);
  GameObject* muzzle = Node(*gun, "fireOrigin", {0, 0, 0.85f});
  auto* script = gun->AddComponent<EnemyBarrelGun>();
  script->fireOrigin = muzzle;
  script->Fireflash = MuzzleFlash(*muzzle, 0.14f);
  script->gunFireEffect = FireEffect(*muzzle);
  script->gunSound = Sound(*gun, "gun", 0.5f);
  script->gunHitSpark = Impact;
  script->layerMask = weapon_layers::kShotMask;
  script->firerate = 0.5f;
  script->maxDistance = 35;
  script->sphereRadius = 0.4f;
  return gun;
}

GameObject* EnemyLauncherPod(GameObject& weapons, glm::vec3 at) {
  GameObject* pod = Node(weapons, "Launcherobj", at);
  Part(*pod, "Pod", MeshBuilder::Box({0.45f, 0.3f, 0.9f}), Paint({0.4f, 0.1f, 0.08f, 1}), {0, 0.15f, 0});
  // The launch point's up axis points ahead, along the pod.
  GameObject* barrelEnd = Node(*pod, "barrelEnd", {0, 0.2f, 0.5f + kSpawnAhead}, {90, 0, 0});
  // Sits on the pod, unlike the player's launcher, so it goes inactive together with the computer
  // truck's weapons.
  auto* launcher = pod->AddComponent<Enemylauncher>();
  launcher->barrelEnd = &barrelEnd->transform();
  launcher->missileTemplate = EnemyMissile;
  launcher->layerMask = weapon_layers::kShotMask;
  return pod;
}

// A red crosshair standing over the truck, spun by EnemyTargetAnim while the player aims at it.
GameObject* TargetMarker(GameObject& truck, const VehicleTuning& t) {
  GameObject* marker = Node(truck, "Enemytargetimage", {0, t.mountHeight + t.bodySize.y + 1.3f, 0});
  GameObject* aim = Crosshair(*marker, "Aim", 0.55f, 0);
  // Crosshair returns its object hidden. Showing it here leaves the outer marker as the one switch
  // for the whole sign.
  aim->SetActive(true);
  SetAim(aim, 1, aim_colours::kOnTarget);
  marker->AddComponent<EnemyTargetAnim>()->Aim = aim;
  return Hidden(marker);
}

}  // namespace

// Call after the mounts are added and before the truck's layer is set recursively, so the new
// parts receive that layer too. `player` need not sit on `truck`: the showroom passes a manager
// held by the parent object.
void ArmPlayerCombatTruck(GameObject& truck, const VehicleTuning& t, PlayerManager& player) {
  MountGun(*Mount(truck, "GunMount"), player);
  MountBarrelGun(*Mount(truck, "BarrelGunMount"), player);
  MountLaunchers(truck, *Mount(truck, "LauncherMount"), *Mount(truck, "GuidedLauncherMount"), player);
  MountShield(*Mount(truck, "ShieldMount"), t, player);
  player.fire = WreckFire(truck, t);
  player.carblastSound = Sound(truck, "nitro");
  player.nosSound = SoundBank::Get("nitro");
  player.blastSound = SoundBank::Get("explosion");
}

void ArmEnemyCombatTruck(GameObject& truck, const VehicleTuning& t, EnemyManager& enemy) {
  // One parent for both guns and the launcher, so a single switch shows or hides them together.
  // The target marker and the blast hang on the truck itself and are unaffected by it.
  GameObject* weapons = Hidden(Node(truck, "Weapons", {0, 0, 0}));
  const float bumper = t.mountHeight + 0.55f, nose = t.bodySize.z * 0.5f;
  enemy.barrelGun = EnemyGun(*weapons, "barrelGun", {-t.bodySize.x * 0.35f, bumper, nose});
  enemy.barrelGun2 = EnemyGun(*weapons, "barrelGun2", {t.bodySize.x * 0.35f, bumper, nose});
  enemy.Launcherobj = EnemyLauncherPod(*weapons, {0, t.mountHeight + t.bodySize.y + 0.45f, -0.3f});
  enemy.Weapons = weapons;
  enemy.Enemytargetimage = TargetMarker(truck, t);
  GameObject* blast = Explosion();
  // Passing false keeps the local placement and not the world one; the next line then centres the
  // blast in the body. It is a single ready object that moves with the truck, not a builder like
  // the missiles' explosion.
  blast->transform().SetParent(&truck.transform(), false);
  blast->transform().SetLocalPosition({0, t.mountHeight + t.bodySize.y * 0.5f, 0});
  enemy.explosion = Hidden(blast);
  enemy.destroySound = Sound(truck, "explosion");
  enemy.launcherblast = SoundBank::Get("explosion");
}

}  // namespace tf
