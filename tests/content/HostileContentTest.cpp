// Content made to hurt: numbers beyond a double, special files, huge files,
// deep nesting, mistyped coordinates, huge counts and routes. Each is an error
// naming the file and the field, found quickly, never a crash or a hang.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "ContentFixtures.h"
#include "content/ContentCheck.h"
#include "content/ContentFile.h"
#include "content/ContentLibrary.h"
#include "content/Route.h"
#include "content/RouteMeasures.h"

namespace tf::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test its own copy of the data folder to damage, so the source data stays as it is.
// The process id in the folder name keeps test processes running at the same time out of each
// other's copy.
class HostileDataDir : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tf_hostile_" + std::to_string(::getpid()));
    // A run that was killed never reached TearDown, and a later process can get the same id, so
    // leftovers go first.
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(TRAILFIRE_DATA_DIR, root_ / "data", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }
  // Numbers below 10 get a leading zero: 3 gives level_03.json and 12 gives level_12.json.
  fs::path Level(int n) const {
    return root_ / "data/levels" / ((n < 10 ? "level_0" : "level_") + std::to_string(n) + ".json");
  }
  // Edits the file as text, because a number such as 1e400 cannot be held in a parsed JSON value
  // and written back. Only the first match is replaced.
  void Replace(int n, const std::string& what, const std::string& with) const {
    std::ifstream in(Level(n));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find(what);
    // A text that is not found would make replace throw. ASSERT returns from this helper only, so
    // the calling test still runs on with the file unchanged.
    ASSERT_NE(at, std::string::npos) << what;
    // The whole file is already in text, so truncating it here loses nothing.
    std::ofstream(Level(n), std::ios::trunc) << text.replace(at, what.size(), with);
  }

  fs::path root_;
};

TEST_F(HostileDataDir, BadFilesAreErrorsNamingFileFieldAndLineAndTheirLevelsAreRejected) {
  // The old number becomes the value of "_was", which keeps the JSON well formed. A key with a
  // leading underscore is a note, so it adds no unknown field error.
  Replace(3, "\"width\": ", "\"width\": 1e400, \"_was\": ");
  // The new point goes in front of the others, which is why the expected path is points[0][2].
  Replace(4, "\"points\": [", "\"points\": [[0, 0, 1e999], ");
  fs::remove(Level(5));
  // A folder takes the file's name, so the path exists but cannot be read as a file.
  fs::create_directory(Level(5));
  // One byte over the limit, the smallest size that must be refused.
  std::ofstream(Level(6), std::ios::trunc) << std::string(kMaxContentFileBytes + 1, ' ');
  std::ofstream(Level(7), std::ios::trunc) << std::string(100, '[') + std::string(100, ']');
  const ContentLibrary lib = ContentLibrary::Load(root_ / "data");
  const std::vector<std::string>& errors = lib.errors();
  const struct {
    int level;
    const char* prefix;
    const char* fragment;
  } cases[] = {
      {3, "data/levels/level_03.json: track.width:", "number overflow parsing '1e400' at line"},
      {4, "data/levels/level_04.json: track.points[0][2]:", "number overflow parsing '1e999'"},
      {5, "data/levels/level_05.json:", "is a folder"},
      {6, "data/levels/level_06.json:", "content files are at most 1048576 bytes"},
      {7, "data/levels/level_07.json: [0][0]", "nested deeper than 64 levels"},
  };
  // Each problem must be found twice: in the library's full error list, and in the text kept for
  // the level it belongs to.
  for (const auto& c : cases) {
    EXPECT_TRUE(HasError(errors, c.prefix, c.fragment)) << c.prefix << "\n" << Joined(errors);
    EXPECT_NE(lib.levelProblem(c.level).find(c.fragment), std::string::npos) << lib.levelProblem(c.level);
  }
  EXPECT_EQ(lib.levelProblem(8), "");
}

