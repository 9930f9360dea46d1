// levelgen: designs the race-and-combat levels and the stunt courses, checks
// each with the game's own content checks and writes the JSON files that are
// committed under data/. Usage: levelgen [--data DIR]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "JsonFormat.h"
#include "LevelDesigner.h"
#include "StuntDesigner.h"
#include "content/ContentFile.h"
#include "content/LevelCheck.h"
#include "content/LevelJson.h"
#include "content/LevelKind.h"
#include "content/Route.h"
#include "content/RouteMeasures.h"
#include "content/VehicleCatalog.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;

constexpr int kAttempts = 40;

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

LevelLimits LoadLimits(const fs::path& dataDir) {
  std::vector<std::string> problems;
  ContentErrors errors(problems, (dataDir / "vehicles.json").string());
  VehicleCatalog vehicles;
  if (auto json = ReadContentFile(dataDir / "vehicles.json", errors)) vehicles = ReadVehicleCatalog(*json, errors);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  return {static_cast<int>(vehicles.raceOpponents.size()), static_cast<int>(vehicles.combatOpponents.size())};
}

void PrintSummary(int n, const LevelContent& l, int attempt) {
  const Route route(l.track.points, l.track.closed);
  const RouteSpotMeasure turn = TightestTurn(route);
  const RouteSpotMeasure grade = SteepestGrade(route);
  std::printf("%2d  %-24s %-23s loc %d  %6.0f m  R>=%5.1f m  grade %4.1f%%  w %4.1f  opp %d  laps %d  cp %d  $%d  (try %d)\n",
              n, l.name.c_str(), NameOf(ResolveLevelKind(l)), l.location, route.length(), turn.value,
              grade.value * 100, l.track.width, l.TotalEnemies, l.laps, l.checkpoints, l.racePrice, attempt);
}

// Designs level n until it passes the checks; false when no attempt does.
bool GenerateLevel(int n, const LevelLimits& limits, const fs::path& dataDir, std::set<std::string>& names) {
  std::vector<std::string> last;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const LevelContent level = levelgen::DesignLevel(n, attempt);
    std::vector<std::string> problems;
    ContentErrors errors(problems, "level_" + TwoDigits(n));
    CheckLevel(level, n, limits, errors);
    if (!problems.empty()) {
      last = problems;
      continue;
    }
    if (!names.insert(level.name).second) {
      std::fprintf(stderr, "level %d: name \"%s\" is already taken\n", n, level.name.c_str());
      return false;
    }
    PrintSummary(n, level, attempt);
    return levelgen::WriteJsonFile(dataDir / "levels" / ("level_" + TwoDigits(n) + ".json"), WriteLevel(level));
  }
  for (const std::string& p : last) std::fprintf(stderr, "%s\n", p.c_str());
  return false;
}

bool GenerateStuntLevel(int n, const fs::path& dataDir) {
  std::vector<std::string> last;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const StuntLevel level = levelgen::DesignStuntLevel(n, attempt);
    std::vector<std::string> problems;
    ContentErrors errors(problems, "stunt_" + TwoDigits(n));
    CheckStuntLevel(level, errors);
    if (!problems.empty()) {
      last = problems;
      continue;
    }
    const Route route(level.points, false);
    std::printf("stunt %2d  %6.0f m  R>=%5.1f m  obstacles %zu  $%d  (try %d)\n", n, route.length(),
                TightestTurn(route).value, level.obstacles.size(), level.racePrice, attempt);
    return levelgen::WriteJsonFile(dataDir / "stunt" / ("stunt_" + TwoDigits(n) + ".json"), WriteStuntLevel(level));
  }
  for (const std::string& p : last) std::fprintf(stderr, "%s\n", p.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path dataDir = TRAILFIRE_DATA_DIR;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: levelgen [--data DIR]\n");
      return 2;
    }
  }
  fs::create_directories(dataDir / "levels");
  fs::create_directories(dataDir / "stunt");
  const LevelLimits limits = LoadLimits(dataDir);
  std::set<std::string> names;
  bool ok = true;
  for (int n = 0; n < kLevelCount; ++n) ok = GenerateLevel(n, limits, dataDir, names) && ok;
  for (int n = 0; n < levelgen::kStuntLevelCount; ++n) ok = GenerateStuntLevel(n, dataDir) && ok;
  if (!ok) std::fprintf(stderr, "levelgen: some levels could not be designed\n");
  return ok ? 0 : 1;
}
