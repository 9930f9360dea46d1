// Builds the played stunt course when the scene starts, before the level
// manager's set-up: "currentlevel" is read at that moment, so choices stored
// after the scene was built (automation, tests) still pick the course. The
// course is built in the garage's location (MainMenuManager::env; any other
// value leaves the scene as built, in the forest, with one log line) and
// lit as that location. The course fills its level record (spawn point), the
// manager's ground and tinted fence and obstacle materials, and a waypoint
// route along the careful driving line for the autopilot.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class ContentLibrary;
class Light;
class Stunt_gManager;

class StuntCourseLoader final : public Component {
 public:
  const ContentLibrary* content = nullptr;
  Stunt_gManager* gm = nullptr;  // its Levels are the course objects
  Ref<Light> sun;

  void Start() override;
};

}  // namespace tf
