// The race screen while driving: the HUD (player panel with avatar, name and
// position, lap and checkpoint panels, race clock, lap clock and best lap,
// nitro gauge and button, reset and pause buttons, countdown pictures and
// notices) and the driving controls of every steering scheme, wired to the
// level manager, the race timer and the on-screen driving controls. Panels
// that the level's kind switches on start hidden.
#pragma once

namespace tf {

class GameObject;
class GManger;
class LapTimeManager;

// Fills the HUD fields of gm and timer with widgets under `screen`.
void BuildRaceHud(GameObject& screen, GManger& gm, LapTimeManager& timer);
// The gas, brake and steering controls of every steering scheme: the hidden
// object "canvas" carrying the MobileControls.
GameObject* BuildDrivingControls(GameObject& screen);

}  // namespace tf
