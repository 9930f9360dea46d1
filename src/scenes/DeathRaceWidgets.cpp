/*
 * Builds the race screen's reusable widgets by composing the menu kit's panels, buttons, icons and
 * labels under a parent object. Each builder returns the component its caller needs to wire up,
 * and leaves click handlers and later value changes to that caller. Child objects take their names
 * from the widget's own name plus a suffix, so a unique widget name keeps its parts unique too.
 * The gradient painter stands apart: it creates no object, only a sprite with its own pixel
 * buffer.
 */
#include "scenes/DeathRaceWidgets.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/Localization.h"
#include "scenes/Avatars.h"

namespace tf {

GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

PlayerBadge BuildPlayerBadge(GameObject& hud, float width, float textWidth, const std::string& captionName,
                             const std::string& captionId, std::vector<Sprite>& avatars) {
  GameObject& ui =
      CreatePanel("PlayerUI", hud, {anchors::kTopLeft, {20, 20}, {width, 100}}, race_colours::kHudPanel)->gameObject();
  Hidden(&ui);
  // Replaces whatever the caller's list held. The shared set must have at least one sprite,
  // because the first one becomes the starting picture.
  avatars = AvatarSprites();
  Image* avatar = CreateIcon("playerImg", ui, {{0, 0.5f}, {12, 0}, {78, 78}}, Icon::Circle);
  avatar->sprite = avatars[0];
  CreateIcon("AvatarEmblem", avatar->gameObject(), {{0.5f, 0.5f}, {0, 0}, {50, 50}}, Icon::SteeringWheel,
             {1, 1, 1, 0.9f});
  Text* name = CreateCaption("playerName", ui, {{0, 0}, {104, 12}, {textWidth, 36}}, "", 26);
  name->horizontalAlign = HorizontalAlign::Left;
  // Anchored to the bottom edge of the 100 high panel, so it covers 100 - 12 - 30 = 58 to 88, ten
  // units below the name, which covers 12 to 48. Both start at 104, clear of the avatar that ends
  // at 12 + 78 = 90.
  CreateLocalizedCaption(captionName, ui, {{0, 1}, {104, -12}, {textWidth, 30}}, captionId, 20,
                         menu_colours::kMutedText)
      ->horizontalAlign = HorizontalAlign::Left;
  return {&ui, avatar, name};
}

Image* CreateLayer(const std::string& name, GameObject& parent, glm::vec4 colour) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->AddComponent<RectTransform>()->Stretch();
  auto* image = object->AddComponent<Image>();
  image->color = colour;
  return image;
}

Button* CreateIconButton(const std::string& name, GameObject& parent, const Placement& place, Icon icon,
                         glm::vec4 colour) {
  Button* button = CreateButton(name, parent, place, colour);
  // The shorter side sets the icon size, so it stays square and inside a wide button: 112 x 112
  // gives about 69, and 300 x 100 gives 62.
  const float side = std::min(place.size.x, place.size.y) * 0.62f;
  CreateIcon(name + "Icon", button->gameObject(), {{0.5f, 0.5f}, {0, 0}, {side, side}}, icon);
  return button;
}

Button* CreateTextButton(const std::string& name, GameObject& parent, const Placement& place,
                         const std::string& captionId, glm::vec4 colour, float fontSize) {
  Button* button = CreateButton(name, parent, place, colour);
  CreateLocalizedCaption(name + "Text", button->gameObject(), {{0.5f, 0.5f}, {0, 0}, place.size - glm::vec2(16, 8)},
                         captionId, fontSize);
  return button;
}

Toggle* CreateSwitch(const std::string& name, GameObject& parent, const Placement& place,
                     const std::string& captionId) {
  GameObject* row = CreateRect(name, parent, place);
  // The row's height sets all the parts. For a row of 400 x 60 the box is 60 x 60, the check mark
  // 42 x 42, and the caption starts at 60 + 18 = 78 with the remaining 322 units.
  Image* box = CreatePanel(name + "Box", *row, {{0, 0.5f}, {0, 0}, {place.size.y, place.size.y}},
                           menu_colours::kLocked);
  Image* check = CreateIcon(name + "Check", box->gameObject(), {{0.5f, 0.5f}, {0, 0}, glm::vec2(place.size.y * 0.7f)},
                            Icon::Check, menu_colours::kAccent);
  auto* toggle = row->AddComponent<Toggle>();
  toggle->targetGraphic = box;
  toggle->graphic = &check->gameObject();
  Text* label = CreateLocalizedCaption(
      name + "Text", *row, {{0, 0.5f}, {place.size.y + 18, 0}, {place.size.x - place.size.y - 18, place.size.y}},
      captionId, 30);
  label->horizontalAlign = HorizontalAlign::Left;
  // The whole row catches the tap, not only the box.
  auto* hit = row->AddComponent<Image>();
  hit->color = glm::vec4(0);
  return toggle;
}

