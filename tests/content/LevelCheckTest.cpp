/*
 * Takes valid level fixtures, breaks them in memory and looks for the message that each break must
 * cause. Most cases are rows of one table: a row names a fixture, the level number to check it as,
 * an edit, and the start and a part of the expected message. One loop loads the fixture, applies
 * the edit, runs CheckLevelJson and searches the errors. Separate tests cover valid fixtures,
 * several errors at once, notes, and a level that is not an object.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ContentFixtures.h"

namespace tf::testing {
namespace {

using nlohmann::json;

// The table below depends on this: a row shows something only if its fixture is valid before the
// edit. The number matters as much as the file, because it sets which kinds of level are allowed,
// such as sprint races for 0 to 18.
TEST(LevelCheck, FixturesAreValid) {
  const std::pair<const char*, int> fixtures[] = {{"sprint.json", 5},
                                                  {"lap.json", 21},
                                                  {"checkpoint.json", 30},
                                                  {"survival.json", 41}};
  for (const auto& [name, n] : fixtures) {
    const std::vector<std::string> errors = CheckLevelJson(LoadFixture(name), n);
    EXPECT_TRUE(errors.empty()) << name << ":\n" << Joined(errors);
  }
}

// One row of the table. The level number decides both the file name in the message and the group
// rules that apply, so the same number must appear in level and in field. The field ends with its
// colon where the full path is meant, so that a longer path does not match by accident.
struct BrokenLevel {
  const char* what;
  const char* fixture;
  int level;
  // Changes the freshly loaded fixture in place before it is checked.
  std::function<void(json&)> breakIt;
  const char* field;     // file and field path the message must start with
  const char* fragment;  // part of the message
};

// An edit may cause other errors besides the expected one, and the row still passes. Numbers
// inside the fragments come from the fixtures and limits: "has 2" holds because sprint.json lists
// two opponents, so changing that fixture means changing these rows too.
const BrokenLevel kBrokenLevels[] = {
    {"lap race on an open route", "lap.json", 21, [](json& j) { j["track"]["closed"] = false; },
     "data/levels/level_21.json: track.closed:", "a lap race needs a closed route"},
    {"lap race without laps", "lap.json", 21, [](json& j) { j["laps"] = 0; },
     "data/levels/level_21.json: laps:", "needs at least one lap"},
    {"fewer opponent entries than TotalEnemies", "sprint.json", 5, [](json& j) { j["TotalEnemies"] = 3; },
     "data/levels/level_05.json: opponents:", "needs at least 3 entries (TotalEnemies), has 2"},
    {"respawnable index without an opponent entry", "survival.json", 41,
     [](json& j) {
       // Indices start at 0, so index 4 needs five entries.
       j["respawnable"] = {0, 4};
     },
     "data/levels/level_41.json: opponents:", "needs at least 5 entries (TotalEnemies and every respawnable index)"},
    {"stage pay on a race", "sprint.json", 5, [](json& j) { j["survivalStagePrice"] = 100; },
     "data/levels/level_05.json: survivalStagePrice:", "only survival levels pay for a stage survived"},
    {"more opponents than truck templates", "sprint.json", 5,
     [](json& j) {
       // Both counts are raised together: the fixture's 2 entries plus 4 copies make 6, which
       // satisfies the rule on the number of entries. What remains wrong is that 6 opponents
       // exceed the 5 truck templates.
       j["TotalEnemies"] = 6;
       for (int i = 0; i < 4; ++i) j["opponents"].push_back(j["opponents"][0]);
     },
     "data/levels/level_05.json: TotalEnemies:", "6 opponents but data/vehicles.json has 5 raceOpponents"},
    {"lap code in the sprint group", "sprint.json", 5, [](json& j) { j["levelindex"] = 50; },
     "data/levels/level_05.json: levelindex:", "plays as a lap race, but sprint races (0 to 18) take"},
    {"no kind at all", "checkpoint.json", 30, [](json& j) { j["RaceMode"] = false; },
     "data/levels/level_30.json: levelindex:", "gets no kind"},
    {"trail race as level 0", "sprint.json", 0, [](json& j) { j["levelindex"] = 55; },
     "data/levels/level_00.json: levelindex:", "level 0 take sprint race (code 0)"},
    {"armed sprint race", "sprint.json", 5, [](json& j) { j["combatmode"] = true; },
     "data/levels/level_05.json: combatmode:", "a sprint race must not set combatmode"},
    {"survival level coded as a duel", "survival.json", 41, [](json& j) { j["levelindex"] = 3; },
     "data/levels/level_41.json: survivalMode:", "a target duel must not set survivalMode"},
    {"more checkpoints than positions", "checkpoint.json", 30, [](json& j) { j["checkpoints"] = 6; },
     "data/levels/level_30.json: checkpoints:", "6 checkpoints to pass but track.checkpointDistances holds 3"},
    {"checkpoints out of order", "checkpoint.json", 30, [](json& j) { j["track"]["checkpointDistances"][1] = 100; },
     "data/levels/level_30.json: track.checkpointDistances[1]:", "must lie ahead of the checkpoint before"},
    {"countdown too short", "checkpoint.json", 30, [](json& j) { j["checkpointstarttime"] = 5; },
     "data/levels/level_30.json: checkpointstarttime:", "reaching checkpoint 1"},
    {"checkpoints in a sprint", "sprint.json", 5, [](json& j) { j["track"]["checkpointDistances"] = {100}; },
     "data/levels/level_05.json: track.checkpointDistances:", "a sprint race has no checkpoints"},
    {"first waypoint past the route", "sprint.json", 5, [](json& j) { j["opponents"][1]["firstWaypoint"] = 999; },
     "data/levels/level_05.json: opponents[1].firstWaypoint:", "waypoint 999 does not exist"},
    {"first waypoint behind the truck", "sprint.json", 5, [](json& j) { j["opponents"][0]["firstWaypoint"] = 1; },
     "data/levels/level_05.json: opponents[0].firstWaypoint:", "ahead of the truck's spawn"},
    {"trucks on top of each other", "sprint.json", 5,
     [](json& j) {
       // A braced list of pairs that each start with a string becomes a JSON object, so this
       // replaces the whole spawn and not just one of its fields.
       j["opponents"][0]["spawn"] = {{"distance", 15}, {"offset", -3}};
     },
     "data/levels/level_05.json: opponents[0].spawn:", "from playerSpawn (trucks need 5.0 m)"},
    {"start on the lap line's far side", "lap.json", 21, [](json& j) { j["playerSpawn"]["distance"] = 80; },
     "data/levels/level_21.json: playerSpawn.distance:", "so the start does not count a lap"},
    {"finish behind the start", "sprint.json", 5, [](json& j) { j["track"]["finishDistance"] = 50; },
     "data/levels/level_05.json: track.finishDistance:", "at least 100 m ahead"},
    {"ammunition pick-up in a race", "sprint.json", 5, [](json& j) { j["track"]["pickups"][0]["kind"] = "Weapon"; },
     "data/levels/level_05.json: track.pickups[0].kind:", "only work in combat levels"},
    {"combat level without missiles", "survival.json", 41, [](json& j) { j["track"]["pickups"].erase(1); },
     "data/levels/level_41.json: track.pickups:", "at least one \"missile\" pick-up"},
    {"mine past the end", "sprint.json", 5,
     [](json& j) {
       // The outermost braces make an array and the next ones an object, so the track gets exactly
       // one mine and the message can name mines[0].
       j["track"]["mines"] = {{{"distance", 900}, {"offset", 0}, {"value", 40}}};
     },
     "data/levels/level_05.json: track.mines[0].distance:", "past the end of the route"},
    {"hairpin too tight", "sprint.json", 5,
     [](json& j) {
       // Two legs of 200 m lie 16 m apart, and the three points joining them sit on a half circle
       // of 8 m radius.
       j["track"]["points"] = {{0, 0, 0}, {0, 200, 0}, {8, 208, 0}, {16, 200, 0}, {16, 0, 0}};
     },
     "data/levels/level_05.json: track.points:", "is too tight for a truck"},
    {"road crossing itself", "sprint.json", 5,
     [](json& j) {
       // The first leg runs along x = 0 up to z = 150. The leg from (80, 80) to (-60, 90) comes
       // back across it at about z = 86.
       j["track"]["points"] = {{0, 0, 0},     {0, 150, 0}, {60, 220, 0}, {140, 200, 0},
                               {150, 120, 0}, {80, 80, 0}, {-60, 90, 0}, {-140, 100, 0}};
     },
     "data/levels/level_05.json: track.points:", "(crossing or overlapping)"},
    {"grade too steep", "sprint.json", 5, [](json& j) { j["track"]["points"][3][2] = 40; },
     "data/levels/level_05.json: track.points:", "is too steep"},
    {"closed route repeating its first point", "lap.json", 21,
     [](json& j) { j["track"]["points"].push_back(j["track"]["points"][0]); },
     "data/levels/level_21.json: track.points", "do not repeat the first point"},
    {"duel without a target", "survival.json", 46,
     [](json& j) {
       // Changing the code alone would raise the complaint that a duel must not set survivalMode,
       // as an earlier row shows. That flag is therefore cleared and the respawn list dropped,
       // while duelTarget is never added.
       j["levelindex"] = 3;
       j["survivalMode"] = false;
       j.erase("respawnable");
     },
     "data/levels/level_46.json: duelTarget:", "names one of its 2 opponents"},
    {"unknown field", "lap.json", 21, [](json& j) { j["track"]["lapz"] = 2; },
     "data/levels/level_21.json: track.lapz:", "unknown field"},
    {"wrong type", "lap.json", 21, [](json& j) { j["laps"] = "three"; },
     "data/levels/level_21.json: laps:", "expected a whole number"},
    {"value out of range", "sprint.json", 5, [](json& j) { j["location"] = 7; },
     "data/levels/level_05.json: location:", "value 7 outside [0, 4]"},
    {"missing field", "sprint.json", 5, [](json& j) { j["track"].erase("width"); },
     "data/levels/level_05.json: track.width:", "missing"},
    {"unknown surface", "sprint.json", 5, [](json& j) { j["track"]["surface"] = "lava"; },
     "data/levels/level_05.json: track.surface:", "unknown value \"lava\""},
    {"bad control point", "sprint.json", 5,
     [](json& j) {
       // A control point is x, z and height; here the height is left out.
       j["track"]["points"][2] = {1, 2};
     },
     "data/levels/level_05.json: track.points[2]:", "expected an array of 3 numbers"},
};

TEST(LevelCheck, EachBrokenLevelNamesFileAndField) {
  for (const BrokenLevel& c : kBrokenLevels) {
    // The edits change the JSON itself, so each row needs its own copy from disk. EXPECT below
    // lets the remaining rows run after one has failed.
    json level = LoadFixture(c.fixture);
    c.breakIt(level);
    const std::vector<std::string> errors = CheckLevelJson(level, c.level);
    EXPECT_TRUE(HasError(errors, c.field, c.fragment))
        << c.what << ": expected \"" << c.field << " ..." << c.fragment << "\", got:\n"
        << Joined(errors);
  }
}

// CheckLevelJson calls CheckLevel even when ReadLevel has reported errors, so an author sees all
// four faults in one run. Neither step may stop at the first one, and a bad location must not hide
// the rules on laps and route.
TEST(LevelCheck, ReportsEveryErrorNotJustTheFirst) {
  json level = LoadFixture("lap.json");
  level["track"]["closed"] = false;
  level["laps"] = 0;
  level["location"] = -1;
  level["extra"] = true;
  const std::vector<std::string> errors = CheckLevelJson(level, 21);
  EXPECT_TRUE(HasError(errors, "data/levels/level_21.json: track.closed:", "closed route")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/level_21.json: laps:", "at least one lap")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/level_21.json: location:", "outside")) << Joined(errors);
  EXPECT_TRUE(HasError(errors, "data/levels/level_21.json: extra:", "unknown field")) << Joined(errors);
}

// A key with a leading underscore is skipped at the top level and inside track alike, whether its
// value is a string or an object. The list must be empty, so a note may not cause any other error
// either.
TEST(LevelCheck, NotesAreNotUnknownFields) {
  json level = LoadFixture("sprint.json");
  level["_comment"] = "tuned for the tutorial";
  level["track"]["_units"] = {{"width", "m"}};
  EXPECT_TRUE(CheckLevelJson(level, 5).empty());
}

// Looking up a field by name in a JSON array throws, so the type has to be checked before any
// field is read. CheckLevel still runs afterwards on what ReadLevel returned and must cope with
// it.
TEST(LevelCheck, NonObjectLevelIsAnErrorNotACrash) {
  const std::vector<std::string> errors = CheckLevelJson(json::array({1, 2}), 5);
  EXPECT_TRUE(HasError(errors, "data/levels/level_05.json: (top level):", "expected an object")) << Joined(errors);
}

}  // namespace
}  // namespace tf::testing
