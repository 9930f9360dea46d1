/*
 * Registers a script command whose single argument is checked first and then written to a static
 * field, where it outlives the call.
 */
#include "scenes/LocationCommand.h"

#include <cstdlib>
#include <string>

#include "menu/MainMenuManager.h"
#include "platform/core/ScriptRegistry.h"

namespace tf {

void RegisterLocationCommand() {
  ScriptCommand command;
  command.usage = "location N";
  command.minArgs = command.maxArgs = 1;
  command.validate = [](const std::vector<std::string>& args) -> std::string {
    char* end = nullptr;
    std::strtol(args[0].c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "3x" is refused; empty text needs its
    // own test.
    if (!args[0].empty() && *end == '\0') return "";
    return "location: expected a whole number, got '" + args[0] + "'";
  };
  command.run = [](ScriptCall& call) {
    MainMenuManager::env = std::atoi(call.args[0].c_str());
    return ScriptStatus::Done;
  };
  ScriptRegistry::Register("location", std::move(command));
}

}  // namespace tf
