/*
 * Helpers that create a child object or add one configured component to an existing object,
 * returning a reference so the caller can go on adjusting it.
 */
#include "platform/ui/UiParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tf {

GameObject& CreateUiObject(const std::string& name, GameObject& parent) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->AddComponent<RectTransform>();
  return *object;
}

Image& AddSlicedImage(GameObject& object, glm::vec4 colour, Icon shape) {
  auto* image = object.AddComponent<Image>();
  image->sprite = Icons::Get(shape);
  image->type = Image::Type::Sliced;
  image->color = colour;
  return *image;
}

Text& AddFittingLabel(GameObject& object, float size, glm::vec4 colour) {
  auto* text = object.AddComponent<Text>();
  text->fontSize = size;
  text->color = colour;
  text->bestFit = true;
  // A label of size 30 may shrink to 18, and text too long even for that overflows.
  text->minFontSize = size * 0.6f;
  return *text;
}

}  // namespace tf
