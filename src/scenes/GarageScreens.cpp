/*
 * Builds the garage's truck, weapon, tyre and location screens under the given canvas. Each
 * builder enters its titled screen in the shared screen list, creates the widgets, and stores
 * those that change later in the fields of the shops or the menu manager. Button callbacks keep
 * references to these objects, which must therefore outlive the buttons. The weapon, tyre and
 * location lists that set the number of entries must be filled before the builders run. Several
 * result lists are appended to, so building a screen twice would double their entries.
 */
#include "scenes/GarageScreens.h"

#include <string>

#include "content/LocationCatalog.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuCanvas.h"
#include "menu/MenuScreens.h"
#include "menu/MenuWidgets.h"
#include "menu/TyreShop.h"
#include "menu/VehicleShop.h"
#include "menu/WeaponShop.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"
#include "presentation/TextCatalog.h"
#include "scenes/DeathRaceWidgets.h"

namespace tf {
namespace {

using namespace menu_colours;
using namespace anchors;

constexpr glm::vec4 kBarFill{0.98f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 kTick{0.3f, 0.9f, 0.4f, 1.0f};

// The enum value is the index into the screen list, so that list must already have a slot for it.
// The back button gets the same screens object, which lets it act on the screen now showing.
GameObject* GarageScreen(const char* name, MenuScreen which, const char* titleId, GameObject& canvas,
                         MenuScreens& screens) {
  GameObject* screen = CreateScreen(name, canvas);
  screens.screens[static_cast<size_t>(which)] = screen;
  AddTitle(*screen, titleId);
  AddBackButton(*screen, screens);
  return screen;
}

// A big captioned button; returns the button's object.
GameObject* ActionButton(const char* name, GameObject& parent, const Placement& place, const char* textId,
                         glm::vec4 colour, std::function<void()> action) {
  Button* button = CreateButton(name, parent, place, colour);
  // The caption's rectangle is 12 units narrower on each side and 8 lower at top and bottom than
  // the button, so a 300 x 100 button leaves 276 x 84 for the text.
  LocalizedLabel("label", button->gameObject(), {kCentre, {0, 0}, place.size - glm::vec2(24, 16)}, 36, textId);
  button->onClick.AddListener(std::move(action));
  return &button->gameObject();
}

// The tick starts hidden and is returned as an object, not an image, because its holder only has
// to switch it on and off.
GameObject* Ticked(GameObject& parent, const char* name, glm::vec2 at) {
  Image* tick = CreateIcon(name, parent, {{1, 0}, at, {40, 40}}, Icon::Check, kTick);
  tick->gameObject().SetActive(false);
  return &tick->gameObject();
}

// A stat row: caption and a bar filled by the shop.
Image* StatBar(GameObject& panel, int row, const char* textId, const std::string& name) {
  // Rows are 50 units apart: rows 0 to 3 start at 20, 70, 120 and 170. The last caption ends at
  // 210, just inside the 216 high panel, so a fifth row needs a taller panel.
  const float y = 20 + row * 50.0f;
  Text* caption = LocalizedLabel("caption", panel, {{0, 0}, {20, y}, {170, 40}}, 26, textId, kMutedText);
  caption->horizontalAlign = HorizontalAlign::Left;
  CreatePanel("track", panel, {{0, 0}, {200, y + 10}, {220, 22}}, kLocked);
  // Same rectangle as the track and created after it, so the track shows through wherever the fill
  // stops short. The name goes on this bar because it is the part that changes.
  Image* fill = CreatePanel(name, panel, {{0, 0}, {200, y + 10}, {220, 22}}, kBarFill);
  fill->type = Image::Type::Filled;
  fill->sprite = Sprite{};
  return fill;
}

void BuildStatPanel(GameObject& screen, VehicleShop& vehicles) {
  Image* panel = CreatePanel("statPanel", screen, {kBottomLeft, {24, -24}, {444, 216}}, kPanel);
  GameObject& p = panel->gameObject();
  vehicles.topSpeed = StatBar(p, 0, "menu_stat_top", "topSpeed");
  vehicles.Acc = StatBar(p, 1, "menu_stat_acc", "Acc");
  vehicles.Handle = StatBar(p, 2, "menu_stat_handling", "Handle");
  vehicles.Braking = StatBar(p, 3, "menu_stat_braking", "Braking");
}

void BuildArrows(GameObject& group, const char* backName, const char* nextName, std::function<void()> back,
                 std::function<void()> next) {
  Button* left = CreateIconButton(backName, group, {kLeft, {24, -70}, {112, 112}}, Icon::ArrowLeft, kPanel);
  left->onClick.AddListener(std::move(back));
  Button* right = CreateIconButton(nextName, group, {kRight, {-24, -70}, {112, 112}}, Icon::ArrowRight, kPanel);
  right->onClick.AddListener(std::move(next));
}

}  // namespace

void BuildVehicleScreen(GameObject& canvas, const GarageShops& s) {
  GameObject* screen = GarageScreen("vehiclesScreen", MenuScreen::Vehicles, "menu_choose_truck", canvas, s.screens);
  BuildStatPanel(*screen, s.vehicles);
  // Stands just above the stat panel, which reaches 24 + 216 = 240 units up from the bottom edge.
  // A change to the panel's height has to move this label as well.
  Text* carName = CreateLabel("carName", *screen, {kBottomLeft, {28, -250}, {440, 60}}, 46);
  carName->horizontalAlign = HorizontalAlign::Left;
  s.vehicles.carName = carName;
  // The play and buy buttons reach 24 + 100 = 124 units up from the bottom, so -140 leaves a gap
  // of 16 between them and the price.
  Image* tag = CreatePanel("raceCarPriceimg", *screen, {kBottomRight, {-24, -140}, {300, 80}}, kPanel);
  CreateIcon("coin", tag->gameObject(), {kLeft, {14, 0}, {52, 52}}, Icon::Coin, {1.0f, 0.8f, 0.2f, 1});
  Text* price = CreateLabel("pricetxt", tag->gameObject(), {kLeft, {80, 0}, {200, 60}}, 40);
  price->horizontalAlign = HorizontalAlign::Left;
  s.vehicles.raceCarPriceimg = &tag->gameObject();
  s.vehicles.pricetxt = price;

  // The members of s are references, so these locals name the shop and the screens themselves. The
  // callbacks capture them and do not depend on s, which may be gone when a button is tapped.
  VehicleShop& v = s.vehicles;
  MenuScreens& screens = s.screens;
  // One group per line-up; the mode decides which one the screen shows.
  GameObject* race = CreateScreen("raceLineUpButtons", *screen);
  BuildArrows(
      *race, "SelectBackCar", "SelectNextCar", [&v] { v.SelectBackCar(); }, [&v] { v.SelectNextCar(); });
  // Play and buy share this one rectangle in both line-ups. They are stored in separate fields so
  // that one can be shown and the other hidden; with both active they would lie on top of each
  // other.
  const Placement action{kBottomRight, {-24, -24}, {300, 100}};
  // The shop takes the choice first, and only then do the screens move on, so whatever follows
  // finds the truck already selected. The combat button keeps the same order.
  v.raceplayBtn = ActionButton("raceplayBtn", *race, action, "menu_play", kAdButton, [&v, &screens] {
    v.CarSelected();
    screens.VehicleChosen();
  });
  v.raceBuyBtn = ActionButton("raceBuyBtn", *race, action, "menu_buy", kAccent, [&v] { v.RaceBuybtnClick(); });
  GameObject* combat = CreateScreen("combatLineUpButtons", *screen);
  BuildArrows(
      *combat, "BackComabatCar", "NextCombatCar", [&v] { v.BackComabatCar(); }, [&v] { v.NextCombatCar(); });
  v.combatplayBtn = ActionButton("combatplayBtn", *combat, action, "menu_play", kAdButton, [&v, &screens] {
    v.CombatCarSelected();
    screens.VehicleChosen();
  });
  v.combatcarBuyBtn = ActionButton("combatcarBuyBtn", *combat, action, "menu_buy", kAccent,
                                   [&v] { v.CombatBuybtnClick(); });
  // The buttons of the line-up on the ramp.
  screens.raceGroups.push_back(race);
  // The tyre screen adds its own two groups to these lists, so one change of mode can switch the
  // groups of both screens.
  screens.combatGroups.push_back(combat);
}

void BuildWeaponScreen(GameObject& canvas, const GarageShops& s) {
  GameObject* screen = GarageScreen("weaponsScreen", MenuScreen::Weapons, "menu_weapons", canvas, s.screens);
  WeaponShop& w = s.weapons;
  const TextCatalog& texts = TextCatalog::Shared();
  // The chosen weapon's description over the hint, under the weapon list.
  GameObject* notes = &CreatePanel("weaponNotes", *screen, {kBottomLeft, {24, -24}, {594, 100}}, kPanel)->gameObject();
  // Stops at the shorter of the fixed weapon count and the specification list, so a short list
  // yields fewer buttons and an empty one yields none.
  for (int i = 0; i < kWeaponCount && i < static_cast<int>(w.weaponspecification.size()); ++i) {
    WeaponSpecification& spec = w.weaponspecification[static_cast<size_t>(i)];
    const std::string id = std::to_string(i);
    // Buttons start 94 units apart and are 84 high, which leaves gaps of 10: the first three begin
    // at 118, 212 and 306.
    const Placement place{{0, 0}, {24, 118 + i * 94.0f}, {330, 84}};
    // Created before the button and 6 units larger on every side, so it lies behind and shows only
    // as a green rim. It is a child of the screen, since a child of the button would be drawn over
    // it.
    Image* frame = CreatePanel("selectedicon" + id, *screen,
                               {{0, 0}, place.position - glm::vec2(6), place.size + glm::vec2(12)},
                               {0.25f, 0.85f, 0.35f, 1});
    frame->gameObject().SetActive(false);
    spec.selectedicon = frame;
    Button* button = CreateButton("GunBtn" + id, *screen, place, kPanel);
    GameObject& face = button->gameObject();
    Text* name = LocalizedLabel("name", face, {kLeft, {16, -14}, {240, 44}}, 30, ("weapon_name_" + id).c_str());
    name->horizontalAlign = HorizontalAlign::Left;
    Text* price = CreateLabel("weaponprice" + id, face, {kLeft, {16, 22}, {200, 34}}, 26, {1.0f, 0.8f, 0.2f, 1});
    price->horizontalAlign = HorizontalAlign::Left;
    w.weaponprice.push_back(price);
    Image* lock = CreateIcon("_lock" + id, face, {kRight, {-16, 0}, {44, 44}}, Icon::Lock, kMutedText);
    // Only weapon 0 starts without a lock.
    lock->gameObject().SetActive(i != 0);
    spec._lock = &lock->gameObject();
    spec.selectedTick = Ticked(face, ("selectedTick" + id).c_str(), {-14, 10});
    spec.Name_localization = texts.Get("weapon_name_" + id);
    // The descriptions of all weapons share one spot in the notes panel and start hidden, so
    // showing one means hiding the one shown before.
    Text* info = LocalizedLabel(("Info" + id).c_str(), *notes, {kTop, {0, 8}, {570, 44}}, 30,
                                ("weapon_info_" + id).c_str());
    info->gameObject().SetActive(false);
    spec.Info = info;
    button->onClick.AddListener([&w, i] { w.WeaponBtn(i); });
  }
  Image* stats = CreatePanel("weaponStatsPanel", *screen, {{1, 0}, {-24, 120}, {380, 300}}, kPanel);
  GameObject& panel = stats->gameObject();
  // Sized up front because the slots are filled by index and out of order: slot 4, the heading,
  // comes first, then slots 0 to 3 for the rows in the order of the captions.
  w.WeaponStats.resize(5);
  w.WeaponStats[4] = CreateLabel("WeaponStats4", panel, {kTop, {0, 16}, {340, 50}}, 36);
  const char* captions[] = {"menu_ammo", "menu_fire_rate", "menu_range", "menu_damage"};
  for (int row = 0; row < 4; ++row) {
    // The rows start at 80, 132, 184 and 236, below the heading that ends at 66; the last one ends
    // at 280 in the 300 high panel.
    const float y = 80 + row * 52.0f;
    LocalizedLabel("caption", panel, {{0, 0}, {20, y}, {180, 44}}, 28, captions[row], kMutedText)->horizontalAlign =
        HorizontalAlign::Left;
    Text* value = CreateLabel("WeaponStats" + std::to_string(row), panel, {{1, 0}, {-20, y}, {150, 44}}, 30);
    value->horizontalAlign = HorizontalAlign::Right;
    w.WeaponStats[static_cast<size_t>(row)] = value;
  }
  // The hint covers 52 to 92 of the 100 high notes panel, and the description above covers 8 to
  // 52, so the two meet without overlapping.
  w.weapon_Alert = CreateLabel("weapon_Alert", *notes, {kBottom, {0, -8}, {570, 40}}, 26, kMutedText);
  w.weapon_Alert_Localization_unlock = texts.Get("menu_weapon_unlock");
  w.weapon_Alert_Localization_extraAmmo = texts.Get("menu_weapon_extra_ammo");
  const Placement action{kBottomRight, {-24, -24}, {300, 100}};
  // Shares its rectangle with the ammo button, so only one of them should be active; this one is
  // hidden below as the starting state. The offset of -344 is 24 + 300 + 20, a gap of 20 beside
  // the next button.
  w.UnLockBtn = ActionButton("UnLockBtn", *screen, {kBottomRight, {-344, -24}, {300, 100}}, "menu_buy", kAccent,
                             [&w] { w.UnLock_Weapon(); });
  Button* ammo = CreateButton("ammoUpgradeBTN", *screen, {kBottomRight, {-344, -24}, {300, 100}}, kAccent);
  LocalizedLabel("label", ammo->gameObject(), {kTop, {0, 8}, {270, 44}}, 30, "menu_buy_ammo");
  w.Ammo_PriceTxt = CreateLabel("Ammo_PriceTxt", ammo->gameObject(), {kBottom, {0, -8}, {270, 40}}, 30);
  ammo->onClick.AddListener([&w] { w.AmmoAdd(); });
  w.ammoUpgradeBTN = &ammo->gameObject();
  w.UnLockBtn->SetActive(false);
  VehicleShop& vehicles = s.vehicles;
  // The stats panel ends at 120 + 300 = 420, so this button follows 16 units below it.
  Button* shield = CreateButton("CarShield", *screen, {{1, 0}, {-24, 436}, {380, 84}}, kPanel);
  CreateIcon("icon", shield->gameObject(), {kRight, {-18, 0}, {56, 56}}, Icon::Shield, {0.45f, 0.8f, 1.0f, 1});
  LocalizedLabel("label", shield->gameObject(), {kLeft, {20, 0}, {280, 60}}, 30, "menu_shield")->horizontalAlign =
      HorizontalAlign::Left;
  shield->onClick.AddListener([&vehicles] { vehicles.CarShield(); });
  MenuScreens& screens = s.screens;
  ActionButton("WeaponsDone", *screen, action, "menu_next", kAdButton, [&screens] { screens.WeaponsDone(); });
}

namespace {

// Lets one builder serve both the race and the combat tyres. The reference members point at the
// shop's own fields, so what the builder stores lands there directly. Callers fill it by position,
// so the order of the members matters.
struct TyrePanelFields {
  const char* group;
  std::vector<Ref<GameObject>>& locks;
  std::vector<Ref<GameObject>>& ticks;
  Ref<GameObject>& buyButton;
  Ref<Text>& priceLabel;
  const char* lockName;
  const char* tickName;
  const char* buyName;
  const char* priceName;
  std::function<void(int)> tryTyre;
};

void BuildTyrePanel(GameObject& screen, TyreShop& tyres, const std::vector<std::string>& names,
                    const TyrePanelFields& f) {
  GameObject* group = CreateScreen(f.group, screen);
  // The race texture list sets the number of tyres for both groups. The names and prices are read
  // with the same index and no check, so each needs at least this many entries.
  const int count = static_cast<int>(tyres.RaceModeTyreTex.size());
  const float width = 176, gap = 12, row = count * width + (count - 1) * gap;
  for (int t = 0; t < count; ++t) {
    const std::string id = std::to_string(t);
    // Centres the row on the screen. Four tyres make a row of 4 * 176 + 3 * 12 = 740, so the
    // button centres lie at -282, -94, 94 and 282.
    const glm::vec2 at{-row / 2 + width / 2 + t * (width + gap), -140};
    Button* button = CreateButton(std::string(f.group) + "Tyre" + id, *group, {kBottom, at, {width, 124}}, kPanel);
    CreateLabel("name", button->gameObject(), {kCentre, {0, 2}, {width - 20, 40}}, 28)
        ->SetText(names[static_cast<size_t>(t)]);
    Text* cost = CreateLabel("cost", button->gameObject(), {kCentre, {0, 40}, {130, 32}}, 26, {1.0f, 0.8f, 0.2f, 1});
    const int price = tyres.TyrePrice[static_cast<size_t>(t)];
    // A price of zero leaves the label blank, so a free tyre shows no number.
    cost->SetText(price > 0 ? std::to_string(price) : "");
    Image* lock = CreateIcon(f.lockName + id, button->gameObject(), {kTop, {0, 6}, {32, 32}}, Icon::Lock, kMutedText);
    f.locks.push_back(&lock->gameObject());
    f.ticks.push_back(Ticked(button->gameObject(), (f.tickName + id).c_str(), {-8, 4}));
    // The callback is copied into the listener because f is a temporary of the caller and is gone
    // by the time a tyre is tapped.
    button->onClick.AddListener([try_ = f.tryTyre, t] { try_(t); });
  }
  Button* buy = CreateButton(f.buyName, *group, {kBottomRight, {-344, -24}, {300, 100}}, kAccent);
  LocalizedLabel("label", buy->gameObject(), {kTop, {0, 8}, {270, 44}}, 32, "menu_buy");
  f.priceLabel = CreateLabel(f.priceName, buy->gameObject(), {kBottom, {0, -8}, {270, 40}}, 30);
  buy->onClick.AddListener([&tyres] { tyres.UnLockRaceTyre(); });
  buy->gameObject().SetActive(false);
  f.buyButton = &buy->gameObject();
}

}  // namespace

void BuildTyreScreen(GameObject& canvas, const GarageShops& s, const std::vector<std::string>& tyreNames) {
  GameObject* screen = GarageScreen("tyresScreen", MenuScreen::Tyres, "menu_tyres", canvas, s.screens);
  TyreShop& t = s.tyres;
  BuildTyrePanel(*screen, t, tyreNames,
                 {"raceTyres", t.TyreLock, t.TyreSelectedTic, t.TyreUnlockBtn, t.price, "TyreLock", "TyreSelectedTic",
                  "TyreUnlockBtn", "price", [&t](int i) { t.ChangeTyreMat(i); }});
  BuildTyrePanel(*screen, t, tyreNames,
                 {"combatTyres", t.combat_TyreLock, t.combat_TyreSelectedTic, t.combat_TyreUnlockBtn, t.tyreprice,
                  "combat_TyreLock", "combat_TyreSelectedTic", "combat_TyreUnlockBtn", "tyreprice",
                  [&t](int i) { t.Change_Combat_TyreMat(i); }});
  MenuScreens& screens = s.screens;
  ActionButton("TyresDone", *screen, {kBottomRight, {-24, -24}, {300, 100}}, "menu_next", kAdButton,
               [&screens] { screens.TyresDone(); });
  // The panel builder does not return its group, so it is looked up by name; these names must
  // match the ones passed above.
  screens.raceGroups.push_back(&screen->transform().Find("raceTyres")->gameObject());
  screens.combatGroups.push_back(&screen->transform().Find("combatTyres")->gameObject());
}

void BuildLocationScreen(GameObject& canvas, const GarageShops& s, const LocationCatalog& catalog) {
  GameObject* screen = GarageScreen("locationsScreen", MenuScreen::Locations, "menu_locations", canvas, s.screens);
  MainMenuManager& menu = s.menu;
  const int count = static_cast<int>(catalog.locations.size());
  // Five places make a row of 5 * 228 + 4 * 16 = 1204, which still fits the 1280 wide frame; the
  // card centres are then 244 apart, from -488 to 488. A sixth would need narrower cards.
  const float width = 228, gap = 16, row = count * width + (count - 1) * gap;
  for (int i = 0; i < count; ++i) {
    const Location& place = catalog.locations[static_cast<size_t>(i)];
    const std::string id = std::to_string(i);
    const glm::vec2 at{-row / 2 + width / 2 + i * (width + gap), 0};
    Button* button = CreateButton("Unlock_Location" + id, *screen, {kCentre, at, {width, 340}}, kPanel);
    GameObject& card = button->gameObject();
    // A small picture of the place: its sky over its ground.
    CreatePanel("sky", card, {kTop, {0, 12}, {width - 24, 130}}, glm::vec4(place.skyHorizon, 1));
    // Starts at 142, exactly where the sky ends (12 + 130), so the two meet as a horizon.
    CreatePanel("ground", card, {kTop, {0, 142}, {width - 24, 60}}, glm::vec4(place.ground.colour, 1));
    LocalizedLabel("name", card, {kTop, {0, 214}, {width - 20, 50}}, 34, ("location_name_" + id).c_str());
    CreateLabel("cost", card, {kTop, {0, 270}, {width - 20, 44}}, 30, {1.0f, 0.8f, 0.2f, 1})
        ->SetText(place.price > 0 ? std::to_string(place.price) : "");
    Image* lock = CreateIcon("locationsLock" + id, card, {{0, 0}, {14, 14}, {48, 48}}, Icon::Lock, kText);
    // Locks and prices are appended in catalogue order, so entry i of both lists belongs to the
    // place that button i passes to the menu. Reordering or skipping a card would break that
    // match.
    menu.locationsLock.push_back(&lock->gameObject());
    menu.locationprice.push_back(place.price);
    button->onClick.AddListener([&menu, i] { menu.Unlock_Location(i); });
  }
}

}  // namespace tf