Slider* CreateSlider(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 fillColour,
                     bool handle) {
  Image* track = CreatePanel(name, parent, place, menu_colours::kLocked);
  GameObject& object = track->gameObject();
  GameObject* fill = GameObject::Create(name + "Fill", &object.transform());
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->Stretch({6, 6, 6, 6});
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->sprite = Icons::Get(Icon::Panel);
  fillImage->type = Image::Type::Sliced;
  fillImage->color = fillColour;
  // The fill lies over the track, so it must let presses through to the track object, which
  // carries the slider. The handle below does the same.
  fillImage->raycastTarget = false;
  auto* slider = object.AddComponent<Slider>();
  slider->fillRect = fillRect;
  if (!handle) return slider;
  GameObject* knobObject = GameObject::Create(name + "Handle", &object.transform());
  auto* handleRect = knobObject->AddComponent<RectTransform>();
  // Twelve units larger than the track is high, so the knob stands out on both sides: a 30 high
  // track gets a 42 unit knob.
  handleRect->sizeDelta = {place.size.y + 12, place.size.y + 12};
  auto* knob = knobObject->AddComponent<Image>();
  knob->sprite = Icons::Get(Icon::Circle);
  knob->raycastTarget = false;
  slider->handleRect = handleRect;
  return slider;
}

Sprite Painted(Icon shape, glm::vec4 top, glm::vec4 bottom) {
  const Sprite& panel = Icons::Get(shape);
  const OverlayImage& sheet = *panel.image;
  // Turns the icon's texture range into pixels of the shared sheet. With a 256 wide sheet, a range
  // from 0.25 to 0.5 starts at pixel 64 and is 64 pixels wide.
  const glm::ivec2 from(panel.uvMin * glm::vec2(sheet.width, sheet.height));
  const glm::ivec2 size((panel.uvMax - panel.uvMin) * glm::vec2(sheet.width, sheet.height));
  auto image = std::make_shared<OverlayImage>();
  image->width = size.x;
  image->height = size.y;
  image->rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  for (int y = 0; y < size.y; ++y) {
    // Dividing by size.y - 1 makes the first row exactly the top colour and the last row exactly
    // the bottom one; with 64 rows, row 63 gives 63 / 63 = 1.
    const glm::vec4 colour = glm::mix(top, bottom, static_cast<float>(y) / static_cast<float>(size.y - 1));
    for (int x = 0; x < size.x; ++x) {
      // Rows are stored one after another with four bytes per pixel, so the source index steps by
      // the whole sheet's width while the target steps by the cut-out's width.
      const size_t src = (static_cast<size_t>(from.y + y) * static_cast<size_t>(sheet.width) +
                          static_cast<size_t>(from.x + x)) *
                         4;
      const size_t dst = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
      for (int c = 0; c < 3; ++c)
        image->rgba[dst + static_cast<size_t>(c)] = static_cast<std::uint8_t>(colour[c] * 255.0f);
      // Only the shape's alpha is taken from the sheet, which keeps its smooth edges; the
      // gradient's alpha scales it, so 200 at 0.5 becomes 100.
      image->rgba[dst + 3] = static_cast<std::uint8_t>(static_cast<float>(sheet.rgba[src + 3]) * colour.a);
    }
  }
  image->version = 1;
  // Copying the icon's sprite keeps its other settings. Only the picture and the texture range
  // change, since the new image holds nothing but this one shape and is used from corner to
  // corner.
  Sprite sprite = panel;
  sprite.image = image;
  sprite.uvMin = glm::vec2(0);
  sprite.uvMax = glm::vec2(1);
  return sprite;
}

Text* CreateLocalizedCaption(const std::string& name, GameObject& parent, const Placement& place,
                             const std::string& textId, float fontSize, glm::vec4 colour) {
  Text* label = CreateLabel(name, parent, place, fontSize, colour);
  Localization::Attach(*label, textId);
  return label;
}

Text* CreateCaption(const std::string& name, GameObject& parent, const Placement& place, const std::string& text,
                    float fontSize, glm::vec4 colour) {
  Text* label = CreateLabel(name, parent, place, fontSize, colour);
  label->SetText(text);
  return label;
}

}  // namespace tf
