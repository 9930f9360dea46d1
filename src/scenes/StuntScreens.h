// The stunt screen's menus and panels: the pause menu with its sound and
// steering tabs (the stunt numbering: 1 tilt, 2 wheel, 3 on-screen buttons)
// and its menu, restart and resume buttons; the celebration; the result
// screen shared by finish and failure (status line, name, level price,
// damage, pay-out, cash, and the next / restart / menu / free-coins
// buttons); the rate-us prompt and the loading picture. Every widget goes
// into the level manager's field of its name; buttons call its operations.
#pragma once

namespace tf {

class AudioManager;
class GameObject;
class Stunt_gManager;

void BuildStuntScreens(GameObject& screen, GameObject& root, Stunt_gManager& gm, AudioManager& audio);

}  // namespace tf
