// What the race trucks need from the level manager (GManger), which
// implements it next to Component and hands itself to each truck as `gm` at
// spawn. The operations keep the level manager's own names and signatures
// (GManger marks them override); raceTruckLinks() hands over the level
// manager's fields that the trucks read and write, under the same names, and
// the current level's record. Tests drive the trucks with a small fake.
#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "vehicles/DamageLevelManager.h"

namespace tf {

class AudioSource;
class Button;
class LapTimeManager;
class LevelData;
class Slider;
class Text;
class Texture;

// Pointers into the level manager; any may be null when the scene has none.
struct RaceTruckLinks {
  int currentlevel = 0;
  const LevelData* level = nullptr;  // the record of the level being played
  Text* Laps = nullptr;
  Text* checkpoints = nullptr;
  Text* alertmsg = nullptr;
  Button* Nos = nullptr;     // the nitro button
  Slider* carNos = nullptr;  // the nitro gauge, 0..3
  GameObject* Nostexttag = nullptr;
  GameObject* SpeedEffect = nullptr;
  GameObject* nosEffect = nullptr;
  bool* Noson = nullptr;  // nitro runs; the chase camera pulls out while set
  AudioSource* playermissileSound = nullptr;
  std::shared_ptr<Texture> tireMud;
  LapTimeManager* lapTime_manager = nullptr;
};

class RaceLevelManager : public DamageLevelManager {
 public:
  virtual RaceTruckLinks raceTruckLinks() = 0;

  // The player's finish routine, started on the player truck's component.
  virtual Routine FinishRace(int pos, std::string playername, Ref<GameObject> vehicle, std::string Finaltime) = 0;
  // A computer truck's finish report.
  virtual void RaceFinish(int pos, std::string playername, GameObject* vehicle, std::string Finaltime) = 0;
  // Switches every computer truck off and freezes its position.
  virtual void FreezeEnemyPosRaceMode() = 0;
  // Lap-time bookkeeping for a lap the player completed.
  virtual void BestTime(int lap) = 0;
  // Shows the final-lap banner.
  virtual void finalLapcheck() = 0;
  // Waits 20 seconds, then shows weaPon again (pick-ups).
  virtual Routine unHide_weapon(Ref<GameObject> weaPon) = 0;
};

}  // namespace tf
