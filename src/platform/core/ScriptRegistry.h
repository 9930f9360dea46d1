// Commands of the automation language (--script). The app's script runner
// owns the core commands; other modules (UI, vehicles) register theirs here,
// so the runner need not know them. A command is called once per frame, at
// the start of the frame, until it reports Done or Failed.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

enum class ScriptStatus { Done, Running, Failed };

struct ScriptCall {
  const std::vector<std::string>& args;  // words after the command name
  int frame;                             // 0 on the first call
  float elapsed;                         // unscaled seconds since the first call
  std::ostream& out;                     // for print-* commands
  std::string error;                     // set with Failed: one clear line
};

struct ScriptCommand {
  std::string usage;  // e.g. "tap NAME"
  int minArgs = 0;
  int maxArgs = 0;
  // Checks the arguments when the script is loaded; returns "" or the reason.
  std::function<std::string(const std::vector<std::string>& args)> validate;
  std::function<ScriptStatus(ScriptCall& call)> run;
};

class ScriptRegistry {
 public:
  // Adds or replaces a command.
  static void Register(const std::string& name, ScriptCommand command);
  static void Unregister(const std::string& name);
  // The command, or null when no module provides it.
  static const ScriptCommand* Find(std::string_view name);
};

}  // namespace tf
