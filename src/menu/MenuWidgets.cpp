/*
 * Builds menu objects in code: a helper creates a game object under its parent's transform, adds a
 * RectTransform, then the component that draws or reacts. It returns that component, or the object
 * itself for bare rectangles and screens, so the caller can go on setting it up. Placed widgets go
 * through CreateRect, while screens stretch over the canvas instead. CreateModal combines the two:
 * a stretched layer with a placed panel inside. No state is kept between calls.
 */
#include "menu/MenuWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"

namespace tf {

GameObject* CreateRect(const std::string& name, GameObject& parent, const Placement& place) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->AddComponent<RectTransform>()->Place(place.anchor, place.position, place.size);
  return object;
}

Image* CreatePanel(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 colour) {
  auto* image = CreateRect(name, parent, place)->AddComponent<Image>();
  image->sprite = Icons::Get(Icon::Panel);
  image->type = Image::Type::Sliced;
  image->color = colour;
  return image;
}

Button* CreateButton(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 colour) {
  GameObject* object = CreateRect(name, parent, place);
  auto* image = object->AddComponent<Image>();
  image->sprite = Icons::Get(Icon::Button);
  image->type = Image::Type::Sliced;
  image->color = colour;
  return object->AddComponent<Button>();
}

Text* CreateLabel(const std::string& name, GameObject& parent, const Placement& place, float fontSize,
                  glm::vec4 colour) {
  auto* text = CreateRect(name, parent, place)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->color = colour;
  text->bestFit = true;
  // Sets how far best fit may shrink the text: a size of 30 can go down to 18.
  text->minFontSize = fontSize * 0.6f;
  return text;
}

Image* CreateIcon(const std::string& name, GameObject& parent, const Placement& place, Icon icon, glm::vec4 colour) {
  auto* image = CreateRect(name, parent, place)->AddComponent<Image>();
  image->sprite = Icons::Get(icon);
  image->preserveAspect = true;
  image->color = colour;
  // Lets a tap on an icon that lies over a button reach the button.
  image->raycastTarget = false;
  return image;
}

}  // namespace tf

namespace tf {

Text* LocalizedLabel(const std::string& name, GameObject& parent, const Placement& place, float fontSize,
                     const char* textId, glm::vec4 colour) {
  Text* label = CreateLabel(name, parent, place, fontSize, colour);
  Localization::Attach(*label, textId);
  return label;
}

GameObject* CreateScreen(const std::string& name, GameObject& canvas) {
  GameObject* screen = GameObject::Create(name, &canvas.transform());
  screen->AddComponent<RectTransform>()->Stretch();
  return screen;
}

ModalPanel CreateModal(const std::string& name, GameObject& canvas, glm::vec2 size, glm::vec4 colour) {
  GameObject* layer = CreateScreen(name, canvas);
  // raycastTarget is left alone here, unlike in CreateIcon, because this Image has to take the
  // taps that miss the panel.
  layer->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  Image* panel = CreatePanel("panel", *layer, {{0.5f, 0.5f}, {0, 0}, size}, colour);
  // The panel is a child of the layer, so switching the layer alone hides or shows both.
  layer->SetActive(false);
  return {layer, &panel->gameObject()};
}

}  // namespace tf
