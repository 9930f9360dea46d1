/*
 * Creates the widgets shown while driving and stores pointers to them in the level manager.
 * BuildStuntHud makes a stretched parent and passes it to one builder per panel, each filling its
 * own manager fields, and then adds the pause button. That button's listener holds the manager by
 * reference, so the manager has to outlive it.
 */
#include "scenes/StuntHud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Avatars.h"
#include "scenes/DeathRaceWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace tf {
namespace {

using namespace race_colours;

constexpr glm::vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f};

void BuildPlayerPanel(GameObject& hud, Stunt_gManager& gm) {
  const PlayerBadge badge = BuildPlayerBadge(hud, 300, 180, "StuntCaption", "stunt_course", gm.plyImg);
  gm.PlayerUI = badge.panel;
  gm.playerImg = badge.avatar;
  gm.playerName = badge.name;
}

void BuildStrikePanel(GameObject& hud, Stunt_gManager& gm) {
  GameObject& panel = CreatePanel("hitpanl", hud, {kTop, {0, 16}, {300, 96}}, kHudPanel)->gameObject();
  // Hidden returns the object it is given, so the panel is switched off and stored in one step;
  // its captions are added afterwards.
  gm.hitpanl = Hidden(&panel);
  CreateLocalizedCaption("StrikesCaption", panel, {kTop, {0, 6}, {280, 30}}, "stunt_strikes_left", 22,
                         menu_colours::kMutedText);
  gm.hittxt = CreateCaption("hittxt", panel, {kTop, {0, 36}, {280, 56}}, "2", 50, kGold);
}

void BuildDamagePopup(GameObject& hud, Stunt_gManager& gm) {
  // Sits to the left of the pause button, which takes up 20 to 112 from the right edge; starting
  // at 132 leaves a gap of 20.
  GameObject& popup = CreatePanel("Damage", hud, {kTopRight, {-132, 20}, {240, 92}}, kBrake)->gameObject();
  gm.Damage = Hidden(&popup);
  CreateLocalizedCaption("DamageCaption", popup, {kTop, {0, 6}, {220, 28}}, "stunt_damage", 22);
  Text* amount = CreateCaption("damagevalue", popup, {kTop, {-30, 34}, {120, 52}}, "0", 46);
  // The number's box ends 30 right of centre, exactly where the unit's box begins (70 less half of
  // 80). Right alignment keeps the digits against the unit, however many there are.
  amount->horizontalAlign = HorizontalAlign::Right;
  gm.damagevalue = amount;
  CreateLocalizedCaption("DamageUnit", popup, {kTop, {70, 44}, {80, 36}}, "stunt_points", 24);
}

}  // namespace

void BuildStuntHud(GameObject& screen, Stunt_gManager& gm) {
  GameObject* hud = CreateRect("gameplyUI", screen, {});
  hud->GetComponent<RectTransform>()->Stretch();
  gm.gameplyUI = hud;
  BuildPlayerPanel(*hud, gm);
  BuildStrikePanel(*hud, gm);
  BuildDamagePopup(*hud, gm);
  Button* pause = CreateIconButton("PauseGame", *hud, {kTopRight, {-20, 20}, {92, 92}}, Icon::Pause, kHudPanel);
  pause->onClick.AddListener([&gm] { gm.PauseGame(); });
  KeyShortcut::Bind(*pause, {Key::P, Key::Escape}, {GamepadButton::Start, GamepadButton::Back});
}

}  // namespace tf
