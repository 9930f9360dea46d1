// The rules of the combat trucks: health and its bar, the shield, the kill
// that counts once, the lap-line win and the pick-ups.
#include "CombatScene.h"
#include "vehicles/HealthBand.h"

namespace tf::test {
namespace {

using CombatTruckTest = CombatScene;

// The exact edges 0.75 and 0.25 belong to no band and give back the colour passed in. Grey is no
// band's colour, so the result shows which path was taken. Both edges are exact in binary floating
// point.
TEST_F(CombatTruckTest, HealthBarBandsKeepTheirColourOnTheEdges) {
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
  const struct {
    float fraction;
    glm::vec4 colour;
  } cases[] = {{1.0f, health_colours::kGreen},  {0.76f, health_colours::kGreen},  {0.75f, grey},
               {0.7f, health_colours::kYellow}, {0.26f, health_colours::kYellow}, {0.25f, grey},
               {0.1f, health_colours::kRed},    {0.0f, health_colours::kRed}};
  for (const auto& c : cases) EXPECT_EQ(HealthBandColour(c.fraction, grey), c.colour) << c.fraction;
}

TEST_F(CombatTruckTest, PlayerHitsLowerHealthUnlessShielded) {
  PlayerManager* player = Player();
  Frames(1);
  Image& bar = *level->combat.playerhealth;
  player->Damage(30);
  // 100 - 30 leaves 70, a fraction of 0.7, which lies in the yellow band.
  EXPECT_FLOAT_EQ(player->playerHealth, 70);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.7f);
  EXPECT_EQ(bar.color, health_colours::kYellow);
  Material& body = *player->carBody->GetComponent<MeshRenderer>()->material();
  EXPECT_EQ(body.color(), player->damagecolor[1]);
  RunFor(2.1f);
  EXPECT_EQ(body.color(), player->damagecolor[0]);

  player->RaiseShield();
  Frames(1);
  // The shield has to stop the hit colour as well as the loss of health.
  player->Damage(30);
  EXPECT_FLOAT_EQ(player->playerHealth, 70);
  EXPECT_EQ(body.color(), player->damagecolor[0]);

