// The garage's settings screen (sound and music, steering, graphics,
// language, outside links, free cash for an ad) and the player's profile:
// the name and avatar in the menu's top bar, which open the profile panel
// with the name field and the avatar choice. Widgets are named after the
// fields that hold them.
#pragma once

namespace tf {

class AudioManager;
class GameObject;
class MenuScreens;
class MenuSettings;

void BuildSettingsScreen(GameObject& canvas, MenuSettings& settings, AudioManager& audio, MenuScreens& screens);
void BuildProfile(GameObject& canvas, MenuSettings& settings);

}  // namespace tf
