// Test fixture for the combat trucks and their weapons: an engine with
// physics, a stand-in level manager with real HUD widgets that counts what
// it is told, a ground slab, and builders for the player's combat truck
// (gun, barrel gun, launcher, shield) and for computer trucks with their
// fixed guns. Trucks are kinematic boxes placed by hand, so the tests decide
// who stands in front of whom.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/PlayerManager.h"
#include "weapons/BarrelGun.h"
#include "weapons/EnemyBarrelGun.h"
#include "weapons/GunScript.h"
#include "weapons/Launcher.h"
#include "weapons/Sheild.h"
#include "weapons/ShotTarget.h"

namespace tf::test {

// Serves both as a scene component and as the interface the trucks call through their gm pointer.
// Overrides with an empty body accept the call and leave no trace, so a test can't learn from here
// whether they were called.
struct StandInCombatLevel : Component, CombatLevelManager {
  RaceTruckLinks links;
  CombatLinks combat;
  std::vector<Ref<GameObject>> enemies;
  bool Noson = false;
  // These totals go up and are not reset here, so a test that runs several cases in one scene has
  // to zero the one it checks before each case.
  int finishRoutines = 0, freezes = 0, losses = 0, kills = 0, notices = 0, finalLapBanners = 0;
  std::vector<int> respawnRequests;

