/*
 * Keeps one line of text in step with its label, its placeholder and the platform's text input.
 * Focus is shared through a single static reference, so activating one field first ends the edit
 * in another. While focused, Update passes each frame's typing to SetText, which cuts, stores,
 * shows and announces it; losing focus goes through DeactivateInputField, which raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

Ref<InputField>& FocusedField() {
  static Ref<InputField> field;
  return field;
}

// Typed text without control characters (some platforms send tabs or newlines).
std::string Printable(std::string_view typed) {
  // Bytes from 0x80 up pass, so UTF-8 sequences stay whole; without the cast they would be
  // negative where char is signed, and be dropped.
  std::string out;
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

InputField* InputField::focused() { return FocusedField().get(); }

// The text component and placeholder are set after the component is added.
void InputField::Start() { ShowText(); }

void InputField::SetText(std::string text) {
  // The cut comes before the comparison, so typing into a full field changes nothing and raises no
  // event.
  if (characterLimit > 0) text = std::string(Utf8Prefix(text, static_cast<std::size_t>(characterLimit)));
  if (text == text_) return;
  text_ = std::move(text);
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::SetDirection(TextDirection direction) {
  if (Text* t = textComponent.get()) t->SetDirection(direction);
}

void InputField::ShowText() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (GameObject* p = placeholder.get()) p->SetActive(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (focused_) return;
  // The old field must let go first, or its StopTextInput would follow the StartTextInput below.
  if (InputField* other = focused()) other->DeactivateInputField();
  focused_ = true;
  blink_ = 0;
  FocusedField() = this;
  Input::StartTextInput();
  ShowText();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before ShowText so the placeholder can return, and before the event so a handler that
  // deactivates the field again has no effect.
  focused_ = false;
  if (focused() == this) FocusedField() = nullptr;
  Input::StopTextInput();
  ShowText();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnRelease(glm::vec2 /*position*/, bool inside, bool last) {
  if (inside && last) ActivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  blink_ += Time::unscaledDeltaTime();
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) {
    DeactivateInputField();
    return;
  }
  std::string edited = text_;
  // Backspace acts before this frame's typing, so it removes the old last character and not a new
  // one.
  if (Input::GetKeyDown(Key::Backspace)) PopLastUtf8Char(edited);
  edited += Printable(Input::typedText());
  SetText(std::move(edited));
}

void InputField::DrawCaret(float scale, OverlayList& out) const {
  const Text* t = textComponent.get();
  if (!focused_ || !t || std::fmod(blink_, 1.0f) >= 0.5f) return;
  UiRect r = UiRectOf(t->gameObject());
  float lineWidth = t->block().lineWidths.empty() ? 0.0f : t->block().lineWidths.back();
  // The caret goes where the last line ends: centred text 80 wide ends 40 right of the centre, and
  // right-aligned text at the right edge.
  float x = t->horizontalAlign == HorizontalAlign::Left     ? r.min.x + lineWidth
            : t->horizontalAlign == HorizontalAlign::Center ? r.center().x + lineWidth * 0.5f
                                                            : r.max.x;
  float h = t->fontSize * scale * 1.1f;
  float w = std::max(1.0f, 2.0f * scale);
  out.AddQuad(nullptr, {x + w, r.center().y - h * 0.5f}, {x + 2 * w, r.center().y + h * 0.5f}, {0, 0}, {1, 1},
              t->color);
}

}  // namespace tf
