/*
 * Runs one level JSON through ReadLevel and then CheckLevel, collecting the messages of both in
 * one list for the tests to search with HasError and print with Joined.
 */
#include "ContentFixtures.h"

#include <cstdio>
#include <fstream>

#include "content/ContentErrors.h"
#include "content/LevelCheck.h"
#include "content/LevelJson.h"

namespace tf::testing {

nlohmann::json LoadFixture(const std::string& name) {
  // A name that does not open leaves an empty stream, and the parse then throws instead of
  // returning an empty value.
  std::ifstream in(std::string(CONTENT_FIXTURES_DIR) + "/" + name);
  return nlohmann::json::parse(in);
}

std::vector<std::string> CheckLevelJson(const nlohmann::json& level, int n) {
  char file[64];
  std::snprintf(file, sizeof file, "data/levels/level_%02d.json", n);
  std::vector<std::string> out;
  ContentErrors errors(out, file);
  const LevelContent content = ReadLevel(level, errors);
  CheckLevel(content, n, LevelLimits{5, 6}, errors);
  return out;
}

bool HasError(const std::vector<std::string>& errors, const std::string& prefix, const std::string& fragment) {
  // The prefix counts only at position 0, while the fragment may stand anywhere in the same
  // message.
  for (const std::string& e : errors)
    if (e.rfind(prefix, 0) == 0 && e.find(fragment) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

}  // namespace tf::testing
