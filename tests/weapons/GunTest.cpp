// The guns of both sides: fire rate, ammunition and its stored count, the
// empty gun, the barrel roll, and the fixed enemy guns that fire only at a
// player in front of them.
#include "CombatScene.h"
#include "platform/core/Time.h"

namespace tf::test {
namespace {

using GunTest = CombatScene;

TEST_F(GunTest, HeldManualGunFiresAtItsRateAndStoresEveryBullet) {
  PlayerManager* player = Player();
  EnemyManager* enemy = Enemy("target", {0, 0.6f, 30});
  Frames(1);
  GunScript& gun = *player->gunscript;
  gun.firerate = 0.2f;
  gun.damage = 5;
  gun.manualbullets = 50;
  gun.manualShot();
  RunFor(1.0f, 1.0f / 60);
  gun.manualShotstop();
  const int shots = 50 - gun.manualbullets;
  EXPECT_GE(shots, 5);
  EXPECT_LE(shots, 6);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), gun.manualbullets);
  EXPECT_FLOAT_EQ(enemy->Health, 100.0f - 5.0f * static_cast<float>(shots));
}

TEST_F(GunTest, TheLastBulletEmptiesTheGun) {
  PlayerManager* player = Player();
  Enemy("target", {0, 0.6f, 30});
  Frames(1);
  GunScript& gun = *player->gunscript;
  gun.manualbullets = 2;
  gun.manualShot();
  RunFor(2);
  EXPECT_EQ(gun.manualbullets, 0);
  EXPECT_TRUE(gun.manualbulletsEnd);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), 0);

  // The automatic gun also switches auto fire off.
  player->AutomaticGun = player->autoFireOn = true;
  gun.autobullets = 1;
  level->combat.Aimui = GameObject::Create("Aimui")->AddComponent<Image>();
  level->combat.Aimui->fillAmount = 1.0f;
  player->closetEnemy = level->enemies.front();
  RunFor(0.5f);
  EXPECT_EQ(gun.autobullets, 0);
  EXPECT_TRUE(gun.autobulletsEnd);
  EXPECT_FALSE(player->autoFireOn);
}

TEST_F(GunTest, BarrelGunSpendsOnlyOnAHitAndRollsItsBarrel) {
  PlayerManager* player = Player();
  Frames(1);
  BarrelGun& barrel = *player->_barrelGun;
  barrel.bullets = 20;
  barrel.firerate = 0.1f;
  barrel.manualShot();
  RunFor(0.5f);
  EXPECT_EQ(barrel.bullets, 20);  // nothing within 200 m
  Enemy("target", {0, 0.6f, 40});
  Frames(1);
  const int before = barrel.bullets;
  const float rollBefore = barrel.barrelRoll->transform().localEulerAngles().z;
  while (before - barrel.bullets < 10) engine.RunFrame(0.02f);
  EXPECT_NEAR(barrel.barrelRoll->transform().localEulerAngles().z - rollBefore, 140.0f, 0.01f);
}

// The fixed gun fires at a player in front of it within reach, 2 a shot, at
// most once per fire interval; behind it, or under a shield, the player is safe.
TEST_F(GunTest, EnemyGunsHitOnlyAPlayerInFrontOfThem) {
  const struct {
    glm::vec3 player;
    bool shielded;
    float health;
  } cases[] = {{{0, 0.6f, 20}, false, 100 - 2 * 4},
               {{0, 0.6f, -20}, false, 100},
               {{0, 0.6f, 60}, false, 100},
               {{0, 0.6f, 20}, true, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player.z);
    PlayerManager* player = Player(c.player);
    EnemyManager* enemy = Enemy("gunner", {0, 0.6f, 0});
    if (c.shielded) player->RaiseShield();
    Frames(1);
    RunFor(1.9f);  // shots at 0, 0.5, 1.0 and 1.5 s
    EXPECT_FLOAT_EQ(player->playerHealth, c.health);
    Destroy(&player->gameObject());
    Destroy(&enemy->gameObject());
    level->enemies.clear();
    Frames(1);
  }
}

}  // namespace
}  // namespace tf::test
