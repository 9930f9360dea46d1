/*
 * Creates the combat widgets under the HUD object and stores those that the game changes in the
 * fields of GManger, which shows and updates them from there. The buttons work the other way:
 * their listeners call the manager through a captured reference, so it must outlive them. The bars
 * over the computer trucks are not built here in advance; the manager gets a function that makes a
 * new one at each call.
 */
#include "scenes/DeathRaceCombatHud.h"

#include <string>

#include "gameplay/GManger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/ScreenAnchor.h"
#include "scenes/DeathRaceWidgets.h"
#include "vehicles/HealthBand.h"

namespace tf {
namespace {

using namespace race_colours;

constexpr glm::vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f}, kBottomRight{1, 1};
constexpr glm::vec4 kWeapon{0.75f, 0.2f, 0.15f, 0.9f};
constexpr glm::vec4 kShieldBlue{0.3f, 0.7f, 1.0f, 0.95f};

// Returns the widget it switched off, so that creating, hiding and storing it fit into one
// expression.
template <class T>
T* Hidden(T* widget) {
  widget->gameObject().SetActive(false);
  return widget;
}

Image* FilledBar(const std::string& name, GameObject& parent, const Placement& place, glm::vec4 colour) {
  Image* bar = CreatePanel(name, parent, place, colour);
  bar->sprite = {};
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // The bar only displays a value, so it must not take touches.
  bar->raycastTarget = false;
  return bar;
}

void BuildHealth(GameObject& hud, GManger& gm) {
  Image* panel = CreatePanel("Healthpnl", hud, {kTopLeft, {20, 206}, {300, 58}}, kHudPanel);
  gm.Healthpnl = &panel->gameObject();
  CreateLocalizedCaption("HealthCaption", panel->gameObject(), {{0, 0.5f}, {10, 0}, {90, 30}}, "race_health", 20,
                         menu_colours::kMutedText);
  CreatePanel("HealthBack", panel->gameObject(), {{0, 0.5f}, {100, 0}, {186, 26}}, {0, 0, 0, 0.6f});
  gm.playerhealth = FilledBar("playerhealth", panel->gameObject(), {{0, 0.5f}, {103, 0}, {180, 20}},
                              health_colours::kGreen);
  panel->gameObject().SetActive(false);

  Text* kills = CreateCaption("enemykilled", hud, {kTopRight, {-126, 28}, {190, 48}}, "Kill =0", 30, kGold);
  gm.enemykilled = Hidden(kills);
}

// A round weapon button with its ammunition label over it.
Button* WeaponButton(const std::string& name, GameObject& parent, glm::vec2 at, Icon icon, glm::vec4 colour) {
  Button* button = CreateIconButton(name, parent, {kBottomRight, at, {124, 124}}, icon, colour);
  button->gameObject().SetActive(false);
  return button;
}

Text* AmmoLabel(const std::string& name, GameObject& parent, glm::vec2 at) {
  // The offset centres the label over the button: 22 is half of 124 - 80, and 128 is the button's
  // height of 124 plus a gap of 4.
  Text* label = CreateCaption(name, parent, {kBottomRight, at + glm::vec2(-22, -128), {80, 30}}, "0", 26, kGold);
  return Hidden(label);
}

// Above the brake, right to left: the guns, the launchers, the shield; the barrel gun over the guns.
constexpr glm::vec2 kGuns{-214, -200}, kMissiles{-352, -200}, kShield{-490, -200}, kBarrel{-214, -362};

void BuildWeaponButtons(GameObject& hud, GManger& gm) {
  GameObject* group = CreateRect("WeaponsButton", hud, {});
  // The group covers the whole HUD, so its children's bottom-right anchors mean the corner of the
  // screen and not of a small box.
  group->GetComponent<RectTransform>()->Stretch();
  gm.WeaponsButton = group;

  gm.manualgun = WeaponButton("manualgun", *group, kGuns, Icon::Gun, kWeapon);
  gm.manualgun->onDown.AddListener([&gm] { gm.gunFire(); });
  // Fire is held, so the release has to be passed on as well; without it the gun would not be told
  // to stop.
  gm.manualgun->onUp.AddListener([&gm] { gm.stopfire(); });
  gm.manualgunbullets = AmmoLabel("manualgunbullets", *group, kGuns);

  // The lock-on gauge fills round the automatic gun's button while it holds a target.
  Image* lock = CreateIcon("Aimui", *group, {kBottomRight, kGuns + glm::vec2(14, 14), {152, 152}}, Icon::Circle,
                           {1, 0.35f, 0.2f, 0.9f});
  lock->type = Image::Type::Filled;
  lock->fillMethod = Image::FillMethod::Radial360;
  lock->fillAmount = 0.0f;
  // The ring lies over the manual gun's button, which was created before it, and would otherwise
  // catch its presses. At 152 units against 124 it needs the offset of 14 to share the button's
  // centre.
  lock->raycastTarget = false;
  gm.Aimui = lock;
  gm.Aimuitxt = CreateCaption("Aimuitxt", *group, {kBottomRight, kGuns + glm::vec2(40, -160), {220, 30}}, "", 24,
                              kWarning);
  // Takes the same place as the manual gun, label included, so only one of the two should be
  // visible at a time.
  gm.autogun = WeaponButton("autogun", *group, kGuns, Icon::Gun, {1, 0.25f, 0.2f, 1});
  gm.autogun->onClick.AddListener([&gm] { gm.AutoFireOn(); });
  gm.autoGunBullets = AmmoLabel("autoGunBullets", *group, kGuns);

  gm.barrelGun = WeaponButton("barrelGun", *group, kBarrel, Icon::Gun, {0.55f, 0.3f, 0.15f, 0.9f});
  gm.barrelGun->onDown.AddListener([&gm] { gm.BarrelFire(); });
  gm.barrelGun->onUp.AddListener([&gm] { gm.Barrelstop(); });
  gm.barrelBullets = AmmoLabel("barrelBullets", *group, kBarrel);

  gm.missile = WeaponButton("missile", *group, kMissiles, Icon::Missile, kWeapon);
  gm.missile->onClick.AddListener([&gm] { gm.missileFire(); });
  // Shares its place with the plain missile button, and both use the single ammunition label
  // created below.
  gm.guidedMissile_Button = WeaponButton("guidedMissile_Button", *group, kMissiles, Icon::Missile, {1, 1, 1, 1});
  gm.guidedMissile_Button->onClick.AddListener([&gm] { gm.GuidedMissile(); });
  gm._missile = AmmoLabel("_missile", *group, kMissiles);

  gm.Sheild = WeaponButton("Sheild", *group, kShield, Icon::Shield, kShieldBlue);
  gm.Sheild->onClick.AddListener([&gm] { gm.SheildOn(); });

  gm.Firetag = Hidden(
      CreateLocalizedCaption("Firetag", *group, {kBottomRight, {-300, -372}, {260, 30}}, "race_fire", 22, kGold));
}

void BuildGauges(GameObject& hud, GManger& gm) {
  Slider* shield = CreateSlider("carshield", hud, {kTopLeft, {20, 272}, {300, 22}}, kShieldBlue, false);
  shield->minValue = 0;
  shield->maxValue = 10;
  // The slider serves as a gauge that the player cannot drag.
  shield->interactable = false;
  gm.carshield = Hidden(shield);

  Image* destroyed = CreatePanel("enemydestroyedpannel", hud, {kTop, {0, 214}, {420, 64}}, {0.7f, 0.15f, 0.1f, 0.9f});
  CreateLocalizedCaption("EnemyDestroyedText", destroyed->gameObject(), {kCentre, {0, 0}, {400, 56}},
                         "race_enemy_destroyed", 36);
  gm.enemydestroyedpannel = &Hidden(destroyed)->gameObject();
}

// One computer truck's bar: a dark strip with the health fill, kept over the truck.
GameObject* EnemyHealthBar(GameObject& hud) {
  // The position is far outside the screen, so the bar is not seen in the corner before
  // ScreenAnchor first places it.
  Image* panel = CreatePanel("enemy_Healthpnl", hud, {kTopLeft, {-1000, -1000}, {104, 16}}, {0, 0, 0, 0.65f});
  panel->raycastTarget = false;
  // No target is set here: whoever asks for the bar must set it, and until then the anchor keeps
  // the bar off screen.
  panel->gameObject().AddComponent<ScreenAnchor>();
  // The fill of 98 by 10 leaves a dark border of 3 units on every side of the 104 by 16 strip.
  FilledBar("EnemyHealth", panel->gameObject(), {kCentre, {0, 0}, {98, 10}}, health_colours::kGreen);
  panel->gameObject().SetActive(false);
  return &panel->gameObject();
}

}  // namespace

void BuildCombatHud(GameObject& hud, GManger& gm) {
  BuildHealth(hud, gm);
  BuildWeaponButtons(hud, gm);
  BuildGauges(hud, gm);
  Ref<GameObject> parent = &hud;
  // The function may run long after this call, so it holds a Ref and tests it each time, and
  // returns null when there is no HUD to build under.
  gm.enemyHealthBar = [parent] { return parent ? EnemyHealthBar(*parent) : nullptr; };
}

}  // namespace tf
