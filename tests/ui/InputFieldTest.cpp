// Typing into a text field through the input module's typed text.
#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

// Hosts one text field with its label and placeholder, and feeds it through Input rather than by
// calling the field, so focus has to be won by a tap before Type has an effect.
class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    // A 400x60 field centred in the 1280x720 window covers x 440 to 840 and y 330 to 390, so a tap
    // at (640, 360) hits it and one at (20, 20) misses.
    GameObject* go = Widget("playerName", {0.5f, 0.5f}, {0, 0}, {400, 60});
    GameObject* label = GameObject::Create("nameText", &go->transform());
    text = label->AddComponent<Text>();
    placeholder = Widget("hint", {0.5f, 0.5f}, {0, 0}, {10, 10}, go);
    field = go->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    Frame();
  }
  // The engine outlives this fixture's members, and ending the edit at shutdown would write into them.
  ~InputFieldTest() override { field->onEndEdit.RemoveAllListeners(); }
  void Type(std::string_view utf8) {
    Input::InjectText(utf8);
    Frame();
  }
  // Press and release get a frame each, so two calls with the same key arrive as two separate
  // presses.
  void Key(Key key) {
    Input::InjectKey(key, true);
    Frame();
    Input::InjectKey(key, false);
    Frame();
  }

  std::vector<std::string> ended;
  Text* text = nullptr;
  GameObject* placeholder = nullptr;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, TapFocusesTypingAppendsBackspaceRemovesWholeCharacters) {
  EXPECT_TRUE(placeholder->activeSelf());
  Tap(0, {640, 360});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  // The three strings make six characters but nine bytes: 3 + 2 + 4. Removing single bytes would
  // leave broken UTF-8 after the first Backspace.
  Type("Jos");
  Type("é");
  Type("سا");
  EXPECT_EQ(field->text(), "Joséسا");
  EXPECT_EQ(text->text(), "Joséسا");
  EXPECT_FALSE(placeholder->activeSelf());
  Key(Key::Backspace);
  Key(Key::Backspace);
  EXPECT_EQ(field->text(), "José");
  Key(Key::Backspace);
  EXPECT_EQ(field->text(), "Jos");
  Key(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  EXPECT_EQ(ended, std::vector<std::string>{"Jos"});
  Type("x");  // not focused: ignored
  EXPECT_EQ(field->text(), "Jos");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  Tap(0, {640, 360});
  Type("ééé");
  // One place is left of four, so the first é is kept and the second dropped; a byte count would
  // already have cut the six bytes typed before.
  Type("éé");
  EXPECT_EQ(field->text(), "éééé");
  field->SetText("abcdef");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
  Tap(0, {640, 360});
  Type("Max");
  Tap(0, {20, 20});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Max"});
}

}  // namespace
}  // namespace tf::test
