// Test fixture: an engine with physics, a stand-in level manager with the
// real removal routine's timing, and a builder for a breakable prop with its
// intact model, wreck and health bar.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/DamageLevelManager.h"
#include "vehicles/Damageable.h"

namespace tf::test {

struct StandInLevelManager : Component, DamageLevelManager {
  int removalsStarted = 0;
  Routine destroybarrel(Ref<GameObject> weaPon) override {
    ++removalsStarted;
    co_await WaitForSeconds{3};
    if (weaPon) Destroy(weaPon.get());
  }
};

struct Prop {
  Damageable* damageable;
  Ref<GameObject> object, intact, wreck, bar;

  bool broken() const { return !intact->activeSelf() && wreck->activeSelf() && !bar->activeSelf(); }
  bool whole() const { return intact->activeSelf() && !wreck->activeSelf() && bar->activeSelf(); }
};

class PropScene : public ::testing::Test {
 protected:
  PropScene() {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    level = GameObject::Create("GManger")->AddComponent<StandInLevelManager>();
  }

  void Frames(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) engine.RunFrame(dt);
  }

  // A mine: a trigger volume tagged "Mines" with its three groups as children.
  Prop Mine(float value, const glm::vec3& at = {0, 0, 0}) {
    GameObject* mine = GameObject::Create("Mine");
    mine->SetTag("Mines");
    mine->transform().SetPosition(at);
    BoxCollider* box = mine->AddComponent<BoxCollider>();
    box->SetSize({2, 1, 2});
    box->SetIsTrigger(true);
    GameObject* intact = GameObject::Create("Intact", &mine->transform());
    GameObject* wreck = GameObject::Create("Wreck", &mine->transform());
    GameObject* bar = GameObject::Create("Bar", &mine->transform());
    wreck->SetActive(false);
    Damageable* damageable = mine->AddComponent<Damageable>();
    damageable->mainmodel = {intact};
    damageable->destroyed = {wreck};
    damageable->bar = {bar};
    damageable->value = value;
    return {damageable, mine, intact, wreck, bar};
  }

  Engine engine;
  StandInLevelManager* level = nullptr;
};

}  // namespace tf::test
