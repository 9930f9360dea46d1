// Keys and gamepad buttons that press a widget on its object as a tap at its
// centre would. The UiSystem acts on a shortcut only when a tap there would
// reach the widget: shown, enabled, interactable and not covered by another
// screen, so a key follows exactly the rules of the button it stands for.
// When several such widgets listen to the same key, the one drawn on top takes
// it. Keyboard shortcuts rest while text is being typed.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace tf {

class Selectable;

class KeyShortcut final : public Component {
 public:
  std::vector<Key> keys;
  std::vector<GamepadButton> buttons;

  // Adds the shortcuts to the widget's object (and to any it already has).
  static KeyShortcut& Bind(Selectable& widget, std::initializer_list<Key> keys,
                           std::initializer_list<GamepadButton> buttons = {});

  // Escape (also Android's back key) and the gamepad's back and B buttons: the
  // way out of a screen.
  static KeyShortcut& BindBack(Selectable& widget);
};

}  // namespace tf
