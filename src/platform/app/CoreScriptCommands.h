// The script commands the runner owns: waiting, stored settings, the active
// scene and quitting.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/ScriptRegistry.h"

namespace tf {

const std::map<std::string, ScriptCommand, std::less<>>& CoreScriptCommands();

}  // namespace tf
