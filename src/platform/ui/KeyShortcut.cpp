/*
 * Attaches keys and gamepad buttons to a widget's object through one shortcut component, added on
 * the first bind and extended by later ones, so binding again never replaces what was bound
 * before.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"

namespace tf {

KeyShortcut& KeyShortcut::Bind(Selectable& widget, std::initializer_list<Key> keys,
                               std::initializer_list<GamepadButton> buttons) {
  GameObject& object = widget.gameObject();
  KeyShortcut* shortcut = object.GetComponent<KeyShortcut>();
  if (!shortcut) shortcut = object.AddComponent<KeyShortcut>();
  shortcut->keys.insert(shortcut->keys.end(), keys);
  shortcut->buttons.insert(shortcut->buttons.end(), buttons);
  return *shortcut;
}

KeyShortcut& KeyShortcut::BindBack(Selectable& widget) {
  return Bind(widget, {Key::Escape}, {GamepadButton::Back, GamepadButton::B});
}

}  // namespace tf
