/*
 * Runs a designer with rising attempt numbers and hands back the first result whose check leaves
 * no errors. Both entry points share one retry loop and differ only in the designer and the check
 * they pass in.
 */
#include "CheckedDesign.h"

#include "LevelDesigner.h"
#include "StuntDesigner.h"
#include "content/StuntDrivingLine.h"

namespace tf::levelgen {
namespace {

constexpr int kAttempts = 40;

template <typename Level, typename Design, typename Check>
std::optional<Level> FirstPassing(DesignReport& report, Design design, Check check) {
  for (report.attempt = 0; report.attempt < kAttempts; ++report.attempt) {
    Level level = design(report.attempt);
    // Drops the previous attempt's messages; kept, they would make every later attempt look
    // failed.
    report.errors.clear();
    ContentErrors errors(report.errors, "design");
    check(level, errors);
    if (report.errors.empty()) return level;
  }
  // The loop ends with attempt at 40, so this steps back to 39, the attempt the remaining errors
  // belong to.
  --report.attempt;
  return std::nullopt;
}

}  // namespace

std::optional<LevelContent> DesignCheckedLevel(int n, const LevelLimits& limits, DesignReport& report) {
  return FirstPassing<LevelContent>(
      report, [n](int attempt) { return DesignLevel(n, attempt); },
      [&](const LevelContent& l, ContentErrors& errors) { CheckLevel(l, n, limits, errors); });
}

std::optional<StuntLevel> DesignCheckedStuntLevel(int n, DesignReport& report) {
  return FirstPassing<StuntLevel>(
      report, [n](int attempt) { return DesignStuntLevel(n, attempt); },
      [](const StuntLevel& l, ContentErrors& errors) {
        CheckStuntLevel(l, errors);
        if (errors.count() == 0 && PlanStuntLine(l).empty())
          errors.Add("course.obstacles", "leave no careful line through");
      });
}

}  // namespace tf::levelgen
