/*
 * Lets bodies fall, bounce and slide through real physics steps of 0.02 seconds and compares the
 * outcome with the textbook formulas. One test reads the collision events both sides receive; the
 * others measure how the materials of two touching colliders act together. Tolerances leave room
 * for the step size. Where a test runs several scenes on one engine, it destroys all objects after
 * each, so no body of one round meets those of the next.
 */
#include <cmath>

#include "PhysicsScene.h"

namespace tf::test {
namespace {

using Collisions = PhysicsScene;

std::shared_ptr<PhysicsMaterial> Bouncy(float bounciness) {
  return std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.6f, bounciness, "test"});
}

TEST_F(Collisions, EnterCarriesContactsNormalsAndImpactSpeedForBothSides) {
  Ground()->AddComponent<EventRecorder>(&logA);
  // The ball's bottom falls 5 m: it lands at sqrt(2 g h).
  Rigidbody* ball = Ball("Ball", {0, 5.5f, 0});
  ball->gameObject().AddComponent<EventRecorder>(&logB);
  Step(200);  // lands, settles and rests

  ASSERT_EQ(logB.collisions.size(), 1u) << "a resting body must not re-enter";
  ASSERT_EQ(logA.collisions.size(), 1u);
  const Collision& onBall = logB.collisions[0];
  const Collision& onGround = logA.collisions[0];
  // About 9.9 m/s. Gravity adds roughly 0.2 m/s per step, so the tolerance of 0.4 covers landing a
  // step early or late.
  float landing = std::sqrt(2.0f * 9.81f * 5.0f);
  EXPECT_NEAR(onBall.impactSpeed, landing, 0.4f);
  EXPECT_FLOAT_EQ(onGround.impactSpeed, onBall.impactSpeed);

  EXPECT_EQ(onBall.gameObject->name(), "Ground");
  // The ground has a collider but no Rigidbody, so the ball is told of no body on the other side.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  EXPECT_EQ(onGround.rigidbody, ball);
  EXPECT_EQ(onGround.collider, ball->GetComponent<Collider>());
  // Relative velocity is the other side's minus this side's.
  EXPECT_NEAR(onBall.relativeVelocity.y, landing, 0.4f);
  // The ground sees the ball coming down at -9.9; the ball, subtracting its own velocity from the
  // still ground's, gets +9.9.
  EXPECT_NEAR(onGround.relativeVelocity.y, -landing, 0.4f);

  ASSERT_FALSE(onBall.contacts.empty());
  ASSERT_EQ(onGround.contacts.size(), onBall.contacts.size());
  const ContactPoint& c = onBall.contacts[0];
  EXPECT_NEAR(c.point.x, 0.0f, 0.05f);
  EXPECT_NEAR(c.point.y, 0.0f, 0.3f);    // caught within one step's fall
  EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  // Each side gets the normal that points towards itself, so the two are opposite.
  EXPECT_NEAR(onGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(c.thisCollider, ball->GetComponent<Collider>());
  EXPECT_EQ(c.otherCollider->name(), "Ground");
  EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
}

TEST_F(Collisions, BouncinessAndFrictionCombineByAverage) {
  struct Case {
    float groundBounce, ballBounce;
    float minRebound, maxRebound;  // fraction of the landing speed
  };
  // The uneven case tells the rules apart: the average of 1 and 0 is 0.5, inside its band, while
  // taking the larger value or the product would give 1 or 0.
  for (Case c : {Case{0, 0, 0.0f, 0.05f}, Case{1, 1, 0.85f, 1.05f}, Case{1, 0, 0.35f, 0.65f}}) {
    SCOPED_TRACE(c.ballBounce);
    GameObject* ground = Ground();
    ground->GetComponent<Collider>()->SetMaterial(Bouncy(c.groundBounce));
    Rigidbody* ball = Ball("Ball", {0, 5.5f, 0});
    ball->GetComponent<Collider>()->SetMaterial(Bouncy(c.ballBounce));
    float rebound = 0.0f;
    // 80 steps are 1.6 seconds. The fall takes about 1.01, so the highest upward speed seen is
    // that of the first rebound.
    for (int i = 0; i < 80; ++i) {
      Step();
      rebound = std::max(rebound, ball->velocity().y);
    }
    float landing = std::sqrt(2.0f * 9.81f * 5.0f);
    EXPECT_GE(rebound / landing, c.minRebound);
    EXPECT_LE(rebound / landing, c.maxRebound);
    engine.DestroyAll();
  }
}

TEST_F(Collisions, IcyGroundLetsASlidingBoxGoFurther) {
  auto slide = [&](float friction) {
    GameObject* ground = Ground();
    // Both colliders share this material, so averaging leaves the friction as given.
    auto surface = std::make_shared<PhysicsMaterial>(PhysicsMaterial{friction, friction, 0, "test"});
    ground->GetComponent<Collider>()->SetMaterial(surface);
    GameObject* box = StaticBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    box->GetComponent<Collider>()->SetMaterial(surface);
    // Adding a Rigidbody turns the static box into a moving one.
    Rigidbody* rb = box->AddComponent<Rigidbody>();
    // Lets the box settle on the ground before it is pushed, so that friction acts from the start.
    Step(5);
    rb->SetVelocity({5, 0, 0});
    // Two seconds are enough for the box on dirt to stop, after about 0.64 seconds and 1.6 m. On
    // ice it is still sliding, some 9 m away.
    Step(100);
    float x = rb->position().x;
    engine.DestroyAll();
    return x;
  };
  float onIce = slide(0.05f), onDirt = slide(0.8f);
  EXPECT_GT(onIce, onDirt + 5.0f);
  EXPECT_NEAR(onDirt, 25.0f / (2 * 0.8f * 9.81f), 0.5f);  // v² / (2 µ g)
}

}  // namespace
}  // namespace tf::test
