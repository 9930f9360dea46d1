// levelgen: designs the race-and-combat levels and the stunt courses, checks
// each with the game's own content checks and writes the JSON files that are
// committed under data/. Usage: levelgen [--data DIR]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CheckedDesign.h"
#include "JsonFormat.h"
#include "StuntDesigner.h"
#include "content/ContentFile.h"
#include "content/LevelJson.h"
#include "content/LevelKind.h"
#include "content/Route.h"
#include "content/RouteMeasures.h"
#include "content/VehicleCatalog.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;

// Pads to at least two digits, so 7 gives "07" and 12 gives "12"; the results name the output
// files and label the errors.
std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Counts the race and combat opponents in vehicles.json. Problems are printed but do not stop the
// run: if the file yields no JSON, the counts come from a default-constructed catalog. The race
// count has to stay first in the returned braces, because the values fill LevelLimits by position.
LevelLimits LoadLimits(const fs::path& dataDir) {
  std::vector<std::string> problems;
  ContentErrors errors(problems, (dataDir / "vehicles.json").string());
  VehicleCatalog vehicles;
  if (auto json = ReadContentFile(dataDir / "vehicles.json", errors)) vehicles = ReadVehicleCatalog(*json, errors);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  return {static_cast<int>(vehicles.raceOpponents.size()), static_cast<int>(vehicles.combatOpponents.size())};
}

// Measures a route rebuilt from the level's own points, so the figures describe the track that
// gets written. The grade is a fraction: 0.125 prints as 12.5%.
void PrintSummary(int n, const LevelContent& l, int attempt) {
  const Route route(l.track.points, l.track.closed);
  const RouteSpotMeasure turn = TightestTurn(route);
  const RouteSpotMeasure grade = SteepestGrade(route);
  std::printf(
      "%2d  %-24s %-23s loc %d  %6.0f m  R>=%5.1f m  grade %4.1f%%  w %4.1f  opp %d  laps %d  cp %d  $%d  (try %d)\n",
      n, l.name.c_str(), NameOf(ResolveLevelKind(l)), l.location, route.length(), turn.value, grade.value * 100,
      l.track.width, l.TotalEnemies, l.laps, l.checkpoints, l.racePrice, attempt);
}

// Gives one line per error, such as "level_07: " and the message, or an empty string when the
// report holds none.
std::string Named(const char* kind, int n, const levelgen::DesignReport& report) {
  std::string out;
  for (const std::string& e : report.errors) out += std::string(kind) + "_" + TwoDigits(n) + ": " + e + "\n";
  return out;
}

// Writes level n once a design passes the checks; false when none does.
bool GenerateLevel(int n, const LevelLimits& limits, const fs::path& dataDir, std::set<std::string>& names) {
  levelgen::DesignReport report;
  const std::optional<LevelContent> level = levelgen::DesignCheckedLevel(n, limits, report);
  if (!level) {
    std::fprintf(stderr, "%s", Named("level", n, report).c_str());
    return false;
  }
  // The set is shared by the whole run, so the lowest-numbered level keeps a name and a later one
  // with exactly the same name is not written.
  if (!names.insert(level->name).second) {
    std::fprintf(stderr, "level %d: name \"%s\" is already taken\n", n, level->name.c_str());
    return false;
  }
  PrintSummary(n, *level, report.attempt);
  return levelgen::WriteJsonFile(dataDir / "levels" / ("level_" + TwoDigits(n) + ".json"), WriteLevel(*level));
}

bool GenerateStuntLevel(int n, const fs::path& dataDir) {
  levelgen::DesignReport report;
  const std::optional<StuntLevel> level = levelgen::DesignCheckedStuntLevel(n, report);
  if (!level) {
    std::fprintf(stderr, "%s", Named("stunt", n, report).c_str());
    return false;
  }
  // A stunt course is always measured as an open route, with no segment joining its end to its
  // start.
  const Route route(level->points, false);
  std::printf("stunt %2d  %6.0f m  R>=%5.1f m  obstacles %zu  $%d  (try %d)\n", n, route.length(),
              TightestTurn(route).value, level->obstacles.size(), level->racePrice, report.attempt);
  return levelgen::WriteJsonFile(dataDir / "stunt" / ("stunt_" + TwoDigits(n) + ".json"), WriteStuntLevel(*level));
}

}  // namespace

int main(int argc, char** argv) {
  fs::path dataDir = TRAILFIRE_DATA_DIR;
  for (int i = 1; i < argc; ++i) {
    // A trailing --data without a directory fails this test and ends in the usage message with
    // status 2.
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
  // The call stands left of && so that it runs even when ok is already false; the other way round,
  // the first failure would skip all later levels.
  for (int n = 0; n < kLevelCount; ++n) ok = GenerateLevel(n, limits, dataDir, names) && ok;
  for (int n = 0; n < levelgen::kStuntLevelCount; ++n) ok = GenerateStuntLevel(n, dataDir) && ok;
  if (!ok) std::fprintf(stderr, "levelgen: some levels could not be designed\n");
  return ok ? 0 : 1;
}
