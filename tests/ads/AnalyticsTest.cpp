/*
 * Checks that analytics events land in a file as one JSON object per line, and that trouble in
 * writing them goes to the engine log instead of the caller. The fixture gives a file path of its
 * own to the process and installs a log sink. Events go in through the static calls, Lines() reads
 * them back, and log_ shows what was reported meanwhile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/CustomAnalytics.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = std::filesystem::temp_directory_path() / ("tf_analytics_" + std::to_string(getpid()) + ".jsonl");
    std::filesystem::remove(file_);
    // The sink writes into this fixture, so TearDown has to remove it before log_ is destroyed.
    SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    CustomAnalytics::CloseEventLog();
    SetLogSink(nullptr);
    std::filesystem::remove(file_);
  }
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file_);
    // json::parse throws on an empty or half-written line, so such a line fails the test instead
    // of being skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::filesystem::path file_;
  std::vector<std::string> log_;
};

TEST_F(Analytics, EventsAreAppendedAsJsonLinesOnlyWhileALogIsOpen) {
  CustomAnalytics::eventMessage("before");
  ASSERT_EQ(CustomAnalytics::OpenEventLog(file_), "");
  CustomAnalytics::eventMessage("start_Racesprint3");
  CustomAnalytics::eventMessage("clear \"quoted\"");
  CustomAnalytics::CloseEventLog();
  CustomAnalytics::eventMessage("after");

  auto lines = Lines();
  // Of the four events, "before" and "after" fall outside the open and close calls, so two lines
  // remain.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "start_Racesprint3");
  EXPECT_EQ(lines[1]["event"], "clear \"quoted\"");
  EXPECT_TRUE(lines[0]["time"].is_number());
  EXPECT_TRUE(log_.empty());
}

TEST_F(Analytics, AFailureIsLoggedAndNeverReachesTheCaller) {
  ASSERT_EQ(CustomAnalytics::OpenEventLog(file_), "");
  // The byte 0xFF cannot occur in UTF-8, so this name has no valid JSON form.
  EXPECT_NO_THROW(CustomAnalytics::eventMessage("bad \xff name"));
  ASSERT_EQ(log_.size(), 1u);
  // rfind from position 0 can match only at the very start, which makes this a prefix check.
  EXPECT_EQ(log_[0].rfind("Analytics: Error in Analytics: ", 0), 0u) << log_[0];
  CustomAnalytics::eventMessage("next");
  // One line means the failed event left nothing behind in the file, and that the log stayed open
  // for the next event.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]["event"], "next");
}

TEST_F(Analytics, AnUnwritableLogFileIsNamedInTheError) {
  const auto folder = std::filesystem::temp_directory_path() / "tf_analytics_missing_dir" / "events.jsonl";
  const std::string error = CustomAnalytics::OpenEventLog(folder);
  EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  EXPECT_NO_THROW(CustomAnalytics::eventMessage("dropped"));
}

}  // namespace
}  // namespace tf
