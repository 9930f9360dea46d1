/*
 * Takes shipped course 5 through the reader and the checker, once untouched and once for each
 * broken variant in a table. Reading and checking add messages to one list, so an empty list means
 * a valid course. A table row edits its JSON copy and returns the path of the field that the
 * resulting message must name.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "ContentFixtures.h"
#include "content/ContentErrors.h"
#include "content/StuntLevel.h"

namespace tf::testing {
namespace {

using nlohmann::json;

json ShippedStunt(int n) {
  // The zero is part of the fixed text, so n must be a single digit: 5 gives stunt_05.json.
  std::ifstream in(std::string(TRAILFIRE_DATA_DIR) + "/stunt/stunt_0" + std::to_string(n) + ".json");
  return json::parse(in);
}

std::vector<std::string> CheckStunt(const json& j) {
  std::vector<std::string> out;
  // This name only labels the messages. It must match the prefix that the broken-course test looks
  // for.
  ContentErrors errors(out, "data/stunt/stunt_05.json");
  CheckStuntLevel(ReadStuntLevel(j, errors), errors);
  return out;
}

// Adds an obstacle near the start and returns the path of its tag.
std::string AddObstacle(json& j, const char* tag, const char* kind) {
  json& obstacles = j["course"]["obstacles"];
  obstacles.push_back({{"tag", tag}, {"kind", kind}, {"distance", 40}, {"offset", 0}, {"length", 4}, {"height", 1}});
  // The new entry is the last one, so after the push its index is size - 1: added to 8 obstacles,
  // it is course.obstacles[8].
  return "course.obstacles[" + std::to_string(obstacles.size() - 1) + "].tag";
}

struct BrokenStunt {
  std::function<std::string(json&)> breakIt;  // returns the field the error names
  const char* fragment;
};

const BrokenStunt kBrokenStunts[] = {
    {[](json& j) { return AddObstacle(j, "Untagged", "container"); }, "needs a stunt tag, not \"Untagged\""},
    {[](json& j) { return AddObstacle(j, "stuntobj", "ramp"); }, "a ramp is driven over and is \"Untagged\""},
    {[](json& j) {
       const std::string tag = AddObstacle(j, "Untagged", "ramp");
       j["course"]["obstacles"].back()["across"] = 6;
       // Cuts the three letters of "tag" and appends "across", so the path points at the other
       // field of the same obstacle.
       return tag.substr(0, tag.size() - 3) + "across";
     },
     "spans the course by its width"},
    {[](json& j) { return AddObstacle(j, "Fenc", "barrier"); }, "unknown value \"Fenc\""},
    {[](json& j) {
       j["course"]["finishDistance"] = 50;
       return std::string("course.finishDistance");
     },
     "at least 100 m ahead of the spawn"},
    {[](json& j) {
       j["racePrice"] = 0;
       return std::string("racePrice");
     },
     "above 0"},
    {[](json& j) {
       json kept = json::array();
       for (const json& o : j["course"]["obstacles"])
         if (o["tag"] != "stuntobj") kept.push_back(o);
       j["course"]["obstacles"] = kept;
       return std::string("course.obstacles");
     },
     "at least one \"stuntobj\""},
};

TEST(StuntLevel, ShippedCourseIsValidAndRoundTrips) {
  const json j = ShippedStunt(5);
  EXPECT_TRUE(CheckStunt(j).empty()) << Joined(CheckStunt(j));
  std::vector<std::string> out;
  ContentErrors errors(out, "stunt");
  // Dumping and parsing again compares what a saved file would load as, not just the value in
  // memory.
  EXPECT_EQ(json::parse(WriteStuntLevel(ReadStuntLevel(j, errors)).dump()), j);
}

TEST(StuntLevel, EachBrokenCourseNamesFileAndField) {
  for (const BrokenStunt& c : kBrokenStunts) {
    json j = ShippedStunt(5);
    const std::string field = c.breakIt(j);
    const std::vector<std::string> errors = CheckStunt(j);
    EXPECT_TRUE(HasError(errors, "data/stunt/stunt_05.json: " + field + ":", c.fragment))
        << "expected \"" << field << ": ..." << c.fragment << "\", got:\n"
        << Joined(errors);
  }
}

}  // namespace
}  // namespace tf::testing
