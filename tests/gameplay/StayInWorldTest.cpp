// A truck leaves the world (off the map, onto its roof, parked) and is put back on the road within seconds.

#include <limits>

#include "RaceScene.h"
#include "gameplay/LevelData.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicles/TruckRecovery.h"

namespace tf::test {
namespace {

// Flat distance from the truck to the nearest reset point.
float FromNearestResetPoint(GManger& gm, GameObject& truck) {
  const Transform* points = gm.CurrentLevelData()->Player_ResetSpawnPoint;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < points->childCount(); ++i) {
    glm::vec3 d = points->GetChild(i)->position() - truck.transform().position();
    best = std::min(best, glm::length(glm::vec2(d.x, d.z)));
  }
  return best;
}

class StayInWorld : public RaceScene {
 protected:
  void StartRace() {
    Load(0);
    RunFor(4.6f);  // introduction and countdown
    player = gm()->currentvehicle.get();
    ASSERT_TRUE(player);
    recovery = player->GetComponent<TruckRecovery>();
    ASSERT_TRUE(recovery);
  }
  // Runs until the truck is put back; returns the seconds it took.
  float SecondsToPutBack(float limit) {
    const int before = recovery->resets();
    float t = 0;
    while (recovery->resets() == before && t < limit) {
      RunFor(kFrame);
      t += kFrame;
    }
    return t;
  }
  GameObject* player = nullptr;
  TruckRecovery* recovery = nullptr;
};

TEST_F(StayInWorld, TruckDrivenOffTheMapIsPutBackOnTheRoad) {
  StartRace();
  // Far out beyond the terrain, moving away: it falls into the void or stays far off.
  player->transform().SetPosition(player->transform().position() + glm::vec3(3000, 0, 3000));
  player->GetComponent<Rigidbody>()->SetVelocity({20, 0, 20});
  EXPECT_LT(SecondsToPutBack(5), 5.0f);
  EXPECT_LT(FromNearestResetPoint(*gm(), *player), 1.0f);
  EXPECT_NEAR(glm::length(player->GetComponent<Rigidbody>()->velocity()), 0, 3) << "brought to rest";
}

TEST_F(StayInWorld, TruckOnItsRoofIsPutBackUpright) {
  StartRace();
  gm()->currentvehicle->GetComponent<VehicleController>()->tuning.uprightAssist = 0;  // no rolling back by itself
  player->transform().SetRotation(Transform::EulerToQuat({180, 0, 0}));
  player->transform().SetPosition(player->transform().position() + glm::vec3(0, 1.5f, 0));
  EXPECT_LT(SecondsToPutBack(6), 5.0f);
  EXPECT_EQ(recovery->lastReason(), TruckRecovery::Reason::Rolled);
  RunFor(1.5f);
  EXPECT_GT(player->transform().up().y, 0.9f);
}

TEST_F(StayInWorld, ParkedTruckIsPutBackAfterSecondsButNotBeforeTheStart) {
  Load(0);
  RunFor(4.0f);  // still in the countdown: no control, no reset
  recovery = gm()->currentvehicle->GetComponent<TruckRecovery>();
  EXPECT_EQ(recovery->resets(), 0);
  RunFor(0.6f);
  player = gm()->currentvehicle.get();
  const float seconds = SecondsToPutBack(10);  // nobody presses the gas
  EXPECT_GE(seconds, recovery->stuckSeconds - 0.1f);
  EXPECT_LT(seconds, recovery->stuckSeconds + 0.5f);
  EXPECT_EQ(recovery->lastReason(), TruckRecovery::Reason::Stuck);
}

TEST_F(StayInWorld, ComputerTrucksAreKeptInTheWorldToo) {
  Load(0);
  for (const Ref<GameObject>& truck : gm()->Totalenemy) {
    auto* recovery = truck->GetComponent<TruckRecovery>();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->resetPoints, gm()->CurrentLevelData()->Player_ResetSpawnPoint);
  }
}

}  // namespace
}  // namespace tf::test
