/*
 * Pairs each scene name with its builder, adds the pairs in index order and then registers the
 * location command.
 */
#include "scenes/Scenes.h"

#include <string>

#include "platform/core/SceneManager.h"
#include "scenes/LocationCommand.h"

namespace tf {

void RegisterScenes() {
  SceneManager::AddToBuildList(std::string(kStartupScene), BuildStartupScene);
  SceneManager::AddToBuildList(std::string(kMainMenuScene), BuildMainMenuScene);
  SceneManager::AddToBuildList(std::string(kDeathRaceScene), BuildDeathRaceScene);
  SceneManager::AddToBuildList(std::string(kStuntScene), BuildStuntScene);
  RegisterLocationCommand();
}

}  // namespace tf
