// The 52 level objects of the race-and-combat scene, "Level0" to "Level51",
// each with its LevelData filled from data/levels, all inactive (the level
// manager activates the one it plays). Only the level that will be played
// gets its track: building all 52 tracks would take seconds, and an
// inactive level is never shown.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace tf {

class ContentLibrary;
class GameObject;

// `played`: the level whose track is built (none when it is out of range).
std::vector<Ref<GameObject>> BuildLevels(GameObject& root, const ContentLibrary& content, int played);

}  // namespace tf
