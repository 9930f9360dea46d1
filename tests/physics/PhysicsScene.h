// Test fixture: an engine with a PhysicsSystem and builders for the bodies
// the physics tests drop, roll and sweep, plus a component that records the
// events its object receives.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tf::test {

// What one object heard, in order: "enter:Other", "stay:Other", "exit:Other", "hit:Other".
struct EventLog {
  std::vector<std::string> events;
  std::vector<long> frames;
  std::vector<Collision> collisions;
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
  }
};

struct EventRecorder : Component {
  explicit EventRecorder(EventLog* log) : log(log) {}
  void OnTriggerEnter(Collider& other) override { Note("enter:" + other.name()); }
  void OnTriggerStay(Collider& other) override { Note("stay:" + other.name()); }
  void OnTriggerExit(Collider& other) override { Note("exit:" + other.name()); }
  void OnCollisionEnter(const Collision& c) override {
    Note("hit:" + c.gameObject->name());
    log->collisions.push_back(c);
  }
  void Note(const std::string& e) {
    log->events.push_back(e);
    log->frames.push_back(Time::frameCount());
  }
  EventLog* log;
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { engine.AddSystem(std::make_unique<PhysicsSystem>()); }

  // Frames of one fixed step each.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.RunFrame(0.02f);
  }

  GameObject* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  // A 100 m slab whose top face is y = 0.
  GameObject* Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
  GameObject* TriggerBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    GameObject* go = StaticBox(name, position, size);
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return go;
  }
  Rigidbody* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go->AddComponent<Rigidbody>();
  }
  // A ball that coasts along a velocity with no gravity.
  Rigidbody* Coaster(const std::string& name, const glm::vec3& position, const glm::vec3& velocity) {
    Rigidbody* rb = Ball(name, position);
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
    return rb;
  }

  // Logs first, so they outlive the engine's shutdown.
  EventLog logA, logB, logC;
  Engine engine;
};

}  // namespace tf::test
