/*
 * Builds a complete notice in code: a full-screen canvas, a card on it, and the title, reason and
 * button on the card. Show does all the building and returns the component, which then counts down
 * in Update. The button, its key bindings and the countdown all end in BackToMenu, which loads the
 * menu scene once.
 */
#include "presentation/CannotStartNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParts.h"
#include "presentation/Localization.h"

namespace tf {
namespace {

// Sorting order of the notice's canvas, to be kept higher than that of other canvases.
constexpr int kAboveEverything = 1000;
const glm::vec4 kVeil{0, 0, 0, 0.78f};
const glm::vec4 kCard{0.07f, 0.09f, 0.12f, 0.95f};
const glm::vec4 kTitle{1.0f, 0.55f, 0.35f, 1};
const glm::vec4 kBody{0.9f, 0.9f, 0.94f, 1};
const glm::vec4 kButton{0.98f, 0.55f, 0.12f, 1};
const glm::vec4 kButtonText{0.1f, 0.05f, 0.02f, 1};

// Creates a child and places it in its parent. CreateUiObject must supply the RectTransform, as
// the pointer is used unchecked.
GameObject& Rect(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject& object = CreateUiObject(name, parent);
  object.GetComponent<RectTransform>()->Place(anchor, position, size);
  return object;
}

}  // namespace

CannotStartNotice& CannotStartNotice::Show(const std::string& reason, const std::string& menuScene) {
  Log("could not start this level: " + reason);
  GameObject* root = GameObject::Create("CannotStartNotice");
  root->AddComponent<Canvas>()->sortingOrder = kAboveEverything;
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<Image>()->color = kVeil;  // also keeps taps off the screens below
  auto* notice = root->AddComponent<CannotStartNotice>();
  notice->menuScene = menuScene;

  GameObject& card = Rect("CannotStartCard", *root, {0.5f, 0.5f}, {0, 0}, {900, 460});
  AddSlicedImage(card, kCard);
  Localization::Attach(AddFittingLabel(Rect("cannot_start_title", card, {0.5f, 0}, {0, 30}, {820, 80}), 48, kTitle),
                       "cannot_start_title");
  // The reason is shown as passed in, while the title and button caption come from the text
  // catalog by id.
  Text& why = AddFittingLabel(Rect("cannotStartReason", card, {0.5f, 0}, {0, 130}, {820, 170}), 32, kBody);
  // Reasons read as the end of the log line; on screen they open a sentence.
  std::string sentence = reason;
  // Only a plain a to z is raised: "no route" becomes "No route". An empty reason, a digit or a
  // non-ASCII first letter stays unchanged, and the logged text keeps its original form.
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  why.SetText(sentence);

  GameObject& back = Rect("BackToMenu", card, {0.5f, 1}, {0, -36}, {380, 96});
  AddSlicedImage(back, kButton, Icon::Button);
  auto* button = back.AddComponent<Button>();
  GameObject& caption = Rect("cannot_start_back", back, {0.5f, 0.5f}, {0, 0}, {350, 80});
  Localization::Attach(AddFittingLabel(caption, 38, kButtonText), "cannot_start_back");
  // The listener holds a plain pointer to the notice, so the button must not outlive it; it sits
  // below the notice's own object.
  button->onClick.AddListener([notice] { notice->BackToMenu(); });
  KeyShortcut::BindBack(*button);
  KeyShortcut::Bind(*button, {Key::Return, Key::Space}, {GamepadButton::A, GamepadButton::Start});
  return *notice;
}

void CannotStartNotice::Update() {
  secondsLeft -= Time::unscaledDeltaTime();
  // The time stays at or below zero once it has run out, so this calls BackToMenu again on each
  // further update.
  if (secondsLeft <= 0) BackToMenu();
}

void CannotStartNotice::BackToMenu() {
  // Lets the first request through and drops later ones, such as a press just before the countdown
  // ends, so the scene is loaded only once.
  if (leaving_) return;
  leaving_ = true;
  SceneManager::LoadScene(menuScene);
}

}  // namespace tf
