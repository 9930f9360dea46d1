/*
 * Tests the game's real data folder and then damaged copies of it. The first tests share one
 * loaded library and look at the levels as a set: routes, prices, opponents and countdowns. The
 * next ones copy the folder, remove or change files, and expect CheckAllContent to name each
 * problem. The last one runs the command form of the check on the folder named by an environment
 * variable and looks at its exit code and text.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ContentFixtures.h"
#include "content/ContentCheck.h"
#include "content/ContentLibrary.h"
#include "content/LevelKind.h"
#include "content/Route.h"
#include "content/RouteMeasures.h"

namespace tf::testing {
namespace {

namespace fs = std::filesystem;

// Loaded on the first call and then shared by all tests in the process, so nothing may depend on
// changing it.
const ContentLibrary& Shipped() {
  static const ContentLibrary lib = ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  return lib;
}

TEST(ShippedContent, PassesEveryCheck) {
  const std::vector<std::string> errors = CheckAllContent(TRAILFIRE_DATA_DIR);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  // The tests below dereference level(n) directly, so they rely on every level having loaded.
  for (int n = 0; n < kLevelCount; ++n) EXPECT_NE(Shipped().level(n), nullptr) << n;
  EXPECT_GE(Shipped().stuntLevels().size(), 11u);
}

TEST(ShippedContent, RoutesCloseAndCheckpointsLieOnThem) {
  for (int n = 0; n < kLevelCount; ++n) {
    const LevelContent& l = *Shipped().level(n);
    const Route route(l.track.points, l.track.closed);
    if (l.track.closed) {
      EXPECT_LT(glm::length(route.samples().front().position - route.samples().back().position), 1e-6) << n;
    }
    // The clearance is the full width of the road with a shoulder on both sides, so even the edges
    // of two stretches may not touch.
    EXPECT_FALSE(FindSelfOverlap(route, l.track.width + 2 * l.track.shoulder).found) << n;
    // Starting from the spawn makes the first checkpoint lie ahead of the player, and each later
    // one ahead of the one before.
    double previous = l.playerSpawn.distance;
    for (double d : l.track.checkpointDistances) {
      EXPECT_GT(d, previous) << n;
      EXPECT_LE(d, route.length()) << n;
      previous = d;
    }
  }
}

// Returns the levels of a group in rising number order, which the comparisons of neighbours depend
// on. Level 0 is left out, because it would break the rising order as a special short sprint.
std::vector<const LevelContent*> Group(LevelGroup g) {
  std::vector<const LevelContent*> out;
  for (int n = 1; n < kLevelCount; ++n)
    if (GroupOfLevel(n) == g) out.push_back(Shipped().level(n));
  return out;
}

double RouteLength(const LevelContent& l) { return Route(l.track.points, l.track.closed).length(); }

TEST(ShippedContent, DifficultyRisesThroughEachGroup) {
  for (LevelGroup g : {LevelGroup::Sprint, LevelGroup::Lap, LevelGroup::Checkpoint, LevelGroup::Combat}) {
    const std::vector<const LevelContent*> levels = Group(g);
    // Prices may stay equal from one level to the next but not fall. Opponent counts follow the
    // same rule except in combat levels.
    for (size_t i = 1; i < levels.size(); ++i) {
      EXPECT_GE(levels[i]->racePrice, levels[i - 1]->racePrice) << NameOf(g) << " " << i;
      if (g != LevelGroup::Combat) {
        EXPECT_GE(levels[i]->TotalEnemies, levels[i - 1]->TotalEnemies) << NameOf(g) << " " << i;
      }
    }
    // Length and tightest turn are compared only between the first and last level of a group, so
    // levels in between may vary. A smaller radius means a harder turn.
    EXPECT_GT(RouteLength(*levels.back()), RouteLength(*levels.front())) << NameOf(g);
    EXPECT_LT(TightestTurn(Route(levels.back()->track.points, levels.back()->track.closed)).value,
              TightestTurn(Route(levels.front()->track.points, levels.front()->track.closed)).value)
        << NameOf(g);
  }
  // Level 0 is the short first sprint.
  EXPECT_LT(RouteLength(*Shipped().level(0)), RouteLength(*Shipped().level(1)));
}

TEST(ShippedContent, CheckpointCountdownsGetTighter) {
  auto pace = [](const LevelContent& l) {
    const double metres = l.track.checkpointDistances.back() - l.playerSpawn.distance;
    // The average speed needed to reach the last checkpoint in time. Every checkpoint but the last
    // adds time: 60 s at the start, 3 checkpoints and 30 s each give 60 + 2 * 30 = 120 s, so 2400
    // m needs 20 m/s.
    return metres / (l.checkpointstarttime + (l.checkpoints - 1) * l.checkpointtime);
  };
  const std::vector<const LevelContent*> levels = Group(LevelGroup::Checkpoint);
  // The needed speed must rise strictly; two levels with equal pace fail.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_GT(pace(*levels[i]), pace(*levels[i - 1])) << i;
}

// Copies the data folder for each test, under a name with the process id, and removes it
// afterwards, so tests can delete files freely.
class BrokenDataDir : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tf_content_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(TRAILFIRE_DATA_DIR, root_ / "data", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path data() const { return root_ / "data"; }

  fs::path root_;
};

// Six kinds of damage are done before a single check, so one problem must not keep the others from
// being reported.
TEST_F(BrokenDataDir, ReportsMissingBadAndStrayFilesTogether) {
  fs::remove(data() / "levels/level_07.json");
  fs::copy_file(fs::path(CONTENT_FIXTURES_DIR) / "broken_syntax.json", data() / "levels/level_08.json",
                fs::copy_options::overwrite_existing);
  fs::copy_file(data() / "levels/level_01.json", data() / "levels/notes.json");
  // The name has the right form, but its number lies past the last level, 51.
  fs::copy_file(data() / "levels/level_01.json", data() / "levels/level_60.json");
  // Stunt files must be numbered without gaps, so the missing 03 is reported against
  // stunt_04.json, the file that follows the gap.
  fs::remove(data() / "stunt/stunt_03.json");
  fs::remove(data() / "tyres.json");
  const std::vector<std::string> errors = CheckAllContent(data());
  EXPECT_TRUE(HasError(errors, "data/levels/level_07.json:", "missing or unreadable file")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/level_08.json:", "at line 5")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/notes.json:", "unexpected file")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/level_60.json:", "levels 00 to 51 only")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/stunt/stunt_04.json:", "stunt_03.json is missing")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/tyres.json:", "missing or unreadable file")) << Joined(errors);
}

// Some rules concern the levels as a set, so their message names the folder and the group and not
// a single file.
TEST_F(BrokenDataDir, SetRulesNoticeAMissingKind) {
  // Turn the only target duels into armed lap races.
  for (int n : {38, 46}) {
    // Both numbers have two digits, so no leading zero is needed.
    const fs::path file = data() / ("levels/level_" + std::to_string(n) + ".json");
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in);
    // Closed before the same path is opened again for writing.
    in.close();
    j["levelindex"] = 5;
    j["RaceMode"] = true;
    // A lap race has no target, so the field goes together with the duel code.
    j.erase("duelTarget");
    std::ofstream(file) << j.dump(1);
  }
  const std::vector<std::string> errors = CheckAllContent(data());
  EXPECT_TRUE(HasError(errors, "data/levels: combat levels:", "no level plays as a target duel (code 3)"))
      << Joined(errors);
}

// The quoted name is an environment variable, while the bare one is a path fixed at build time.
// The variable is removed at the end so that later tests in the process do not see it.
TEST(ContentCheck, RunReportsOnTheConfiguredFolder) {
  ::setenv("TRAILFIRE_DATA_DIR", "/nonexistent/trailfire-data", 1);
  EXPECT_EQ(DefaultDataDir(), fs::path("/nonexistent/trailfire-data"));
  std::ostringstream bad;
  // A failed check returns 1 and a good one returns 0, so a script can act on it.
  EXPECT_EQ(RunContentCheck(bad), 1);
  EXPECT_NE(bad.str().find("trailfire-data/vehicles.json: missing or unreadable file"), std::string::npos) << bad.str();
  ::setenv("TRAILFIRE_DATA_DIR", TRAILFIRE_DATA_DIR, 1);
  std::ostringstream good;
  // The second run must see the new value, so the folder has to be looked up on each run and not
  // remembered from the first.
  EXPECT_EQ(RunContentCheck(good), 0) << good.str();
  EXPECT_NE(good.str().find("content OK"), std::string::npos);
  ::unsetenv("TRAILFIRE_DATA_DIR");
}

}  // namespace
}  // namespace tf::testing
