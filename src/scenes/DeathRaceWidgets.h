// The race screen's widget kit, on top of the garage's: big round icon
// buttons for thumbs, captioned buttons, switches and volume sliders, dimmed
// full-screen layers, and tinted copies of the rounded panel for pictures
// that code swaps (result backgrounds, chosen tabs). Positions and sizes are
// canvas units of the 1280x720 frame, y down.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "menu/MenuWidgets.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Sprite.h"

namespace tf {

class Image;
class Slider;
class Text;
class Toggle;

namespace race_colours {
inline constexpr glm::vec4 kHudPanel{0.05f, 0.06f, 0.09f, 0.8f};  // captions stay readable over a white sky
inline constexpr glm::vec4 kGas{0.20f, 0.70f, 0.30f, 0.85f};
inline constexpr glm::vec4 kBrake{0.80f, 0.22f, 0.18f, 0.85f};
inline constexpr glm::vec4 kSteer{0.12f, 0.14f, 0.18f, 0.70f};
inline constexpr glm::vec4 kNitro{0.15f, 0.55f, 0.95f, 0.95f};
inline constexpr glm::vec4 kNitroText{0.55f, 0.82f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr glm::vec4 kWarning{1.0f, 0.35f, 0.25f, 1.0f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
}  // namespace race_colours

// Hides a freshly built object and hands it back, so wiring stays one line.
GameObject* Hidden(GameObject* object);

// The player's badge at the top left of a level's HUD, hidden until the level
// shows it: the avatar (from `avatars`, filled with the shared set), the name,
// and a localized caption under it, named `captionName`.
struct PlayerBadge {
  GameObject* panel;
  Image* avatar;
  Text* name;
};
PlayerBadge BuildPlayerBadge(GameObject& hud, float width, float textWidth, const std::string& captionName,
                             const std::string& captionId, std::vector<Sprite>& avatars);

// A full-screen layer in `colour` (a dimmer behind a menu, a loading picture).
Image* CreateLayer(const std::string& name, GameObject& parent, glm::vec4 colour);
// A button with a centred icon.
Button* CreateIconButton(const std::string& name, GameObject& parent, const Placement& place, Icon icon,
                         glm::vec4 colour);
// A button with a caption in the player's language (a label id of data/texts).
Button* CreateTextButton(const std::string& name, GameObject& parent, const Placement& place,
                         const std::string& captionId, glm::vec4 colour, float fontSize = 30);
// A switch: a rounded box with a check mark shown while on, and its localized caption to the right.
Toggle* CreateSwitch(const std::string& name, GameObject& parent, const Placement& place, const std::string& captionId);
// A horizontal 0..1 slider with a fill bar and, unless it is a gauge, a round handle.
Slider* CreateSlider(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 fillColour,
                     bool handle = true);
// An icon's shape painted with a vertical gradient (white tint draws it as is).
Sprite Painted(Icon shape, glm::vec4 top, glm::vec4 bottom);
// A fixed text in the player's language (a label id of data/texts).
Text* CreateLocalizedCaption(const std::string& name, GameObject& parent, const Placement& place,
                             const std::string& textId, float fontSize, glm::vec4 colour = menu_colours::kText);
// A label for values the code writes: left, centred or right in its rectangle.
Text* CreateCaption(const std::string& name, GameObject& parent, const Placement& place, const std::string& text,
                    float fontSize, glm::vec4 colour = menu_colours::kText);

}  // namespace tf
