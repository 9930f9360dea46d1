/*
 * Polls the input each frame: a key press calls the game manager once, while a hold becomes one
 * start call and one stop call.
 */
#include "scenes/DeathRaceWeaponKeys.h"

#include "gameplay/GManger.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace tf {
namespace {

bool OnScreen(const Ref<Button>& button) { return button && button->gameObject().activeInHierarchy(); }

bool Pressed(Key key, GamepadButton pad) { return Input::GetKeyDown(key) || Input::GetButtonDown(pad); }

}  // namespace

void DeathRaceWeaponKeys::Update() {
  if (!gm) return;
  Hold(Input::GetKey(Key::F) || Input::GetKey(Key::LeftCtrl) || Input::GetButton(GamepadButton::X));
  if (Pressed(Key::T, GamepadButton::RightShoulder) && OnScreen(gm->autogun)) gm->AutoFireOn();
  if (Pressed(Key::G, GamepadButton::Y) && OnScreen(gm->missile)) gm->missileFire();
  // Shares gamepad Y with the missile above; the button on screen decides which one fires.
  if (Pressed(Key::H, GamepadButton::Y) && OnScreen(gm->guidedMissile_Button)) gm->GuidedMissile();
  if (Pressed(Key::E, GamepadButton::LeftShoulder) && OnScreen(gm->Sheild)) gm->SheildOn();
}

void DeathRaceWeaponKeys::Hold(bool held) {
  if (held == held_) return;
  held_ = held;
  if (held) {
    if (OnScreen(gm->manualgun)) gm->gunFire();
    if (OnScreen(gm->barrelGun)) gm->BarrelFire();
  } else {
    // Release skips the on-screen test, so a gun whose button vanished during the hold is still
    // told to stop.
    gm->stopfire();
    gm->Barrelstop();
  }
}

}  // namespace tf
