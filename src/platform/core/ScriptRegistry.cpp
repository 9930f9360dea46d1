/*
 * Holds the script commands in one table, created on first use so that modules can register in any
 * order.
 */
#include "platform/core/ScriptRegistry.h"

#include <map>

namespace tf {
namespace {
std::map<std::string, ScriptCommand, std::less<>>& Commands() {
  static std::map<std::string, ScriptCommand, std::less<>> commands;
  return commands;
}
}  // namespace

void ScriptRegistry::Register(const std::string& name, ScriptCommand command) { Commands()[name] = std::move(command); }

void ScriptRegistry::Unregister(const std::string& name) { Commands().erase(name); }

// The pointer stays valid while other commands come and go, because map nodes do not move, but
// ends when this command is unregistered.
const ScriptCommand* ScriptRegistry::Find(std::string_view name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

}  // namespace tf