TEST(HostileLevel, MistypedCoordinatesHugeCountsAndRoutesAreRejectedBeforeAnyHeavyWork) {
  const struct {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* field;
    const char* fragment;
  } cases[] = {
      {"x = 2e5", [](json& j) { j["track"]["points"][3][0] = 2e5; }, "track.points[3]:", "coordinate outside"},
      {"x = 1e9", [](json& j) { j["track"]["points"][3][0] = 1e9; }, "track.points[3]:", "coordinate outside"},
      {"200,000 props",
       [](json& j) {
         // The entries are plain ones, so it is their number, 200,000 against at most 5000, that
         // has to be refused.
         j["track"]["props"] = json::array();
         for (int i = 0; i < 200000; ++i)
           j["track"]["props"].push_back({{"kind", "rock"}, {"distance", 10}, {"offset", 5}});
       },
       "track.props:", "has 200000 entries (at most 5000)"},
      {"12 opponents",
       [](json& j) {
         // Builds one opponent and copies it until there are 12, over the limit of 8.
         j["opponents"] = json::array(
             {{{"spawn", {{"distance", 1}, {"offset", 0}}}, {"lineOffset", 0}, {"firstWaypoint", 1}}});
         while (j["opponents"].size() < 12) j["opponents"].push_back(j["opponents"][0]);
       },
       "opponents:", "has 12 entries (at most 8)"},
      {"a route zigzagging 80 km",
       [](json& j) {
         json points = json::array();
         // x jumps between -19000 and 19000, so a single leg of 38,000 m is already longer than
         // the 12,000 m allowed.
         for (int i = 0; i < 2000; ++i) points.push_back({i % 2 ? 19000.0 : -19000.0, i * 20.0, 0.0});
         j["track"]["points"] = points;
       },
       "track.points:", "at most 12000.0 m"},
  };
  for (const auto& c : cases) {
    // Loaded anew for each case, so one case's damage does not carry over into the next.
    json level = LoadFixture("sprint.json");
    c.breakIt(level);
    // Only the check is timed, not the building of the input. A check that measured the route or
    // walked the entries before refusing them could pass the one second limit below.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> errors = CheckLevelJson(level, 5);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(HasError(errors, std::string("data/levels/level_05.json: ") + c.field, c.fragment)) << c.what << ":\n"
                                                                                                    << Joined(errors);
    EXPECT_LT(seconds, 1.0) << c.what;
  }
}

// The scan of every pair the grid replaces, as the reference.
Overlap EveryPairOverlap(const Route& route, double clearance) {
  Overlap result;
  // Samples lie a quarter of the clearance apart but at least 1 m: a clearance of 22 gives 5.5 m.
  const double step = std::max(1.0, clearance / 4), len = route.length();
  std::vector<double> d;
  for (double x = 0; x < len; x += step) d.push_back(x);
  // Starting at the clearance means only smaller gaps count. The strict comparison below keeps the
  // earliest pair when two gaps are equal.
  double best = clearance;
  for (size_t i = 0; i < d.size(); ++i)
    for (size_t j = i + 1; j < d.size(); ++j) {
      // On a closed route the shorter way round counts: on 1000 m, samples at 10 and 990 are 20 m
      // apart, not 980.
      const double sep = route.closed() ? std::min(d[j] - d[i], len - (d[j] - d[i])) : d[j] - d[i];
      // Points near each other along the road are near in space too, so pairs less than three
      // clearances apart, 66 m for 22, are not overlaps.
      if (sep < 3 * clearance) continue;
      const glm::dvec3 a = route.PointAt(d[i]), b = route.PointAt(d[j]);
      // Height is left out, so a road passing over another one counts as an overlap.
      const double gap = std::hypot(a.x - b.x, a.z - b.z);
      if (gap < best) best = gap, result = {true, d[i], d[j], gap};
    }
  return result;
}

TEST(HostileLevel, OverlapGridFindsWhatAScanOfEveryPairFinds) {
  std::vector<ControlPoint> eight, spiral, apart;
  // The eight passes through the origin at t = 0 and again at half a turn. The spiral turns 22.5
  // degrees a point, so 16 points make one turn and widen its radius by 96 m.
  for (int i = 0; i < 24; ++i) {
    const double t = i * 2 * std::numbers::pi / 24;
    eight.push_back({300 * std::sin(t), 150 * std::sin(2 * t), 0});
    spiral.push_back({(100 + 6.0 * i) * std::cos(t * 1.5), (100 + 6.0 * i) * std::sin(t * 1.5), 0});
    apart.push_back({400 * std::cos(t), 400 * std::sin(t), 0});
  }
  const struct {
    const char* what;
    Route route;
  } cases[] = {{"figure of eight", Route(eight, true)},
               {"tight spiral", Route(spiral, false)},
               {"circle", Route(apart, true)}};
  for (const auto& c : cases) {
    // Positions and gap are compared almost exactly, so the sample step, the 66 m rule and the
    // choice between equal gaps must stay the same in FindSelfOverlap and in the scan above.
    const Overlap grid = FindSelfOverlap(c.route, 22), scan = EveryPairOverlap(c.route, 22);
    EXPECT_EQ(grid.found, scan.found) << c.what;
    EXPECT_DOUBLE_EQ(grid.first, scan.first) << c.what;
    EXPECT_DOUBLE_EQ(grid.second, scan.second) << c.what;
    EXPECT_DOUBLE_EQ(grid.gap, scan.gap) << c.what;
  }
  // Two searches that both found nothing would agree as well, so the expected answers are also
  // stated outright.
  EXPECT_TRUE(FindSelfOverlap(cases[0].route, 22).found);
  EXPECT_FALSE(FindSelfOverlap(cases[2].route, 22).found);
}

}  // namespace
}  // namespace tf::testing