  // The pointer is set before the copy is returned, so the copy refers to this object's live flag
  // even after a test has replaced links.
  RaceTruckLinks raceTruckLinks() override {
    links.Noson = &Noson;
    return links;
  }
  CombatLinks combatLinks() override { return combat; }
  // Hands out the list itself, not a copy. A caller that loops over it must not reach RemoveEnemy
  // inside the loop, because erasing invalidates its iterators.
  const std::vector<Ref<GameObject>>& livingEnemies() const override { return enemies; }
  // Matches by object identity, not by name; a truck that is not listed leaves the list unchanged.
  void RemoveEnemy(GameObject* truck) override {
    std::erase_if(enemies, [truck](const Ref<GameObject>& t) { return t.get() == truck; });
  }
  // Returns the total after this kill, so the first kill yields 1.
  int CountKill() override { return ++kills; }
  Routine FinishRace(int, std::string, Ref<GameObject>, std::string) override {
    ++finishRoutines;
    co_return;
  }
  void RaceFinish(int, std::string, GameObject*, std::string) override {}
  void FreezeEnemyPosRaceMode() override {}
  void FreezeEnemyPosEnemyMode() override { ++freezes; }
  void BestTime(int) override {}
  void finalLapcheck() override { ++finalLapBanners; }
  // The reference is a by-value parameter, so the suspended routine keeps its own copy for the 20
  // seconds. It is tested after the wait because it may be empty by then.
  Routine unHide_weapon(Ref<GameObject> weaPon) override {
    co_await WaitForSeconds{20};
    if (weaPon) weaPon->SetActive(true);
  }
  Routine destroybarrel(Ref<GameObject>) override { co_return; }
  void missionLose() override { ++losses; }
  void Enemydestroy() override { ++notices; }
  // Keeps the car numbers in call order and brings no truck back; a repeated request shows up as a
  // second entry.
  void SetdestroycarNumber(int car) override { respawnRequests.push_back(car); }
  void autobulletsUpdate() override {}
  void ManualBulletsUpdate() override {}
  void BarrelBulletsUpdate() override {}
  void Missilestatus() override {}
  void PlayMissileSound() override {}
};

// GoogleTest builds a new fixture for each test, so engine, level and preferences start fresh each
// time. Cases looped inside one test share them and must clear up after themselves.
class CombatScene : public ::testing::Test {
 protected:
  CombatScene() {
    // A fatal ASSERT can't be used in a constructor, so a failed open is recorded and the set-up
    // carries on.
    EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    GameObject* manager = GameObject::Create("GManger");
    level = manager->AddComponent<StandInCombatLevel>();
    record = manager->AddComponent<LevelData>();
    level->links.level = record;
    level->links.alertmsg = GameObject::Create("alertmsg")->AddComponent<Text>();
    level->links.Laps = GameObject::Create("Laps")->AddComponent<Text>();
    // Only some of the HUD widgets are made. Aimui, for one, is not, and a test of automatic fire
    // has to add it.
    level->combat.playerhealth = GameObject::Create("playerhealth")->AddComponent<Image>();
    level->combat.carshield = GameObject::Create("carshield")->AddComponent<Slider>();
    level->combat.enemykilled = GameObject::Create("enemykilled")->AddComponent<Text>();
    level->combat.manualgunbullets = GameObject::Create("manualgunbullets")->AddComponent<Text>();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    // The slab is 1 m thick, so a centre at -0.5 puts its top at y = 0. It reaches 200 m from the
    // origin along X and Z.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  }

  // The store is closed before its files are deleted, and while the engine still exists, since
  // members are destroyed after this body. Removing a side file that was never written is not an
  // error.
  ~CombatScene() override {
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
  }

  void Frames(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) engine.RunFrame(dt);
  }
  // Adding a half before the cast rounds to the nearest frame: 2.1 s at 0.02 s is 105 frames, even
  // if the float division lands just below 105.
  void RunFor(float seconds, float dt = 0.02f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

  // A kinematic truck box at `at`, facing +Z.
  GameObject* Truck(const std::string& name, const char* tag, glm::vec3 at) {
    GameObject* truck = GameObject::Create(name);
    truck->SetTag(tag);
    truck->transform().SetPosition(at);
    // Kinematic, so gravity and contacts do not shift the truck and the distances a test picks
    // stay true.
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // At a height of 0.6 the 1.2 m box just rests on the ground. Its front face is 2 m ahead of
    // the centre.
    truck->AddComponent<BoxCollider>()->SetSize({2, 1.2f, 4});
    truck->AddComponent<VehicleController>();
    truck->AddComponent<CarPositioning>();
    truck->AddComponent<ShotTarget>();
    return truck;
  }
  GameObject* Child(GameObject& parent, const char* name, glm::vec3 local) {
    GameObject* child = GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(local);
    return child;
  }

  // The player's combat truck with every weapon; the gun and barrel gun fire from the nose.
  PlayerManager* Player(glm::vec3 at = {0, 0.6f, 0}) {
    GameObject* truck = Truck("playercar", "Player", at);
    GameObject* body = Child(*truck, "Body", {0, 0, 0});
    // Each truck gets its own material, so a hit that recolours one body can't tint another.
    body->AddComponent<MeshRenderer>(MeshBuilder::Box({2, 1, 4}), std::make_shared<Material>());
    auto* player = truck->AddComponent<PlayerManager>();
    player->gm = level;
    player->carBody = body;
    // Entry 0 is the normal colour, entry 1 the one shown after a hit.
    player->damagecolor = {glm::vec4(1), {1, 0, 0, 1}};
    GameObject* gun = Child(*truck, "_ActivatedGun", {0, 0.3f, 2.2f});
    auto* script = gun->AddComponent<GunScript>();
    // The muzzle sits 2.2 + 0.1 = 2.3 m ahead of the truck's centre, 0.3 m clear of its own
    // collider.
    script->fireOrigin = Child(*gun, "fireOrigin", {0, 0, 0.1f});
    script->Gun_Yaxes = Child(*gun, "Gun_Yaxes", {0, 0, 0});
    player->_ActivatedGun = gun;
    GameObject* barrel = Child(*truck, "barrelGun", {0, 0, 2.2f});
    auto* barrelScript = barrel->AddComponent<BarrelGun>();
    barrelScript->fireOrigin = Child(*barrel, "fireOrigin", {0, 0, 0.1f});
    barrelScript->barrelRoll = Child(*barrel, "barrelRoll", {0, 0, 0});
    player->barrelGun = barrel;
    GameObject* launcher = Child(*truck, "Launcher", {0, 0.5f, 0});
    // The missile template and spawn point are left unset; a test that launches missiles supplies
    // them.
    auto* launch = launcher->AddComponent<Launcher>();
    launch->fireOrigin = Child(*launcher, "fireOrigin", {0, 0, 2.5f});
    player->Launcher = launcher;
    GameObject* shield = Child(*truck, "carSheild", {0, 0, 0});
    shield->AddComponent<Sheild>();
    shield->SetActive(false);
    player->carSheild = shield;
    level->links.level = record;
    return player;
  }

  // A computer truck facing +Z with one fixed barrel gun on its nose.
  EnemyManager* Enemy(const std::string& name, glm::vec3 at) {
    GameObject* truck = Truck(name, "Enemy", at);
    auto* enemy = truck->AddComponent<EnemyManager>();
    enemy->gm = level;
    enemy->enemyName = name;
    // Taken from the list size before this truck is added, so the first is number 1. Numbers can
    // repeat: with two trucks built and one removed, the next is number 2 again.
    enemy->Carnumber = static_cast<int>(level->enemies.size()) + 1;
    enemy->Rb = truck->GetComponent<Rigidbody>();
    enemy->Rc_Controller = truck->GetComponent<VehicleController>();
    enemy->torqueSpeed = {1000, 1100, 1200, 1300};
    enemy->_topspeed = {90, 110};
    enemy->EnemyHealth = GameObject::Create(name + "Health")->AddComponent<Image>();
    enemy->Enemytargetimage = Child(*truck, "Enemytargetimage", {0, 3, 0});
    enemy->Enemytargetimage->SetActive(false);
    GameObject* gun = Child(*truck, "barrelGun", {0, 0, 2.2f});
    auto* script = gun->AddComponent<EnemyBarrelGun>();
    script->fireOrigin = Child(*gun, "fireOrigin", {0, 0, 0.1f});
    // Seconds between shots: a test that runs 1.9 s counts on shots at 0, 0.5, 1.0 and 1.5 s.
    script->firerate = 0.5f;
    script->maxDistance = 35;
    enemy->barrelGun = gun;
    level->enemies.emplace_back(truck);
    return enemy;
  }

  // Carries the test's name so that different tests running in parallel processes do not share a
  // database. Tests with the same name in two suites would. The name is available because the
  // fixture is built while its test is current.
  const std::filesystem::path prefsFile =
      std::filesystem::temp_directory_path() /
      ("tf_combat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite3");
  Engine engine;
  // Borrowed pointers to components on the manager object; the fixture never deletes them.
  StandInCombatLevel* level = nullptr;
  LevelData* record = nullptr;
};

}  // namespace tf::test
