// The UI's automation commands: tap, hold, expect-visible, expect-hidden,
// wait-visible, expect-text, print-text. Objects are found by name (the
// field that refers to them); "visible" is UiSystem::IsVisible.
#pragma once

#include <string>

namespace tf {

class GameObject;

void RegisterUiScriptCommands();
void UnregisterUiScriptCommands();

// The first live object with the name, preferring an active one.
GameObject* FindNamed(const std::string& name);

}  // namespace tf
