// A one-line text entry. A click focuses it and turns on the platform's text
// input (the on-screen keyboard on phones); while focused it appends
// Input::typedText() (UTF-8, at most characterLimit characters; 0 means no
// limit), Backspace removes one whole character, and Return, Escape or a
// press anywhere else ends the edit and raises onEndEdit. The text shows in
// textComponent; the placeholder object shows while the text is empty.
// Implements TextLabel, so automation reads and sets what the field holds.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/render/Overlay.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf {

class GameObject;
class Text;

class InputField final : public Selectable, public TextLabel {
 public:
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<GameObject> placeholder;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const override { return text_; }
  // Sets the text (cut to the limit) and raises onValueChanged when it changes.
  void SetText(std::string text) override;
  void SetDirection(TextDirection direction) override;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // The focused field, if any.
  static InputField* focused();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  // A blinking caret after the text while focused.
  void DrawCaret(float scale, OverlayList& out) const;

 protected:
  void OnRelease(glm::vec2 position, bool inside, bool last) override;

 private:
  void ShowText();

  std::string text_;
  bool focused_ = false;
  float blink_ = 0.0f;
};

}  // namespace tf
