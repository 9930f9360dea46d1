// What the race-tracking components need from the level manager (GManger).
// The level manager implements it next to Component, so the race timer finds
// it on its own object and the lap display finds it in the scene.
#pragma once

namespace tf {

class Text;

class TrackingLevelManager {
 public:
  virtual ~TrackingLevelManager() = default;

  // The level manager's `survival` flag: the running level is a survival level.
  virtual bool survivalLevel() const = 0;
  // The countdown ran out in a survival level: the stage is survived.
  virtual void CombatLevelFinish() = 0;
  // The countdown ran out in any other level: the level is lost.
  virtual void missionFailed() = 0;
  // The lap counter label (`Laps`), or null when the scene has none.
  virtual Text* lapsLabel() = 0;
};

}  // namespace tf
