#include "presentation/CannotStartNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"

namespace tf {
namespace {

constexpr int kAboveEverything = 1000;
const glm::vec4 kVeil{0, 0, 0, 0.78f};
const glm::vec4 kCard{0.07f, 0.09f, 0.12f, 0.95f};
const glm::vec4 kTitle{1.0f, 0.55f, 0.35f, 1};
const glm::vec4 kBody{0.9f, 0.9f, 0.94f, 1};
const glm::vec4 kButton{0.98f, 0.55f, 0.12f, 1};
const glm::vec4 kButtonText{0.1f, 0.05f, 0.02f, 1};

GameObject& Rect(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->AddComponent<RectTransform>()->Place(anchor, position, size);
  return *object;
}

Image& Card(GameObject& object, glm::vec4 colour, Icon shape) {
  auto* image = object.AddComponent<Image>();
  image->sprite = Icons::Get(shape);
  image->type = Image::Type::Sliced;
  image->color = colour;
  return *image;
}

Text& Label(GameObject& object, float size, glm::vec4 colour) {
  auto* text = object.AddComponent<Text>();
  text->fontSize = size;
  text->color = colour;
  text->bestFit = true;
  text->minFontSize = size * 0.6f;
  return *text;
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
  Card(card, kCard, Icon::Panel);
  Localization::Attach(Label(Rect("cannot_start_title", card, {0.5f, 0}, {0, 30}, {820, 80}), 48, kTitle),
                       "cannot_start_title");
  Text& why = Label(Rect("cannotStartReason", card, {0.5f, 0}, {0, 130}, {820, 170}), 32, kBody);
  why.SetText(reason);

  GameObject& back = Rect("BackToMenu", card, {0.5f, 1}, {0, -36}, {380, 96});
  Card(back, kButton, Icon::Button);
  auto* button = back.AddComponent<Button>();
  GameObject& caption = Rect("cannot_start_back", back, {0.5f, 0.5f}, {0, 0}, {350, 80});
  Localization::Attach(Label(caption, 38, kButtonText), "cannot_start_back");
  button->onClick.AddListener([notice] { notice->BackToMenu(); });
  KeyShortcut::BindBack(*button);
  KeyShortcut::Bind(*button, {Key::Return, Key::Space}, {GamepadButton::A, GamepadButton::Start});
  return *notice;
}

void CannotStartNotice::Update() {
  secondsLeft -= Time::unscaledDeltaTime();
  if (secondsLeft <= 0) BackToMenu();
}

void CannotStartNotice::BackToMenu() {
  if (leaving_) return;
  leaving_ = true;
  SceneManager::LoadScene(menuScene);
}

}  // namespace tf
