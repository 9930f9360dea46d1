#include "PhysicsScene.h"

namespace tf::test {
namespace {

using Triggers = PhysicsScene;

TEST_F(Triggers, OnePassGivesOneEnterAStayEveryStepInsideAndOneExit) {
  GameObject* gate = TriggerBox("Gate", {0, 0, 0}, {2, 2, 2});
  gate->AddComponent<EventRecorder>(&logA)->SetEnabled(false);  // disabled ones hear events too
  Rigidbody* ball = Coaster("Ball", {-4, 0, 0}, {5, 0, 0});
  ball->gameObject().AddComponent<EventRecorder>(&logB);
  Step(100);  // 10 m: through the gate and well past it

  for (EventLog* log : {&logA, &logB}) {
    const std::string other = log == &logA ? "Ball" : "Gate";
    ASSERT_GE(log->events.size(), 3u);
    EXPECT_EQ(log->events.front(), "enter:" + other);
    EXPECT_EQ(log->events.back(), "exit:" + other);
    EXPECT_EQ(log->Count("enter:" + other), 1);
    EXPECT_EQ(log->Count("exit:" + other), 1);
    // Stays fill every step between, one per step.
    int stays = int(log->events.size()) - 2;
    EXPECT_EQ(log->Count("stay:" + other), stays);
    for (size_t i = 1; i < log->frames.size(); ++i) EXPECT_EQ(log->frames[i], log->frames[i - 1] + 1);
  }
  // The ball overlaps the gate while |x| < 1.5: 3 m at 5 m/s is 30 steps.
  EXPECT_NEAR(double(logB.events.size()), 30.0, 2.0);
}

TEST_F(Triggers, SleepingBodyInsideKeepsStaying) {
  Ground();
  TriggerBox("Pad", {0, 0.5f, 0}, {4, 1, 4})->AddComponent<EventRecorder>(&logA);
  Ball("Ball", {0, 0.5f, 0});
  Step(300);  // long enough for Bullet to put the ball to sleep
  EXPECT_EQ(logA.Count("enter:Ball"), 1);
  EXPECT_EQ(logA.Count("exit:Ball"), 0);
  EXPECT_EQ(logA.Count("stay:Ball"), 299);
}

TEST_F(Triggers, IgnoredLayerPairNeverMeets) {
  GameObject* gate = TriggerBox("Gate", {0, 0, 0}, {2, 2, 2});
  gate->SetLayer(9);
  gate->AddComponent<EventRecorder>(&logA);
  Coaster("Other", {-4, 0, 0}, {5, 0, 0})->gameObject().SetLayer(8);
  Coaster("Own", {-4, 0, 3}, {5, 0, -5})->gameObject().SetLayer(9);
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Step(100);
  EXPECT_EQ(logA.Count("enter:Other"), 0);
  EXPECT_EQ(logA.Count("enter:Own"), 1);
}

TEST_F(Triggers, ChangingLayerLeavesTheTrigger) {
  GameObject* gate = TriggerBox("Gate", {0, 0, 0}, {4, 4, 4});
  gate->SetLayer(9);
  gate->AddComponent<EventRecorder>(&logA);
  Rigidbody* ball = Coaster("Ball", {0, 0, 0}, {0, 0, 0});
  Physics::IgnoreLayerCollision(8, 9);
  Step(5);
  ball->gameObject().SetLayer(8);
  Step(5);
  EXPECT_EQ(logA.Count("enter:Ball"), 1);
  EXPECT_EQ(logA.Count("exit:Ball"), 1);
  EXPECT_EQ(logA.Count("stay:Ball"), 4);
}

TEST_F(Triggers, IgnoredLayersAlsoStopCollisions) {
  Ground()->SetLayer(4);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  ball->gameObject().SetLayer(5);
  Physics::IgnoreLayerCollision(4, 5);
  Step(50);
  EXPECT_LT(ball->position().y, -1.0f);
}

// When the truck enters, removes its own object or the truck.
struct Remover : Component {
  enum class How { DestroySelf, DeactivateSelf, DestroyTruck, DeactivateTruck };
  explicit Remover(How how) : how(how) {}
  void OnTriggerEnter(Collider& other) override {
    if (other.name() != "Truck") return;
    bool self = how == How::DestroySelf || how == How::DeactivateSelf;
    GameObject& target = self ? gameObject() : other.gameObject();
    if (how == How::DestroySelf || how == How::DestroyTruck)
      Destroy(&target);
    else
      target.SetActive(false);
  }
  How how;
};

TEST_F(Triggers, RemovingAnObjectInsideEnterIsSafeAndEndsItsEvents) {
  using How = Remover::How;
  for (How how : {How::DestroySelf, How::DeactivateSelf, How::DestroyTruck, How::DeactivateTruck}) {
    SCOPED_TRACE(int(how));
    logA = {};
    logB = {};
    logC = {};
    GameObject* pickup = TriggerBox("Pickup", {0, 0, 0}, {2, 2, 2});
    pickup->AddComponent<Remover>(how);
    pickup->AddComponent<EventRecorder>(&logA);
    Coaster("Truck", {-2, 0, -0.6f}, {5, 0, 0})->gameObject().AddComponent<EventRecorder>(&logB);
    // Sits inside all along: its pair must survive the other one going.
    Coaster("Other", {0, 0, 0.6f}, {0, 0, 0})->gameObject().AddComponent<EventRecorder>(&logC);
    // Several fixed steps per frame, so a destroyed object lingers for a few steps.
    for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);

    EXPECT_EQ(logB.Count("exit:Pickup") + logC.Count("exit:Pickup") + logA.Count("exit:Truck"), 0);
    if (how == How::DestroySelf || how == How::DeactivateSelf) {
      // The pickup heard nothing from the step it went; both bodies heard it once more.
      EXPECT_EQ(logA.Count("enter:Truck"), 0);
      EXPECT_EQ(logB.events, std::vector<std::string>{"enter:Pickup"});
      EXPECT_EQ(logC.events.back(), "stay:Pickup");
      EXPECT_LT(logC.events.size(), 15u);  // it stopped staying when the pickup went
    } else {
      // The truck hears at most the enter that is delivered before its removal.
      EXPECT_LE(logB.Count("enter:Pickup"), 1);
      EXPECT_EQ(logB.Count("stay:Pickup"), 0);
      EXPECT_EQ(logA.Count("enter:Truck"), 1);
      EXPECT_EQ(logA.Count("stay:Truck"), 0);
      EXPECT_EQ(logC.Count("stay:Pickup"), 49);  // 50 steps, all inside
    }
    engine.DestroyAll();
  }
}

}  // namespace
}  // namespace tf::test
