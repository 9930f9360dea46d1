// An automation script, parsed and checked as a whole before it runs. One
// command a line; '#' starts a comment; a word with blanks is written in double
// quotes ("Big Joe", with \" and \\ inside). Errors read "FILE:LINE: reason".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct ScriptStep {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct Script {
  std::string file;
  std::vector<ScriptStep> steps;

  // "FILE:LINE: " for messages about step.
  std::string Where(const ScriptStep& step) const;
};

struct LoadedScript {
  Script script;
  std::string error;  // empty when the script is good

  bool ok() const { return error.empty(); }
};

class ScriptLoader {
 public:
  static constexpr size_t kMaxScriptBytes = 1 << 20;

  static LoadedScript Load(const std::filesystem::path& path);
  // file names the source in messages.
  static LoadedScript Parse(std::string_view text, const std::string& file);
};

}  // namespace tf
