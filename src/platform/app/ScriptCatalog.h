// Which commands a script may use: the runner's own, those that modules have
// registered in the ScriptRegistry, and those that modules still to come will
// provide. A script naming one of the last kind loads, and fails only when the
// line is reached while no module provides it.
#pragma once

#include <string>
#include <string_view>

#include "platform/app/Script.h"
#include "platform/core/ScriptRegistry.h"

namespace tf {

class ScriptCatalog {
 public:
  // "" when the step is a known command with good arguments, else the reason.
  static std::string Check(const ScriptStep& step);
  // The command that runs name now, or null while no module provides it.
  static const ScriptCommand* Find(std::string_view name);
};

}  // namespace tf
