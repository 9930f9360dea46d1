// The 52 level objects of the race-and-combat scene, "Level0" to "Level51",
// each with its LevelData filled from data/levels, all inactive (the level
// manager activates the one it plays). None gets its track here: the level
// loader builds only the played one, since building all 52 would take
// seconds and an inactive level is never shown.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace tf {

class ContentLibrary;
class GameObject;

std::vector<Ref<GameObject>> BuildLevels(GameObject& root, const ContentLibrary& content);

}  // namespace tf
