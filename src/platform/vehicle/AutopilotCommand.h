// The automation command "autopilot on|off". On: the player's truck (the scene
// object "playercar") is handed to an AIDriver that joins the scene's waypoint
// route nearest to it; off: the truck goes back to the driver it had. The app
// calls RegisterAutopilotCommand() once at start-up.
#pragma once

#include <string>

namespace tf {

void RegisterAutopilotCommand();
// What the command does, for programs that drive the game themselves.
// Returns "" or why the truck could not be handed over.
std::string SetAutopilot(bool on);

}  // namespace tf
