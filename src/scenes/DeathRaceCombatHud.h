// The combat half of the race screen: the player's health bar, the kill
// counter, the weapon buttons of every weapon (manual fire held, auto-fire
// switch, barrel gun held, missile, guided missile, shield) with their
// ammunition labels, the lock-on gauge, the shield gauge, the
// truck-destroyed notice and the health bars that float over the computer
// trucks. Everything starts hidden; the level start shows what the fitted
// weapons and the level's kind need.
#pragma once

namespace tf {

class GameObject;
class GManger;

void BuildCombatHud(GameObject& hud, GManger& gm);

}  // namespace tf
