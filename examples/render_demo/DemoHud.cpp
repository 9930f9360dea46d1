/*
 * Builds the demo's HUD out of small helpers that each create objects under a parent and return
 * the component a caller needs. The widgets act through listeners: the fog slider and shadows
 * toggle write to the global RenderSettings, and the name field writes to the text mesh over the
 * truck. Starting values are read from those same places, so the lighting must be set up before
 * the HUD is built. Offsets are positive from an anchor of 0 and negative from an anchor of 1,
 * which keeps widgets inside the canvas.
 */
#include "DemoHud.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"

namespace tf::demo {
namespace {

GameObject* Rect(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->AddComponent<RectTransform>()->Place(anchor, position, size);
  return go;
}

// Adds a background image to a fixed rectangle. The image is returned rather than the object, so
// callers hang further components on it through gameObject().
Image* Panel(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
             glm::vec4 color = DemoHud::kPanel) {
  auto* image = Rect(name, parent, anchor, position, size)->AddComponent<Image>();
  image->sprite = Icons::Get(Icon::Panel);
  image->type = Image::Type::Sliced;
  image->color = color;
  return image;
}

// The text fills its parent with a margin of 14 by 4. A caller that wants another rectangle places
// the label again afterwards, as the fog caption and the shadows text do.
Text* Label(const std::string& name, GameObject& parent, const std::string& text, float size,
            HorizontalAlign align = HorizontalAlign::Center) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->AddComponent<RectTransform>()->Stretch({14, 4, 14, 4});
  auto* label = go->AddComponent<Text>(text);
  label->fontSize = size;
  label->horizontalAlign = align;
  label->wrap = false;
  return label;
}

// The Button sits on the background object, so GetComponent<Image>() on the result gives the
// background and not the glyph. The glyph is no raycast target, which leaves taps to the
// background.
Button* IconButton(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, Icon icon) {
  Image* back = Panel(name, parent, anchor, position, {96, 96});
  auto* glyph = Rect(name + "Icon", back->gameObject(), {0.5f, 0.5f}, {0, 0}, {56, 56})->AddComponent<Image>();
  glyph->sprite = Icons::Get(icon);
  glyph->raycastTarget = false;
  return back->gameObject().AddComponent<Button>();
}

Slider* FogSlider(GameObject& parent) {
  Image* track = Panel("FogSlider", parent, {1, 1}, {-40, -150}, {300, 34});
  GameObject& object = track->gameObject();
  GameObject* fill = GameObject::Create("FogFill", &object.transform());
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->Stretch({5, 5, 5, 5});
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->sprite = Icons::Get(Icon::Panel);
  fillImage->type = Image::Type::Sliced;
  fillImage->color = DemoHud::kAccent;
  fillImage->raycastTarget = false;
  GameObject* handle = GameObject::Create("FogHandle", &object.transform());
  auto* handleRect = handle->AddComponent<RectTransform>();
  // Larger than the 34-high track, so the knob stands out 6 units above and below it.
  handleRect->sizeDelta = {46, 46};
  auto* knob = handle->AddComponent<Image>();
  knob->sprite = Icons::Get(Icon::Circle);
  knob->raycastTarget = false;
  auto* slider = object.AddComponent<Slider>();
  slider->fillRect = fillRect;
  slider->handleRect = handleRect;
  // Where the fog ends, in metres.
  slider->minValue = 120.0f;
  // With the scene's fog end of 320, the slider starts at (320 - 120) / (600 - 120), about 0.42 of
  // its length.
  slider->maxValue = 600.0f;
  // Set silently and before the listener is added, so building the slider only reads the fog
  // setting and never writes it back.
  slider->SetValueWithoutNotify(RenderSettings::fogEndDistance);
  slider->onValueChanged.AddListener([](float end) { RenderSettings::fogEndDistance = end; });
  Text* caption = Label("FogCaption", object, "Fog", 22, HorizontalAlign::Left);
  caption->gameObject().GetComponent<RectTransform>()->Place({0, 0}, {0, -30}, {200, 30}, {0, 0});
  return slider;
}

Toggle* ShadowToggle(GameObject& parent) {
  GameObject* row = Rect("ShadowsToggle", parent, {1, 1}, {-40, -40}, {300, 56});
  Image* box = Panel("ShadowsBox", *row, {0, 0.5f}, {0, 0}, {56, 56});
  auto* check = Rect("ShadowsCheck", box->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40})->AddComponent<Image>();
  check->sprite = Icons::Get(Icon::Check);
  check->color = DemoHud::kAccent;
  check->raycastTarget = false;
  auto* toggle = row->AddComponent<Toggle>();
  toggle->targetGraphic = box;
  toggle->graphic = &check->gameObject();
  // The toggle starts on whatever the sun's setting is, and silently, so the sun is left untouched
  // until the first change.
  toggle->SetIsOnWithoutNotify(true);
  // The sun's shadow kind is remembered now, because switching off overwrites it with None;
  // switching on again then restores hard or soft as it was.
  LightShadows kind = RenderSettings::sun ? RenderSettings::sun->shadows : LightShadows::Soft;
  toggle->onValueChanged.AddListener([kind](bool on) {
    // The sun is looked up at each change instead of being captured, so a replaced sun is the one
    // switched and a missing one is skipped.
    if (Light* sun = RenderSettings::sun.get()) sun->shadows = on ? kind : LightShadows::None;
  });
  Text* caption = Label("ShadowsText", *row, "Shadows", 26, HorizontalAlign::Left);
  // Leaves room for the 56-wide box and a gap of 16.
  caption->gameObject().GetComponent<RectTransform>()->Stretch({72, 0, 0, 0});
  row->AddComponent<Image>()->color = glm::vec4(0);  // the whole row catches the tap
  return toggle;
}