  // Clears the flag directly instead of waiting for the shield to run out; the next hit then takes
  // exactly the 70 points left.
  player->shield = false;
  player->Damage(70);
  EXPECT_TRUE(player->die);
  player->Damage(5);  // a hit on the wreck
  // Still one after the second hit, so a dead truck must not report its loss again.
  EXPECT_EQ(level->losses, 1);
  RunFor(5.1f);
  EXPECT_EQ(engine.Find("playercar"), nullptr);
}

// The shield lasts its full 10 seconds; the gauge counts the whole seconds left.
TEST_F(CombatTruckTest, ShieldLastsTenSeconds) {
  PlayerManager* player = Player();
  Frames(1);
  player->RaiseShield();
  Slider& gauge = *level->combat.carshield;
  Frames(1);
  EXPECT_FLOAT_EQ(gauge.value(), 10);
  // With the frame above this makes 496 frames, or 9.92 s. About 0.08 s is left, which the gauge
  // still shows as 1. The next 7 frames bring the total to 10.06 s, past the end.
  RunFor(9.9f);
  EXPECT_TRUE(player->shield);
  EXPECT_FLOAT_EQ(gauge.value(), 1);
  RunFor(0.14f);
  EXPECT_FALSE(player->shield);
  EXPECT_FALSE(player->carSheild->activeSelf());
  EXPECT_FALSE(gauge.gameObject().activeSelf());
  player->RaiseShield();  // a fresh showing starts a fresh 10 seconds
  Frames(1);
  EXPECT_FLOAT_EQ(gauge.value(), 10);
}

TEST_F(CombatTruckTest, AComputerTruckIsDestroyedAndCountedOnce) {
  EnemyManager* enemy = Enemy("Scrapjaw", {0, 0.6f, 20});
  Frames(1);
  enemy->Damage(75);
  EXPECT_FLOAT_EQ(enemy->EnemyHealth->fillAmount, 0.25f);
  // Only 25 points are left, so this hit overshoots; the bar must stop at 0 and not go negative.
  enemy->Damage(100);
  EXPECT_TRUE(enemy->Enemydie);
  EXPECT_FLOAT_EQ(enemy->EnemyHealth->fillAmount, 0.0f);
  EXPECT_EQ(enemy->EnemyHealth->color, health_colours::kRed);
  // The truck leaves the living list at the moment of the kill, while its object stays in the
  // scene for a while as a wreck that can still be hit.
  EXPECT_TRUE(level->enemies.empty());
  EXPECT_FALSE(enemy->barrelGun->activeSelf());
  RunFor(1);
  enemy->Damage(20);  // a hit on the wreck before it is removed
  RunFor(1.5f);
  EXPECT_EQ(level->kills, 1);
  EXPECT_EQ(level->notices, 1);
  EXPECT_EQ(level->combat.enemykilled->text(), "Kill =1");
  EXPECT_EQ(engine.Find("Scrapjaw"), nullptr);
}

// With no computer truck left, the lap line that begins the final lap meets
// two finish rules: the race is handed over once.
TEST_F(CombatTruckTest, LapLineWinWithNoTruckLeftIsHandedOverOnce) {
  const struct {
    int laps, lapBefore;
    int finishes;
  } cases[] = {{3, 1, 1}, {3, 2, 1}, {2, 1, 1}, {3, 3, 1}};
  // The cases share one scene, so each resets the finish count and removes its truck before the
  // next is built.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.laps << " laps, lap " << c.lapBefore);
    record->laps = c.laps;
    level->finishRoutines = 0;
    PlayerManager* player = Player();
    Frames(1);
    player->lap = c.lapBefore;
    GameObject* arm = GameObject::Create("lapbool");
    arm->SetTag("lapbool");
    GameObject* line = GameObject::Create("Lapcheck");
    line->SetTag("Lapcheck");
    // The handler is called directly, so no physics contact is needed. The lapbool trigger comes
    // first and the Lapcheck line second.
    player->OnTriggerEnter(*arm->AddComponent<BoxCollider>());
    player->OnTriggerEnter(*line->AddComponent<BoxCollider>());
    EXPECT_TRUE(player->RaceFinish);
    EXPECT_EQ(level->finishRoutines, c.finishes);
    Destroy(&player->gameObject());
    Frames(1);
  }
}

TEST_F(CombatTruckTest, AmmunitionPickupFillsEveryFittedGun) {
  PlayerManager* player = Player();
  player->ManualGun = player->AutomaticGun = true;
  Frames(1);
  // The fixture does not fill in gunscript, so a frame has to run before the test can use it.
  player->gunscript->manualbullets = 3;
  player->gunscript->manualbulletsEnd = true;
  player->gunscript->autobullets = 0;
  GameObject* pickup = GameObject::Create("Weapon");
  pickup->SetTag("Weapon");
  player->OnTriggerEnter(*pickup->AddComponent<BoxCollider>());
  // The pick-up adds 20 to what is left: 3 + 20 = 23 here, and 0 + 20 = 20 for the automatic gun.
  EXPECT_EQ(player->gunscript->manualbullets, 23);
  EXPECT_EQ(player->gunscript->autobullets, 20);
  EXPECT_FALSE(player->gunscript->manualbulletsEnd);
  EXPECT_EQ(PlayerPrefs::GetInt("manualgunBullets"), 23);
  EXPECT_EQ(PlayerPrefs::GetInt("autogunBullets"), 20);
  EXPECT_FALSE(pickup->activeSelf());
  RunFor(20.1f);
  EXPECT_TRUE(pickup->activeSelf());

  // Neither launcher fitted: a missile pick-up only hides itself.
  GameObject* missiles = GameObject::Create("missile");
  missiles->SetTag("missile");
  player->OnTriggerEnter(*missiles->AddComponent<BoxCollider>());
  EXPECT_EQ(player->launcher->Missiles, 0);
  // The store is new for this test, so a missing key proves that nothing was written.
  EXPECT_FALSE(PlayerPrefs::HasKey("missiles"));
  EXPECT_FALSE(missiles->activeSelf());
}

}  // namespace
}  // namespace tf::test
