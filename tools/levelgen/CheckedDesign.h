// Designs a level again and again, each attempt with a new shape, until one
// passes the game's own content checks. The generator writes what this
// returns; the tests compare it with the committed files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/LevelCheck.h"
#include "content/LevelContent.h"
#include "content/StuntLevel.h"

namespace tf::levelgen {

struct DesignReport {
  int attempt = 0;                  // the attempt that passed, or the last one tried
  std::vector<std::string> errors;  // of the last attempt when none passed
};

std::optional<LevelContent> DesignCheckedLevel(int levelNumber, const LevelLimits& limits, DesignReport& report);
std::optional<StuntLevel> DesignCheckedStuntLevel(int levelNumber, DesignReport& report);

}  // namespace tf::levelgen
