// The race HUD's readouts a player reads while driving: speed, the route bar
// with every truck on it, the distance to go, and a place in trail races.

#include <string>

#include "RaceScene.h"
#include "gameplay/RaceReadouts.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace tf::test {
namespace {

RaceReadouts* Readouts() { return FindObjectOfType<RaceReadouts>(); }

// "To go: 640 m" -> 640; "To go: 1.2 km" -> 1200.
float MetresShown(const std::string& text) {
  const size_t colon = text.find(':');
  const float value = std::stof(text.substr(colon + 1));
  return text.find("km") != std::string::npos ? value * 1000 : value;
}

TEST_F(RaceScene, SpeedRouteBarAndDistanceToGoFollowTheRace) {
  Load(0);
  RaceReadouts* hud = Readouts();
  ASSERT_TRUE(hud);
  EXPECT_NEAR(hud->goal, 695, 15) << "the finish line of level 0";
  RunFor(4.6f);
  const float atStart = MetresShown(hud->toGo->text());
  EXPECT_NEAR(atStart, 695 - 14, 20);
  Autopilot();
  RunFor(12);
  const float speed = std::fabs(gm()->currentvehicle->GetComponent<VehicleController>()->currentSpeed());
  EXPECT_NEAR(std::stof(hud->speedValue->text()), speed, 1.0f);
  EXPECT_GT(speed, 20);
  const float later = MetresShown(hud->toGo->text());
  EXPECT_LT(later, atStart - 100);
  const float barWidth = hud->bar->sizeDelta.x;
  EXPECT_NEAR(hud->playerMarker->GetComponent<RectTransform>()->anchoredPosition.x / barWidth, 1 - later / hud->goal,
              0.03f);
  int shown = 0;
  for (const Ref<Image>& marker : hud->truckMarkers) shown += marker->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, static_cast<int>(gm()->Totalenemy.size())) << "one marker per computer truck, spares hidden";
}

TEST_F(RaceScene, LapRaceGoalCoversEveryLap) {
  Load(19);
  RaceReadouts* hud = Readouts();
  ASSERT_TRUE(hud->route.closed);
  EXPECT_FLOAT_EQ(hud->goal, 2 * hud->route.length());
}

}  // namespace
}  // namespace tf::test
