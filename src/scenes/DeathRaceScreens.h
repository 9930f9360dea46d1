// The race screen's menus and panels: the first-run steering prompt, the
// pause menu with its sound and steering tabs, the celebration, the result
// screen (placing, name, time, level price, skill bonus, total, cash and the
// next / restart / menu / free-coins buttons), the level-lost panel, the
// survived-stage screen of survival levels, the second-truck notice, the
// rate-us panel and the loading picture. Every widget goes into the level
// manager's field of its name; buttons call its operations.
#pragma once

#include <string>

namespace tf {

class AudioManager;
class GameObject;
class GManger;

// `sceneName`: the gameplay scene the restart button reloads.
void BuildRaceScreens(GameObject& screen, GManger& gm, AudioManager& audio, const std::string& sceneName);
// The loading picture, on its own canvas above everything.
void BuildLoadingPicture(GameObject& root, GManger& gm);

}  // namespace tf
