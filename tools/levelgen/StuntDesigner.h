// Designs the stunt courses: longer, twistier and more crowded with
// obstacles level by level, and paying more.
#pragma once

#include "content/StuntLevel.h"

namespace tf::levelgen {

constexpr int kStuntLevelCount = 21;

StuntLevel DesignStuntLevel(int levelNumber, int attempt);

}  // namespace tf::levelgen
