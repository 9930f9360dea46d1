// The automation command "autopilot on|off". On: the player's truck (the scene
// object "playercar") is handed to an AIDriver that joins the scene's waypoint
// route nearest to it; off: the truck goes back to the driver it had. The app
// calls RegisterAutopilotCommand() once at start-up.
#pragma once

namespace tf {

void RegisterAutopilotCommand();

}  // namespace tf
