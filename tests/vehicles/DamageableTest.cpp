/*
 * Drives Damageable props through hits, repeated hits and truck contact, using the scene from
 * PropScene. Damage lowers the hit points, and reaching zero swaps the intact model and bar for
 * the wreck and asks the level manager for a removal routine. That routine lives on whichever
 * component started it, which decides whether the prop still goes when a truck disappears.
 */
#include "PropScene.h"

#include <functional>
#include <vector>

#include "platform/core/Log.h"

namespace tf::test {
namespace {

using DestructibleProps = PropScene;

TEST_F(DestructibleProps, BreaksWhenTheHitPointsReachZero) {
  struct Case {
    float value;
    std::vector<float> hits;
    float left;
    bool broken;
  };
  const Case cases[] = {
      {100, {90}, 10, false},          {100, {90, 15}, -5, true}, {50, {50}, 0, true},  // exactly 0 breaks
      {100, {60, 39.5f}, 0.5f, false}, {110, {110}, 0, true},                           // a missile on a 110-point prop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Prop prop = Mine(c.value);
    Frames(1);
    // The level manager is shared by the cases and its counter keeps growing, so each case
    // compares the difference.
    const int removalsBefore = level->removalsStarted;
    for (float hit : c.hits) prop.damageable->Damage(hit);
    EXPECT_FLOAT_EQ(prop.damageable->value, c.left);
    EXPECT_EQ(prop.broken(), c.broken);
    EXPECT_EQ(prop.whole(), !c.broken);
    // No frame runs between the hits and this check, so the removal must have begun inside Damage
    // itself.
    EXPECT_EQ(level->removalsStarted - removalsBefore, c.broken ? 1 : 0);
  }
}

TEST_F(DestructibleProps, HitsOnAWreckBreakItAgainAndItGoesThreeSecondsAfterTheFirstBreak) {
  Prop prop = Mine(20);
  Frames(1);
  prop.damageable->Damage(25);
  Frames(50);
  prop.wreck->SetActive(false);  // something hid the wreck meanwhile: the next hit shows it again
  prop.damageable->Damage(15);
  EXPECT_FLOAT_EQ(prop.damageable->value, -20);
  EXPECT_TRUE(prop.broken());
  EXPECT_EQ(level->removalsStarted, 2);
  // 50 + 95 frames are 2.9 s, and ten more make 3.1 s. The second removal, begun at 1 s, would end
  // at 4 s, so it is the first one that takes the prop away.
  Frames(95);  // 2.9 s after the first break
  ASSERT_TRUE(prop.object);
  Frames(10);
  EXPECT_FALSE(prop.object);
}

// What the trucks do when they drive into a mine: break it, whatever its
// hit points, and start its removal on themselves.
struct MineBreaker : Component {
  void OnTriggerEnter(Collider& other) override {
    if (!other.CompareTag("Mines")) return;
    auto* mine = other.GetComponent<Damageable>();
    mine->BreakUp();
    StartCoroutine(FindObjectOfType<DamageLevelManager>()->destroybarrel(&mine->gameObject()));
  }
};

TEST_F(DestructibleProps, TruckBreaksAMineAtOnceAndItsRemovalEndsWithTheTruck) {
  std::vector<Prop> mines;
  std::vector<Ref<GameObject>> trucks;
  // The pairs stand 10 units apart, so each truck meets its own mine. At 10 units per second, half
  // a second brings a truck from z = 0 to its mine at z = 5.
  for (float x : {0.0f, 10.0f}) {
    mines.push_back(Mine(1000, {x, 0, 5}));
    GameObject* truck = GameObject::Create("Truck");
    truck->transform().SetPosition({x, 0, 0});
    truck->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
    Rigidbody* body = truck->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 10});
    truck->AddComponent<MineBreaker>();
    trucks.push_back(truck);
  }
  Frames(25);  // 0.5 s: both are over their mines
  for (const Prop& mine : mines) {
    EXPECT_TRUE(mine.broken());
    // BreakUp bypasses the hit points, so the value stays at 1000.
    EXPECT_FLOAT_EQ(mine.damageable->value, 1000);
  }
  Destroy(trucks[1].get());
  Frames(175);  // 4 s
  EXPECT_FALSE(mines[0].object) << "removed 3 s after the truck broke it";
  EXPECT_TRUE(mines[1].object) << "its removal stopped with the truck that started it";
}

TEST_F(DestructibleProps, WithoutALevelManagerTheWreckStaysAndSaysSo) {
  Destroy(&level->gameObject());
  Frames(1);
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it must be reset before the test returns. It is set
  // after the level manager has gone, to catch just the prop's own lines.
  SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  Prop prop = Mine(10);
  Frames(1);
  prop.damageable->Damage(10);
  Frames(200);
  SetLogSink(nullptr);
  EXPECT_TRUE(prop.broken());
  EXPECT_TRUE(prop.object);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("'Mine'"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tf::test
