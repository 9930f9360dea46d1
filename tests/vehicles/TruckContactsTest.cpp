/*
 * Checks what happens to a truck in water and on a mine, by calling the contact functions and
 * trigger handlers directly instead of driving into anything. The water cases pass a body, a
 * speed, a tyre material and a splash object to StayInWater, then undo it with LeaveWater or the
 * truck's own trigger exit. The mine case hands one trigger to a player truck and then to a
 * computer truck, and expects the same outcome.
 */
#include <gtest/gtest.h>

#include "RaceTruckScene.h"
#include "platform/render/Material.h"
#include "vehicles/Damageable.h"
#include "vehicles/TruckContacts.h"

namespace tf::test {
namespace {

using TruckContactsTest = RaceTruckScene;

TEST_F(TruckContactsTest, WaterDragsTheBodyAndSplashesAndMudsOnlyAbove15) {
  struct Case {
    float speed;
    bool splashBefore, splashAfter, mud;
  };
  // Above 15 the splash comes on and the tyres get mud; below 15 the splash goes off. At exactly
  // 15 the splash keeps whatever state it had, which is why that speed appears twice, once from
  // each state.
  const Case cases[] = {{16, false, true, true},
                        {14, true, false, false},
                        {15, true, true, false},
                        {15, false, false, false}};
  for (const Case& c : cases) {
    GameObject* truck = Truck("truck");
    Rigidbody* body = truck->GetComponent<Rigidbody>();
    GameObject* splash = GameObject::Create("watersplash");
    splash->SetActive(c.splashBefore);
    // A new material for each case, so mud from the 16 case cannot show up in the later ones.
    Material tyres("Tyre");
    StayInWater(body, c.speed, &tyres, level->links.tireMud, splash);
    SCOPED_TRACE(c.speed);
    EXPECT_FLOAT_EQ(body->drag(), 0.7f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    EXPECT_EQ(splash->activeSelf(), c.splashAfter);
    EXPECT_EQ(tyres.GetTexture("_DecalTex") != nullptr, c.mud);
    LeaveWater(body, splash);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_FLOAT_EQ(body->drag(), 0.01f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.5f);
  }
}

TEST_F(TruckContactsTest, MudStaysOnTheTyresAfterLeavingTheWater) {
  PlayerRace_Manager* race = PlayerTruck();
  race->TireMat = std::make_shared<Material>("Tyre");
  Frames(1);
  StayInWater(race->Rb.get(), 40, race->TireMat.get(), level->links.tireMud, race->watersplash.get());
  race->OnTriggerExit(Volume("Water"));
  EXPECT_EQ(race->TireMat->GetTexture("_DecalTex"), level->links.tireMud);
  EXPECT_FALSE(race->watersplash->activeSelf());
}

// Both kinds of truck break a mine the same way, whatever its hit points.
TEST_F(TruckContactsTest, ATruckDrivingOverAMineBreaksItAndRemovesIt3SecondsLater) {
  for (bool player : {true, false}) {
    level->removals = 0;
    GameObject* mine = GameObject::Create("Mine");
    mine->SetTag("Mines");
    mine->transform().SetPosition({500, -500, 0});  // the test hands it to the truck
    auto* trigger = mine->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    GameObject* intact = GameObject::Create("Intact", &mine->transform());
    GameObject* wreck = Hidden("Wreck", mine);
    GameObject* bar = GameObject::Create("Bar", &mine->transform());
    auto* damageable = mine->AddComponent<Damageable>();
    damageable->mainmodel = {intact};
    damageable->destroyed = {wreck};
    damageable->bar = {bar};
    damageable->value = 500;
    Component* truck = player ? static_cast<Component*>(PlayerTruck()) : EnemyTruck("Rusty");
    Frames(1);
    // The raw pointer cannot tell whether the mine still exists; the Ref turns false once it is
    // gone.
    Ref<GameObject> watched = mine;
    truck->OnTriggerEnter(*trigger);
    SCOPED_TRACE(player ? "player" : "computer");
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(level->removals, 1);
    // The two waits bracket the removal: the mine must still exist after 145 frames and be gone
    // after 155.
    Frames(145);
    EXPECT_TRUE(watched);
    Frames(10);
    EXPECT_FALSE(watched);
    Destroy(&truck->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace tf::test
