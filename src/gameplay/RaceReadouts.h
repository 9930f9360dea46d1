// The race HUD's live readouts, refreshed after each frame: the player's
// speed, a bar of the route with a marker for every truck (the player's on
// top), the distance the player has still to drive, and in trail races, which
// rank no one, the player's place by distance along the route on the player
// panel. The level loader gives it the route and where the race ends.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "tracking/RouteLine.h"

namespace tf {

class GManger;
class GameObject;
class Image;
class RectTransform;
class Text;

class RaceReadouts final : public Component {
 public:
  GManger* gm = nullptr;
  RouteLine route;
  float goal = 0;  // m along the route where the race ends (laps times the length on a closed route)
  Ref<Text> speedValue;
  Ref<RectTransform> bar;                // markers move along its width
  Ref<Image> playerMarker;               // drawn over the others
  std::vector<Ref<Image>> truckMarkers;  // for the computer trucks, in spawn order; spares stay hidden
  Ref<Text> toGo;

  void LateUpdate() override;
  // Metres along the race from the start line: laps done and the distance into this one.
  float Progress(GameObject& truck, size_t slot);

 private:
  void ShowSpeed();
  void PlaceMarker(Image& marker, float metres);
  void ShowTrailPlace(float player, const std::vector<float>& others);
  std::vector<float> lastAlong_;  // per truck slot (0 the player), where the search starts
};

}  // namespace tf
