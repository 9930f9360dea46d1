// The UI's automation commands: tap, hold, expect-visible, expect-hidden,
// wait-visible, expect-text, print-text. Objects are found by name (the
// field that refers to them); "visible" is UiSystem::IsVisible.
#pragma once

namespace tf {

void RegisterUiScriptCommands();
void UnregisterUiScriptCommands();

}  // namespace tf
