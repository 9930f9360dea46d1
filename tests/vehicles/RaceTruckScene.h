// Test fixture for the race trucks: an engine with physics, a stand-in level
// manager with real HUD widgets, effects and the level record, and builders
// for the player's and a computer truck and for tagged trigger volumes. The
// tests hand volumes to the trucks' trigger hooks directly, so the dispatch
// is tested without driving through the track.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/LevelData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "tracking/CarPositioning.h"
#include "tracking/LapTimeManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerRace_Manager.h"
#include "vehicles/RaceLevelManager.h"

namespace tf::test {

// Takes the level manager's place and records what the trucks ask of it in counters and vectors.
// It is a Component too, so tests can start coroutines on it that outlive a truck.
struct StandInRaceLevel : Component, RaceLevelManager {
  RaceTruckLinks links;
  bool Noson = false;
  // One entry per FinishRace routine that ran, so the size counts the hand-overs and the values
  // give the positions.
  std::vector<int> finishRoutinePositions;  // FinishRace
  std::vector<std::string> reportedNames;   // RaceFinish
  std::vector<int> reportedPositions;
  int freezes = 0, bestTimes = 0, finalLapBanners = 0, removals = 0;

  // Hands out a copy of the links, with Noson pointing at this object's flag. Widgets are shared
  // through their pointers, but a plain value such as currentlevel must be set before a truck asks
  // for the links.
  RaceTruckLinks raceTruckLinks() override {
    links.Noson = &Noson;
    return links;
  }
  Routine FinishRace(int pos, std::string, Ref<GameObject>, std::string) override {
    finishRoutinePositions.push_back(pos);
    // Makes this a coroutine that ends without waiting, so the position is recorded as soon as the
    // routine runs.
    co_return;
  }
  void RaceFinish(int pos, std::string playername, GameObject*, std::string) override {
    reportedPositions.push_back(pos);
    reportedNames.push_back(playername);
  }
  void FreezeEnemyPosRaceMode() override { ++freezes; }
  void BestTime(int) override { ++bestTimes; }
  void finalLapcheck() override { ++finalLapBanners; }
  Routine unHide_weapon(Ref<GameObject> weaPon) override {
    co_await WaitForSeconds{20};
    // The object may have been destroyed during the 20 s wait; the Ref is then false and nothing
    // is touched.
    if (weaPon) weaPon->SetActive(true);
  }
  Routine destroybarrel(Ref<GameObject> weaPon) override {
    ++removals;
    co_await WaitForSeconds{3};
    if (weaPon) Destroy(weaPon.get());
  }
};

class RaceTruckScene : public ::testing::Test {
 protected:
  RaceTruckScene() {
    // The store has to be open before a truck's start runs, as the player's start reads the name
    // from it.
    EXPECT_TRUE(PlayerPrefs::Open(prefsFile).ok());
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    GameObject* manager = GameObject::Create("GManger");
    level = manager->AddComponent<StandInRaceLevel>();
    record = manager->AddComponent<LevelData>();
    timer = GameObject::Create("LapTimer")->AddComponent<LapTimeManager>();
    timer->SetEnabled(false);  // its clocks are not under test
    // A reference, so the assignments below fill the level manager's own links and not a copy.
    RaceTruckLinks& l = level->links;
    l.level = record;
    l.Laps = Widget<Text>("Laps");
    l.checkpoints = Widget<Text>("checkpoints");
    l.alertmsg = Widget<Text>("alertmsg");
    l.Nos = Widget<Button>("Nos");
    l.carNos = Widget<Slider>("carNos");
    // The nitro slider counts in charges: 3 is full, and one charge runs it down by 1.
    l.carNos->maxValue = 3;
    l.Nostexttag = Hidden("Nostexttag");
    l.SpeedEffect = Hidden("SpeedEffect");
    l.nosEffect = Hidden("nosEffect");
    l.playermissileSound = Widget<AudioSource>("playermissileSound");
    l.tireMud = std::make_shared<Texture>(4, 4, "Mud");
    l.lapTime_manager = timer;
  }

  ~RaceTruckScene() override {
    PlayerPrefs::Close();
    // Close comes first, so that the database and its side files are no longer in use when they
    // are removed.
    for (auto suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
  }

  void Frames(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) engine.RunFrame(dt);
  }

  // A kinematic truck body with a controller and a race-position record.
  GameObject* Truck(const std::string& name) {
    GameObject* truck = GameObject::Create(name);
    // A kinematic body is not moved by gravity or contacts, so a truck stays at the origin while
    // frames run. The reset test's distances depend on that.
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    truck->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
    truck->AddComponent<VehicleController>();
    truck->AddComponent<CarPositioning>();
    return truck;
  }
  // The links to the level manager and effects are set before any frame, in time for the start.
  // Rc_Controller and carPos are not set here, so tests read them only after a frame has run.
  PlayerRace_Manager* PlayerTruck() {
    GameObject* truck = Truck("playercar");
    auto* race = truck->AddComponent<PlayerRace_Manager>();
    race->gm = level;
    race->nitro = Hidden("nitro", truck);
    race->watersplash = Hidden("watersplash", truck);
    return race;
  }
  EnemyRace_Manager* EnemyTruck(const std::string& name) {
    GameObject* truck = Truck(name);
    auto* race = truck->AddComponent<EnemyRace_Manager>();
    race->gm = level;
    race->enemyName = name;
    race->Rb = truck->GetComponent<Rigidbody>();
    race->Rc_Controller = truck->GetComponent<VehicleController>();
    // Four torque entries and two speed entries cover the highest indexes EngineTierForLevel is
    // expected to give, 3 and 1.
    race->torqueSpeed = {1000, 1100, 1200, 1300};
    race->topspeed = {90, 110};
    return race;
  }
  // A trigger volume with the tag the trucks react to, far from the trucks
  // so that only the test's own calls reach them.
  Collider& Volume(const std::string& tag) {
    GameObject* volume = GameObject::Create(tag);
    volume->SetTag(tag);
    // Each new volume lies 10 units further along x, at 1000, 1010, 1020 and so on, so the volumes
    // do not overlap one another either.
    volume->transform().SetPosition({1000.0f + 10.0f * static_cast<float>(volumes++), -500, 0});
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return *box;
  }
  // Without a parent the object becomes a root. It starts inactive, so a test that later finds it
  // active knows that the code under test showed it.
  GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->SetActive(false);
    return object;
  }
  template <class T>
  T* Widget(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
  std::string Label(Text* text) const { return text->text(); }

  // The running test's name keeps the stores of different tests apart.
  const std::filesystem::path prefsFile =
      std::filesystem::temp_directory_path() /
      ("tf_race_trucks_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite3");
  Engine engine;
  // These three point to components on objects in the engine's scene; the fixture does not delete
  // them.
  StandInRaceLevel* level = nullptr;
  LevelData* record = nullptr;
  LapTimeManager* timer = nullptr;
  // Counts the volumes made so far in a test and gives the next one its place.
  int volumes = 0;
};

}  // namespace tf::test
