// The stunt screen while driving: the player panel (avatar and name), the
// strike counter (shown from level 10 on), the damage pop-up and the pause
// button, wired to the stunt level manager. Panels start hidden.
#pragma once

namespace tf {

class GameObject;
class Stunt_gManager;

void BuildStuntHud(GameObject& screen, Stunt_gManager& gm);

}  // namespace tf
