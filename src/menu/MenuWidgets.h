// The menu's widget kit: panels, buttons, labels and icons placed in the
// 1280x720 canvas frame, in the garage's colours. Positions and sizes are in
// canvas units, y down, relative to the anchor point of the parent.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Icons.h"

namespace tf {

class Button;
class GameObject;
class Image;
class Text;

namespace menu_colours {
inline constexpr glm::vec4 kPanel{0.07f, 0.09f, 0.12f, 0.86f};
inline constexpr glm::vec4 kAccent{0.98f, 0.55f, 0.12f, 1.0f};
inline constexpr glm::vec4 kAccentDark{0.55f, 0.27f, 0.05f, 1.0f};
inline constexpr glm::vec4 kLocked{0.17f, 0.18f, 0.21f, 1.0f};
inline constexpr glm::vec4 kAdButton{0.16f, 0.62f, 0.28f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMutedText{0.72f, 0.75f, 0.8f, 1.0f};
}  // namespace menu_colours

// Anchor points of the canvas frame (y down).
namespace anchors {
inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f}, kTop{0.5f, 0.0f}, kTopRight{1.0f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 1.0f}, kBottom{0.5f, 1.0f}, kBottomRight{1.0f, 1.0f};
}  // namespace anchors

struct Placement {
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// An object with a RectTransform at `place`.
GameObject* CreateRect(const std::string& name, GameObject& parent, const Placement& place);
// A rounded panel (nine-slice) in `colour`.
Image* CreatePanel(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 colour);
// A rounded push button in `colour`.
Button* CreateButton(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 colour);
// A label filling its rectangle; text shrinks to fit when it is too long.
Text* CreateLabel(const std::string& name, GameObject& parent, const Placement& place, float fontSize,
                  glm::vec4 colour = menu_colours::kText);
// A label showing text `textId` of the text catalog in the player's language.
Text* LocalizedLabel(const std::string& name, GameObject& parent, const Placement& place, float fontSize,
                     const char* textId, glm::vec4 colour = menu_colours::kText);
// A screen: an object stretched over the whole canvas.
GameObject* CreateScreen(const std::string& name, GameObject& canvas);
// A notice or dialog: `panel` over a dimmed screen (`layer`, hidden at
// first), which catches every tap beside the panel. The layer shows and hides.
struct ModalPanel {
  GameObject* layer;
  GameObject* panel;
};
ModalPanel CreateModal(const std::string& name, GameObject& canvas, glm::vec2 size,
                       glm::vec4 colour = {0.1f, 0.11f, 0.14f, 0.97f});
Image* CreateIcon(const std::string& name, GameObject& parent, const Placement& place, Icon icon,
                  glm::vec4 colour = menu_colours::kText);

}  // namespace tf
