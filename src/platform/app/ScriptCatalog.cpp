/*
 * Checks a script step's name and arguments, and finds the command that runs it. Find looks in the
 * core commands first and the ScriptRegistry second, so a core command hides a registered one of
 * the same name. Check asks Find first and then falls back to a fixed table, so a step can pass
 * Check while Find still returns null for it.
 */
#include "platform/app/ScriptCatalog.h"

#include <map>

#include "platform/app/CoreScriptCommands.h"

namespace tf {
namespace {

// Holds just what the count check and its message need; it has nothing to run and no check of
// values.
struct ExpectedCommand {
  std::string usage;
  int minArgs, maxArgs;
};

// Commands that the UI, input, vehicle and render modules register; known here
// so that scripts using them are checked before the first frame.
const std::map<std::string, ExpectedCommand, std::less<>>& ModuleCommands() {
  static const std::map<std::string, ExpectedCommand, std::less<>> commands = {
      {"tap", {"tap NAME", 1, 1}},
      {"hold", {"hold NAME SECONDS", 2, 2}},
      {"key", {"key KEY down|up", 2, 2}},
      {"autopilot", {"autopilot on|off", 1, 1}},
      {"expect-visible", {"expect-visible NAME", 1, 1}},
      {"expect-hidden", {"expect-hidden NAME", 1, 1}},
      {"wait-visible", {"wait-visible NAME SECONDS", 2, 2}},
      {"expect-text", {"expect-text NAME TEXT", 2, 2}},
      {"print-text", {"print-text NAME", 1, 1}},
      {"screenshot", {"screenshot FILE.png", 1, 1}},
  };
  return commands;
}

// For "hold" with one argument the reason reads "'hold' takes 2 arguments (hold NAME SECONDS), got
// 1".
std::string CheckArity(const ScriptStep& step, const std::string& usage, int minArgs, int maxArgs) {
  int count = static_cast<int>(step.args.size());
  if (count >= minArgs && count <= maxArgs) return "";
  std::string wanted = minArgs == maxArgs ? std::to_string(minArgs)
                                          : std::to_string(minArgs) + " to " + std::to_string(maxArgs);
  return "'" + step.name + "' takes " + wanted + (maxArgs == 1 ? " argument" : " arguments") + " (" + usage +
         "), got " + std::to_string(count);
}

// The count is checked first, so validate is called only with a number of arguments inside the
// command's limits.
std::string CheckCommand(const ScriptStep& step, const ScriptCommand& command) {
  std::string why = CheckArity(step, command.usage, command.minArgs, command.maxArgs);
  if (why.empty() && command.validate) why = command.validate(step.args);
  return why;
}

}  // namespace

std::string ScriptCatalog::Check(const ScriptStep& step) {
  if (const ScriptCommand* command = Find(step.name)) return CheckCommand(step, *command);
  auto expected = ModuleCommands().find(step.name);
  if (expected == ModuleCommands().end()) return "unknown command '" + step.name + "'";
  return CheckArity(step, expected->second.usage, expected->second.minArgs, expected->second.maxArgs);
}

const ScriptCommand* ScriptCatalog::Find(std::string_view name) {
  auto core = CoreScriptCommands().find(name);
  if (core != CoreScriptCommands().end()) return &core->second;
  return ScriptRegistry::Find(name);
}

}  // namespace tf
