// Keeps a truck in the playable world. A truck that has fallen below the
// track, has stayed far from the road, has lain on its side or roof, or (when
// idling counts) has made no headway for a few seconds while it may drive is
// put back as the reset button puts it: 3 m above the nearest reset point,
// facing that point's heading; it is also brought to rest, so a fall does not
// carry on into the road. A computer truck's driver then rejoins its route.
// Runs on physics steps, so it stands still while the game is paused.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tf {

class Transform;

class TruckRecovery final : public Component {
 public:
  enum class Reason { None, Fallen, OffRoad, Rolled, Stuck };

  Transform* resetPoints = nullptr;  // parent of the level's reset points, in route order
  bool idleCounts = true;            // false where parking is play (combat duels)
  float floorDepth = 15;             // m below the lowest reset point that counts as fallen
  float offRoadDistance = 40;        // m from the route line through the reset points
  float offRoadSeconds = 2;
  float rolledSeconds = 3;
  float stuckDistance = 4;  // m the truck must cover within stuckSeconds
  float stuckSeconds = 6;

  void FixedUpdate() override;
  int resets() const { return resets_; }
  Reason lastReason() const { return lastReason_; }

 private:
  Reason Check(float dt);
  void PutBack(Reason why);
  void ClearTimers();

  float offRoadTimer_ = 0, rolledTimer_ = 0, stuckTimer_ = 0;
  glm::vec3 stuckAnchor_{0.0f};
  int resets_ = 0;
  Reason lastReason_ = Reason::None;
};

}  // namespace tf
