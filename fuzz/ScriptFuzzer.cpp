// Any bytes as an automation script, checked against every command the game
// registers: parsing never crashes and every refusal names file and line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/app/Script.h"
#include "platform/ui/UiScriptCommands.h"
#include "platform/vehicle/AutopilotCommand.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tf::RegisterUiScriptCommands();
  tf::RegisterAutopilotCommand();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > tf::ScriptLoader::kMaxScriptBytes) return -1;
  const tf::LoadedScript loaded = tf::ScriptLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                          "fuzz.script");
  if (!loaded.ok() && loaded.error.rfind("fuzz.script:", 0) != 0) std::abort();
  return 0;
}
