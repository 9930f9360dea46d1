// Test fixture: an engine with physics and a fresh prefs store, a stand-in
// level manager that runs the ranking after each frame the way the real one
// does, and builders for labelled lap clocks, trucks and their markers.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "tracking/CarPositioning.h"
#include "tracking/CarRanking.h"
#include "tracking/LapTimeManager.h"
#include "tracking/TrackingLevelManager.h"

namespace tf::test {

struct StandInLevelManager : Component, TrackingLevelManager {
  bool survival = false;
  int missionFailedCalls = 0, combatLevelFinishCalls = 0;
  bool rearmCountdown = false;  // CombatLevelFinish starts the next stage's countdown
  Text* Laps = nullptr;

  std::vector<RankedCar> CarPositioningScript;
  int Position = 0;
  bool calculatePositions = false;
  Text* playerUi_Value = nullptr;
  CarPositioning* playerRecord = nullptr;
  std::vector<Ref<GameObject>> Totalenemy;

  bool survivalLevel() const override { return survival; }
  void CombatLevelFinish() override {
    ++combatLevelFinishCalls;
    if (rearmCountdown) GetComponent<LapTimeManager>()->checktimer = true;
  }
  void missionFailed() override {
    ++missionFailedCalls;
    GetComponent<LapTimeManager>()->checktimer = true;  // the real one clears it; the timer must clear it after
  }
  Text* lapsLabel() override { return Laps; }

  void LateUpdate() override {
    if (!calculatePositions) return;
    std::erase_if(Totalenemy, [](const Ref<GameObject>& truck) { return !truck; });
    RankCarPositions(CarPositioningScript, Position,
                     {playerUi_Value, playerRecord, static_cast<int>(Totalenemy.size()) + 1});
  }
};

class TrackingScene : public ::testing::Test {
 protected:
  TrackingScene() {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("tf_tracking_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
    EXPECT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite3").ok());
    LapTimeManager::ResetTime();
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    manager = GameObject::Create("GManger");
    level = manager->AddComponent<StandInLevelManager>();
  }
  ~TrackingScene() override {
    engine.DestroyAll();
    PlayerPrefs::Close();
    std::filesystem::remove_all(folder_);
  }

  void Frames(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) engine.RunFrame(dt);
  }
  Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }

  // The race timer on the level manager's object, with every label.
  LapTimeManager* Timer() {
    LapTimeManager* timer = manager->AddComponent<LapTimeManager>();
    timer->MinuteBox = &Label("MinuteBox")->gameObject();
    timer->SecondBox = &Label("SecondBox")->gameObject();
    timer->MilliBox = &Label("MilliBox")->gameObject();
    timer->bestTime = Label("bestTime");
    timer->rawtime = Label("rawtime");
    timer->checkpointtime = Label("checkpointtime");
    return timer;
  }
  static std::string Shown(const Ref<GameObject>& box) { return box->GetComponent<Text>()->text(); }

  // A truck on its own layer with its record and a hidden floating label.
  CarPositioning* Truck(const std::string& name, int layer, const glm::vec3& at) {
    GameObject* truck = GameObject::Create(name);
    truck->SetLayer(layer);
    truck->transform().SetPosition(at);
    truck->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
    Rigidbody* body = truck->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    CarPositioning* record = truck->AddComponent<CarPositioning>();
    GameObject* label = GameObject::Create(name + "Label", &truck->transform());
    record->postionText = label->AddComponent<TextMesh>();
    label->SetActive(false);
    return record;
  }
  // A trigger volume that only trucks on truckLayer meet.
  GameObject* Volume(const std::string& tag, int layer, int truckLayer, const glm::vec3& at) {
    GameObject* volume = GameObject::Create(tag);
    volume->SetTag(tag);
    volume->SetLayer(layer);
    volume->transform().SetPosition(at);
    BoxCollider* box = volume->AddComponent<BoxCollider>();
    box->SetSize({4, 3, 1});
    box->SetIsTrigger(true);
    for (int other = 8; other < 16; ++other)
      if (other != truckLayer) Physics::IgnoreLayerCollision(layer, other);
    return volume;
  }

  std::filesystem::path folder_;
  Engine engine;
  GameObject* manager = nullptr;
  StandInLevelManager* level = nullptr;
};

}  // namespace tf::test
