// The automation command "location N": the location index the garage hands
// to the stunt scene (MainMenuManager::env, 0 forest to 4 night) for the
// rest of the run, so scripts can play a stunt course in any location.
// Values outside 0 to 4 are passed on too: the stunt scene treats them as
// the Part of bad input it is.
#pragma once

namespace tf {

void RegisterLocationCommand();

}  // namespace tf
