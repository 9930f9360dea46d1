/*
 * Runs the level and stunt generators again and compares their formatted JSON with the text of the
 * committed files. Each number goes from the design call through WriteLevel or WriteStuntLevel to
 * FormatJson, and the result must equal the file character for character, spacing included. The
 * last test parses formatted text back, to show that formatting changes no value.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "CheckedDesign.h"
#include "JsonFormat.h"
#include "StuntDesigner.h"
#include "content/LevelJson.h"
#include "content/StuntLevel.h"

namespace tf {
namespace {

// A file that cannot be opened gives an empty string, so it shows up as a difference and not as an
// exception.
std::string FileText(const std::string& relative) {
  std::ifstream in(std::string(TRAILFIRE_DATA_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The committed files are the generator's output: a hand edit or a generator
// change without regenerating shows up here.
TEST(GeneratedContent, CommittedLevelsMatchTheGenerator) {
  const LevelLimits limits{5, 6};
  for (int n = 0; n < 52; ++n) {
    levelgen::DesignReport report;
    const auto level = levelgen::DesignCheckedLevel(n, limits, report);
    // ASSERT ends the test here because the next line dereferences the level; a text difference
    // only fails its own number and the loop goes on.
    ASSERT_TRUE(level.has_value()) << n;
    EXPECT_EQ(levelgen::FormatJson(WriteLevel(*level)), FileText("levels/level_" + TwoDigits(n) + ".json"))
        << "level " << n << " differs: run levelgen";
  }
}

TEST(GeneratedContent, CommittedStuntCoursesMatchTheGenerator) {
  for (int n = 0; n < levelgen::kStuntLevelCount; ++n) {
    levelgen::DesignReport report;
    const auto level = levelgen::DesignCheckedStuntLevel(n, report);
    ASSERT_TRUE(level.has_value()) << n;
    EXPECT_EQ(levelgen::FormatJson(WriteStuntLevel(*level)), FileText("stunt/stunt_" + TwoDigits(n) + ".json"))
        << "stunt course " << n << " differs: run levelgen";
  }
}

TEST(GeneratedContent, FormattedJsonReadsBackTheSame) {
  // The string holds a comma and a colon, which a formatter working on plain text could take for
  // separators.
  const nlohmann::ordered_json value = {{"a", {1, 2.5, "x, y: z"}},
                                        {"b", {{"c", true}, {"d", nullptr}}},
                                        {"e", nlohmann::ordered_json::array({{{"f", 1}}, {{"g", {1, 2}}}})}};
  EXPECT_EQ(nlohmann::ordered_json::parse(levelgen::FormatJson(value)), value);
}

}  // namespace
}  // namespace tf
