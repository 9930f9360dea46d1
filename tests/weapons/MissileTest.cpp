// The player's missiles in flight: thrust, the hit and the damage by level.
#include "CombatScene.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/MissileFunc.h"
#include "weapons/WeaponLayers.h"

namespace tf::test {
namespace {

class MissileTest : public CombatScene {
 protected:
  MissileTest() { weapon_layers::ConfigureWeaponLayers(); }

  static GameObject* Missile() {
    GameObject* missile = GameObject::Create("Missile");
    missile->SetLayer(weapon_layers::kPlayerMissiles);
    auto* body = missile->AddComponent<Rigidbody>();
    body->SetMass(1);
    body->SetDrag(1);
    body->SetUseGravity(false);
    missile->AddComponent<SphereCollider>()->SetRadius(0.25f);
    missile->AddComponent<MissileFunc>();
    return missile;
  }
};

// A plain missile crosses the gap under its own thrust and deals the level's damage.
TEST_F(MissileTest, PlainMissileDamageDependsOnTheLevel) {
  const struct {
    int level;
    float health;
  } cases[] = {{40, 70}, {45, 82}, {41, 82}, {56, 82}, {57, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    level->links.currentlevel = c.level;
    PlayerManager* player = Player({0, 0.6f, -30});
    EnemyManager* enemy = Enemy("target", {0, 0.6f, 20});
    player->launcher = player->Launcher->GetComponent<Launcher>();
    player->launcher->missileTemplate = Missile;
    player->launcher->MissileSpawnpoint = Child(*player->Launcher, "spawn", {0, 0, 3});
    player->launcher->Missiles = 4;
    Frames(2);
    player->launcher->missilelaunch();
    EXPECT_EQ(player->launcher->Missiles, 3);
    RunFor(3);
    EXPECT_FLOAT_EQ(enemy->Health, c.health);
    Destroy(&player->gameObject());
    Destroy(&enemy->gameObject());
    level->enemies.clear();
    Frames(1);
  }
}

// Before the level start loads the counts, a launch fires nothing and keeps the stored missiles.
TEST_F(MissileTest, ALaunchBeforeTheCountIsLoadedKeepsTheStoredMissiles) {
  PlayerPrefs::SetInt("missiles", 10);
  PlayerPrefs::SetInt("Guidedmissiles", 6);
  PlayerManager* player = Player();
  Frames(1);
  player->launcher->missileTemplate = Missile;
  player->launcher->missilelaunch();
  player->launcher->GuidedMissieLaunch();
  EXPECT_EQ(player->launcher->missile_instance.get(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("missiles"), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("Guidedmissiles"), 6);
}

}  // namespace
}  // namespace tf::test
