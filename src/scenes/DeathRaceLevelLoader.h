// Builds the played level's track and dresses the scene for its location
// when the scene starts, before the level manager's set-up: the stored
// "currentlevel" is read at that moment, so choices stored after the scene
// was built (automation, tests) still pick the level. The track fills the
// level's record (spawns, routes, markers, reset points, start camera,
// pick-up groups) and its mines and props become breakable; the HUD's route
// readouts get the route and where the race ends. The other level objects
// keep no track.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace tf {

class ContentLibrary;
class GManger;
class Light;
class RaceReadouts;
struct LevelContent;
struct Location;

class DeathRaceLevelLoader final : public Component {
 public:
  const ContentLibrary* content = nullptr;
  GManger* gm = nullptr;  // its Levels are the level objects
  Ref<Light> sun;
  Ref<GameObject> rain;
  Ref<RaceReadouts> readouts;

  void Start() override;

 private:
  void DressFor(const Location& location);
  void GiveRoute(const LevelContent& level, int laps);
};

}  // namespace tf