// Ties the field to the floating label: it starts with the label's text, and each edit is copied
// back. The listener keeps the bare pointer, so the label must live as long as the field can
// change.
InputField* NameField(GameObject& parent, TextMesh* label) {
  Image* back = Panel("DriverName", parent, {0.5f, 1}, {0, -40}, {340, 60});
  GameObject& object = back->gameObject();
  Text* text = Label("DriverNameText", object, label->text(), 26, HorizontalAlign::Left);
  Text* hint = Label("DriverNamePlaceholder", object, "Driver name", 26, HorizontalAlign::Left);
  hint->color = {1, 1, 1, 0.45f};
  auto* field = object.AddComponent<InputField>();
  field->characterLimit = 16;
  field->textComponent = text;
  field->placeholder = &hint->gameObject();
  field->SetText(label->text());
  field->onValueChanged.AddListener([label](const std::string& name) { label->SetText(name); });
  return field;
}

}  // namespace

DemoHudObjects DemoHud::Build(GameObject* truck) {
  DemoHudObjects out;
  GameObject* canvas = GameObject::Create("Hud");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->Stretch();

  Image* title = Panel("Title", *canvas, {0, 0}, {24, 20}, {360, 58});
  out.title = Label("TitleText", title->gameObject(), "Valley Run  \xC2\xB7  Lap 2/3", 28, HorizontalAlign::Left);
  Image* arabic = Panel("ArabicTitle", *canvas, {1, 0}, {-24, 20}, {300, 58});
  // "Valley race"
  out.arabicTitle = Label("ArabicTitleText", arabic->gameObject(),
                          "\xD8\xB3\xD8\xA8\xD8\xA7\xD9\x82 \xD8\xA7\xD9\x84\xD9\x88\xD8\xA7\xD8\xAF\xD9\x8A", 32,
                          HorizontalAlign::Right);

  out.pause = IconButton("Pause", *canvas, {0, 1}, {40, -40}, Icon::Pause);
  // The pause button starts at 40 and is 96 wide, so 156 leaves a gap of 20.
  out.boost = IconButton("Boost", *canvas, {0, 1}, {156, -40}, Icon::Nitro);
  out.boost->GetComponent<Image>()->color = kAccent;
  out.fog = FogSlider(*canvas);
  out.shadows = ShadowToggle(*canvas);

  // A child of the truck, so it moves along with it; the truck pointer must not be null.
  GameObject* tag = GameObject::Create("TruckLabel", &truck->transform());
  out.truckLabel = tag->AddComponent<TextMesh>("Red Fury");
  // The cab roof is at 1.95 + 0.475 = 2.425, so the text floats about half a metre above it.
  out.truckLabel->offset = {0, 2.9f, 0};
  out.truckLabel->fontSize = 30;
  out.truckLabel->color = {1.0f, 0.92f, 0.75f, 1};
  // Must come after the label has been created, since the field reads its text at once.
  out.driverName = NameField(*canvas, out.truckLabel);
  return out;
}

}  // namespace tf::demo
