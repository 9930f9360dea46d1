/*
 * Builds the menu's widget tree in code and ties button presses to the menu manager, the vehicle
 * shop, the rewarded unlock and the screen chain. BuildMenuCanvas must run first: it creates the
 * canvas and files the mode and level screens in the screen list under their MenuScreen index.
 * BuildMenuOverlays then adds what is drawn on top, because later children cover earlier ones, and
 * gives the mode screen's quit button its handler. The builders also store widgets in fields of
 * the manager and the unlock. Click handlers hold references to these objects, so they must
 * outlive the canvas.
 */
#include "menu/MenuCanvas.h"

#include <string>
#include <vector>

#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "menu/MenuWidgets.h"
#include "menu/UnlockWithRewardAd.h"
#include "menu/VehicleShop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"

namespace tf {
namespace {

using namespace menu_colours;
using namespace anchors;

// Level grids: six big buttons a row, thumb-sized on a phone.
constexpr int kGridColumns = 6;
constexpr glm::vec2 kLevelButtonSize{150.0f, 104.0f};
// Six buttons and five gaps take 6 * 150 + 5 * 24 = 1020 units, which leaves 50 on either side of
// the 1120 wide backdrop. Rows repeat every 104 + 20 = 124 units.
constexpr glm::vec2 kLevelGap{24.0f, 20.0f};

// The amount is not set here: the label goes to menu.storeCash for the manager to fill. Left
// alignment keeps the first digit next to the coin however long the amount gets.
void BuildCashBar(GameObject& canvas, MainMenuManager& menu) {
  Image* bar = CreatePanel("cashBar", canvas, {kTopRight, {-24, 20}, {240, 80}}, kPanel);
  CreateIcon("coin", bar->gameObject(), {{0, 0.5f}, {14, 0}, {56, 56}}, Icon::Coin, {1.0f, 0.8f, 0.2f, 1});
  Text* cash = CreateLabel("storeCash", bar->gameObject(), {{0, 0.5f}, {80, 0}, {148, 60}}, 40);
  cash->horizontalAlign = HorizontalAlign::Left;
  menu.storeCash = cash;
}

// A lock drawn over a locked widget, hiding it: a veil with a lock icon at
// `icon`. The veil is a button, so pressing the locked widget reaches it.
Button* CreateLockOverlay(const std::string& name, GameObject& parent, glm::vec2 size, const Placement& icon) {
  Button* overlay = CreateButton(name, parent, {kCentre, {0, 0}, size}, kLocked);
  CreateIcon("lockIcon", overlay->gameObject(), icon, Icon::Lock, kMutedText);
  return overlay;
}

// Describes a card and, for the lockable modes, its lock as well. titleId and infoId are text ids
// for LocalizedLabel, not the words shown, and x is the offset from the middle of the screen's
// bottom edge.
struct ModeCard {
  const char* name;
  const char* titleId;
  const char* infoId;
  Icon icon;
  float x;
};

// The caller attaches the press handler, as every mode does something different. With cards 320
// wide at x = -430, 0 and 430, the gaps between them are 110 units.
Button* BuildModeCard(GameObject& screen, const ModeCard& card) {
  const glm::vec2 size{320, 230};
  Button* button = CreateButton(card.name, screen, {kBottom, {card.x, -36}, size}, kAccent);
  GameObject& face = button->gameObject();
  CreateIcon("icon", face, {kTop, {0, 22}, {76, 76}}, card.icon);
  LocalizedLabel("title", face, {kTop, {0, 104}, {290, 56}}, 44, card.titleId);
  LocalizedLabel("info", face, {kTop, {0, 162}, {290, 48}}, 24, card.infoId);
  return button;
}

// The locked face of a mode card: the same layout, greyed, with what opens it.
Button* BuildModeLock(Button& card, const std::string& name, const ModeCard& mode, const char* hintId) {
  // Taken from the finished card, so the lock still covers it exactly if BuildModeCard's size
  // changes.
  const glm::vec2 size = card.gameObject().GetComponent<RectTransform>()->sizeDelta;
  Button* lock = CreateLockOverlay(name, card.gameObject(), size, {kTop, {0, 22}, {76, 76}});
  // Title and hint repeat the offsets and text sizes of BuildModeCard, so the face does not jump
  // when the lock goes away. Change both places together.
  LocalizedLabel("title", lock->gameObject(), {kTop, {0, 104}, {290, 56}}, 44, mode.titleId, kMutedText);
  LocalizedLabel("lockHint", lock->gameObject(), {kTop, {0, 162}, {290, 48}}, 24, hintId, kMutedText);
  return lock;
}

// The top of the menu leads out of the game only after a second press.
// Built last, so it covers every screen, the cash bar and the ad buttons.
GameObject& BuildQuitConfirmation(GameObject& canvas, MainMenuManager& menu) {
  GameObject* veil = CreateScreen("QuitConfirm", canvas);
  veil->AddComponent<Image>()->color = {0, 0, 0, 0.62f};
  Image* panel = CreatePanel("QuitConfirmPanel", *veil, {kCentre, {0, 0}, {620, 300}}, kPanel);
  GameObject& dialog = panel->gameObject();
  LocalizedLabel("title", dialog, {kTop, {0, 36}, {560, 80}}, 46, "menu_quit_question");
  Button* stay = CreateButton("QuitNo", dialog, {kBottom, {-145, -36}, {250, 90}}, kLocked);
  LocalizedLabel("label", stay->gameObject(), {kCentre, {0, 0}, {230, 70}}, 34, "menu_quit_no");
  // The lambda copies the pointer, since the local variable is gone by the time of the press. The
  // button sits under the veil it hides.
  stay->onClick.AddListener([veil] { veil->SetActive(false); });
  // Back means "stay" here. The quit button of the mode screen is bound to back too, so the key
  // that raises the question never stands for leaving.
  KeyShortcut::BindBack(*stay);
  Button* leave = CreateButton("QuitApp", dialog, {kBottom, {145, -36}, {250, 90}}, kAccent);
  LocalizedLabel("label", leave->gameObject(), {kCentre, {0, 0}, {230, 70}}, 34, "menu_quit_yes");
  leave->onClick.AddListener([&menu] { menu.QuitApp(); });
  KeyShortcut::Bind(*leave, {Key::Return}, {GamepadButton::A});
  // Hidden until the handler that BuildMenuOverlays puts on the quit button shows it.
  veil->SetActive(false);
  return *veil;
}

// The race card is usable at once, while combat and stunt start disabled under a lock whose press
// leads to an ad offer.
void BuildModeScreen(GameObject& canvas, MainMenuManager& menu, UnlockWithRewardAd& reward, MenuScreens& screens) {
  GameObject* screen = CreateScreen("modesScreen", canvas);
  // Writes by index, so the list must already have MenuScreen::Count entries; BuildMenuCanvas
  // resizes it before calling the builders.
  screens.screens[static_cast<size_t>(MenuScreen::Modes)] = screen;
  // The settings button ends at 120 + 220 = 340, so the title starts 16 units after it.
  AddTitle(*screen, "menu_choose_mode", 356);
  // No handler yet, because the quit question does not exist at this point. BuildMenuOverlays
  // finds this button by the path "modesScreen/QuitButton", so neither name may change alone.
  Button* quit = CreateButton("QuitButton", *screen, {kTopLeft, {24, 20}, {80, 80}}, kPanel);
  CreateIcon("icon", quit->gameObject(), {kCentre, {0, 0}, {44, 44}}, Icon::Close);
  KeyShortcut::BindBack(*quit);
  Button* settings = CreateButton("OpenSettings", *screen, {kTopLeft, {120, 20}, {220, 80}}, kPanel);
  LocalizedLabel("label", settings->gameObject(), {kCentre, {0, 0}, {200, 60}}, 30, "menu_settings");
  settings->onClick.AddListener([&screens] { screens.Open(MenuScreen::Settings); });

  Button* race = BuildModeCard(*screen,
                               {"RaceModeSelection", "menu_mode_race", "menu_mode_race_info", Icon::Play, -430});
  // The manager's selection comes before Open, because Open shows the new screen at once and reads
  // the stored "Race" mode to pick the line-up. A mode stored later would not count until the next
  // screen change.
  race->onClick.AddListener([&menu, &screens] {
    menu.RaceModeSelection();
    screens.Open(MenuScreen::RaceLevels);
  });
  const ModeCard combatCard{"combatlvlBtn", "menu_mode_combat", "menu_mode_combat_info", Icon::Gun, 0};
  const ModeCard stuntCard{"stuntlvlBtn", "menu_mode_stunt", "menu_mode_stunt_info", Icon::Nitro, 430};
  Button* combat = BuildModeCard(*screen, combatCard);
  // The handler is attached although the card starts disabled, so whatever unlocks it has no
  // wiring left to do.
  combat->interactable = false;
  combat->onClick.AddListener([&menu, &screens] {
    menu.CombatModeSelection();
    screens.Open(MenuScreen::CombatLevels);
  });
  Button* stunt = BuildModeCard(*screen, stuntCard);
  stunt->interactable = false;
  stunt->onClick.AddListener([&menu, &screens] {
    menu.StuntModeSelection();
    screens.Open(MenuScreen::StuntLevels);
  });
  menu.combatlvlBtn = combat;
  menu.stuntlvlBtn = stunt;

  // Starts hidden and is shown by a press on the combat lock. The stunt lock has no such notice.
  Image* notice = CreatePanel("combatlockpnl", *screen, {kCentre, {0, -40}, {640, 96}}, kPanel);
  LocalizedLabel("label", notice->gameObject(), {kCentre, {0, 0}, {600, 80}}, 30, "menu_combat_lock_notice");
  notice->gameObject().SetActive(false);
  menu.combatlockpnl = &notice->gameObject();

  Button* combatLock = BuildModeLock(*combat, "combatlvlcheckBtn", combatCard, "menu_combat_locked");
  // combatLock is captured by value: it is a local pointer, and a reference to it would dangle
  // after this function returns. The overlay is passed along so that the offer can be placed on
  // the lock that was pressed.
  combatLock->onClick.AddListener([&menu, &reward, combatLock] {
    if (menu.combatlockpnl) menu.combatlockpnl->SetActive(true);
    menu.HideCombatlvllock();
    reward.ModeLockWithAd("combat", combatLock->gameObject());
  });
  Button* stuntLock = BuildModeLock(*stunt, "stuntlvlcheckBtn", stuntCard, "menu_stunt_locked");
  stuntLock->onClick.AddListener([&reward, stuntLock] { reward.ModeLockWithAd("stunt", stuntLock->gameObject()); });
  menu.combatlvlcheckBtn = combatLock;
  menu.stuntlvlcheckBtn = stuntLock;
}

// Describes one grid for BuildLevelGrid. The two references point at the manager's own vectors, so
// filling the list fills the manager's fields directly.
struct LevelList {
  const char* field;  // the manager's field: names the buttons, and with "Locks" their overlays
  int count;
  int firstLevel;  // level number stored by button 0
  std::vector<Ref<Button>>& buttons;
  std::vector<Ref<GameObject>>& locks;
};

// Lays out the buttons row by row and puts a lock over every one. The handlers copy the level
// number and the lock pointer but nothing from `list`, which may be a temporary that ends with the
// call.
void BuildLevelGrid(GameObject& panel, float top, const LevelList& list, MainMenuManager& menu,
                    UnlockWithRewardAd& reward, MenuScreens& screens) {
  const float rowWidth = kGridColumns * kLevelButtonSize.x + (kGridColumns - 1) * kLevelGap.x;
  for (int i = 0; i < list.count; ++i) {
    const int column = i % kGridColumns;
    const int row = i / kGridColumns;
    // x is measured from the panel's middle to the button's middle: column 0 lies at -510 + 75 =
    // -435 and column 5 at -435 + 5 * 174 = 435, so the row is centred. Button 7 with top 266
    // falls in column 1, row 1, at x = -261, y = 390.
    const glm::vec2 position{-rowWidth / 2 + kLevelButtonSize.x / 2 + column * (kLevelButtonSize.x + kLevelGap.x),
                             top + row * (kLevelButtonSize.y + kLevelGap.y)};
    // The label counts from 1 in every list, while the stored number runs on from firstLevel. The
    // third lap button (i = 2) shows 3 but stores 19 + 2 = 21.
    const int level = list.firstLevel + i;
    Button* button = CreateButton(list.field + std::to_string(i), panel, {kTop, position, kLevelButtonSize}, kAccent);
    button->interactable = false;
    CreateLabel("number", button->gameObject(), {kCentre, {0, 0}, kLevelButtonSize}, 50)
        ->SetText(std::to_string(i + 1));
    // `level` is copied, so every button keeps its own number after the loop moves on. It is
    // stored before LevelChosen moves to the vehicle screen.
    button->onClick.AddListener([&menu, &screens, level] {
      menu.setlevel(level);
      screens.LevelChosen();
    });
    Button* lock = CreateLockOverlay(std::string(list.field) + "Locks" + std::to_string(i), button->gameObject(),
                                     kLevelButtonSize, {kCentre, {0, -14}, {46, 46}});
    // Repeats the number because the overlay hides the label on the button below.
    CreateLabel("number", lock->gameObject(), {kCentre, {0, 30}, {120, 34}}, 26, kMutedText)
        ->SetText(std::to_string(i + 1));
    lock->onClick.AddListener([&reward, lock, level] { reward.LevelLockWithAd(level, lock->gameObject()); });
    // Both lists grow in step, so index i names a button and its own lock. This holds as long as
    // the manager's lists are empty before the build; a second build would append after the old
    // entries.
    list.buttons.push_back(button);
    list.locks.push_back(&lock->gameObject());
  }
}

// The backdrop is made first so that the title and the level buttons draw over it. The caller
// files the returned screen under its MenuScreen index.
GameObject* BuildLevelScreen(const std::string& name, const char* titleId, GameObject& canvas, MenuScreens& screens) {
  GameObject* screen = CreateScreen(name, canvas);
  // Ends 628 units down: the height of a 21:9 screen.
  CreatePanel("backdrop", *screen, {kTop, {0, 112}, {1120, 516}}, kPanel);
  AddTitle(*screen, titleId);
  AddBackButton(*screen, screens);
  return screen;
}

void BuildRaceTabs(GameObject& screen, MainMenuManager& menu) {
  // Tab order is shared: entry t here belongs with racemodeBtn[t], locationtext[t], racemodes[t]
  // and the t-th level list in BuildRaceScreen. Reorder them together.
  const char* tabIds[] = {"menu_tab_sprint", "menu_tab_laps", "menu_tab_checkpoints"};
  const char* captionIds[] = {"menu_caption_sprint", "menu_caption_choose", "menu_caption_checkpoints"};
  // Tabs sit at x = -300, 0 and 300, with 20 units between them. The captions all take the same
  // spot below the tabs, so no more than one should be active at a time.
  for (int t = 0; t < 3; ++t) {
    Button* tab = CreateButton("racemodeBtn" + std::to_string(t), screen,
                               {kTop, {-300.0f + 300.0f * t, 134}, {280, 72}}, kAccent);
    LocalizedLabel("label", tab->gameObject(), {kCentre, {0, 0}, {260, 60}}, 32, tabIds[t]);
    menu.racemodeBtn.push_back(tab);
    Text* caption = LocalizedLabel("locationtext" + std::to_string(t), screen, {kTop, {0, 214}, {900, 44}}, 30,
                                   captionIds[t], kMutedText);
    menu.locationtext.push_back(&caption->gameObject());
  }
  // Handlers are attached after the loop because the tabs call different methods. This one also
  // asks for panel 0 itself; the other two make a single call.
  menu.racemodeBtn[0]->onClick.AddListener([&menu] {
    menu.StartFinishPoint();
    menu.ShowRacePanel(0, 0);
  });
  menu.racemodeBtn[1]->onClick.AddListener([&menu] { menu.Lapmode(); });
  menu.racemodeBtn[2]->onClick.AddListener([&menu] { menu.Checkpointmode(); });
}

void BuildRaceScreen(GameObject& canvas, MainMenuManager& menu, UnlockWithRewardAd& reward, MenuScreens& screens) {
  GameObject* screen = BuildLevelScreen("raceLevelsScreen", "menu_race_levels", canvas, screens);
  screens.screens[static_cast<size_t>(MenuScreen::RaceLevels)] = screen;
  BuildRaceTabs(*screen, menu);
  // The lists share one run of level numbers: sprint 1 to 18, laps 19 to 28, checkpoints 29 to 35,
  // and combat goes on from 36. If a count changes, the later first levels must move with it.
  const LevelList lists[] = {{"raceModeFinishPoint", kSprintLevelButtons, 1, menu.raceModeFinishPoint,
                              menu.raceModeFinishPointLocks},
                             {"racemodeLaps", kLapLevelButtons, 19, menu.racemodeLaps, menu.racemodeLapsLocks},
                             {"raceModeCheckpoints", kCheckpointLevelButtons, 29, menu.raceModeCheckpoints,
                              menu.raceModeCheckpointsLocks}};
  for (int p = 0; p < 3; ++p) {
    GameObject* panel = CreateScreen("racemodes" + std::to_string(p), *screen);
    menu.racemodes.push_back(panel);
    BuildLevelGrid(*panel, 266, lists[p], menu, reward, screens);
  }
  // Needs the tabs, captions and panels to be in the manager's lists, so it comes last.
  menu.ShowRacePanel(0, 0);
}

void BuildCombatAndStuntScreens(GameObject& canvas, MainMenuManager& menu, UnlockWithRewardAd& reward,
                                MenuScreens& screens) {
  GameObject* combat = BuildLevelScreen("combatLevelsScreen", "menu_combat_levels", canvas, screens);
  screens.screens[static_cast<size_t>(MenuScreen::CombatLevels)] = combat;
  // Without tabs the grid can start at 150 instead of 266. Sixteen levels from 36 on end at 51.
  BuildLevelGrid(*combat, 150, {"combatmodes", kCombatLevelButtons, 36, menu.combatmodes, menu.combatmodesLocks}, menu,
                 reward, screens);
  GameObject* stunt = BuildLevelScreen("stuntLevelsScreen", "menu_stunt_levels", canvas, screens);
  screens.screens[static_cast<size_t>(MenuScreen::StuntLevels)] = stunt;
  // Twenty buttons make four rows, the last ending at 150 + 3 * 124 + 104 = 626, just inside the
  // backdrop's 628; a fifth row would not fit. Numbers start at 1 again, so a number alone does
  // not tell a stunt level from a sprint level.
  BuildLevelGrid(*stunt, 150, {"stuntmodes", kStuntLevelButtons, 1, menu.stuntmodes, menu.stuntmodesLocks}, menu,
                 reward, screens);
}

// The two watch-an-ad buttons sit directly on the canvas, above every
// screen, and are moved onto the locked button that was pressed.
void BuildAdButtons(GameObject& canvas, UnlockWithRewardAd& reward) {
  // `field` refers to the unlock's own member, so the assignment at the end of the loop hands the
  // button over.
  struct AdButton {
    const char* name;
    glm::vec2 size;
    Ref<GameObject>& field;
  } buttons[] = {{"showAdButtonMode", {170, 90}, reward.showAdButtonMode},
                 {"showAdButtonLevels", kLevelButtonSize, reward.showAdButtonLevels}};
  for (AdButton& b : buttons) {
    Button* button = CreateButton(b.name, canvas, {kTopLeft, {0, 0}, b.size}, kAdButton);
    CreateIcon("icon", button->gameObject(), {kTop, {0, 8}, {44, 44}}, Icon::Play);
    LocalizedLabel("label", button->gameObject(), {kBottom, {0, -6}, {b.size.x - 12, 38}}, 24, "menu_watch_ad");
    // The press passes no target, so what gets unlocked depends on the ModeLockWithAd or
    // LevelLockWithAd call made before it.
    button->onClick.AddListener([&reward] { reward.YesUnlock(); });
    button->gameObject().SetActive(false);
    b.field = &button->gameObject();
  }
}

// The not-enough-cash notice: a rewarded ad grants the vehicle in view.
void BuildCashAlert(GameObject& canvas, MainMenuManager& menu, VehicleShop& vehicles) {
  const ModalPanel cashAlert = CreateModal("cashAlert", canvas, {660, 250});
  GameObject& panel = *cashAlert.panel;
  LocalizedLabel("label", panel, {kTop, {0, 24}, {600, 70}}, 40, "menu_cash_alert");
  Button* ad = CreateButton("UnlockCarWithAd", panel, {kBottom, {-150, -28}, {280, 96}}, kAdButton);
  CreateIcon("icon", ad->gameObject(), {{0, 0.5f}, {14, 0}, {48, 48}}, Icon::Play);
  LocalizedLabel("label", ad->gameObject(), {{0, 0.5f}, {70, 0}, {196, 80}}, 28, "menu_watch_ad_truck");
  // Names no vehicle: the shop itself decides at the press which one is meant.
  ad->onClick.AddListener([&vehicles] { vehicles.UnlockCarWithAd(); });
  // Kept apart from the notice, so the ad button can be switched without the rest of the panel.
  menu.cashAlertAdButton = &ad->gameObject();
  Button* close = CreateButton("HideCashalert", panel, {kBottom, {150, -28}, {280, 96}}, kPanel);
  LocalizedLabel("label", close->gameObject(), {kCentre, {0, 0}, {250, 80}}, 32, "menu_close");
  close->onClick.AddListener([&vehicles] { vehicles.HideCashalert(); });
  KeyShortcut::BindBack(*close);
  menu.cashAlert = cashAlert.layer;
}

// An opaque, nearly black picture over the menu. The manager receives the Image, not the object,
// and the object is inactive, so it has to be activated through the Image's gameObject().
void BuildLoadingPicture(GameObject& canvas, MainMenuManager& menu) {
  GameObject* loading = CreateScreen("Loadimg", canvas);
  Image* picture = loading->AddComponent<Image>();
  picture->color = {0.05f, 0.06f, 0.08f, 1};
  LocalizedLabel("label", *loading, {kCentre, {0, 0}, {700, 80}}, 48, "loading");
  CreatePanel("bar", *loading, {kCentre, {0, 80}, {420, 14}}, kAccent);
  loading->SetActive(false);
  menu.Loadimg = picture;
}

}  // namespace

// The width is what remains before the badge, less 16 units: 790 - 16 - 240 = 534 with the default
// left, 418 on the mode screen. `left` must stay below 774 for any width to remain.
void AddTitle(GameObject& screen, const char* textId, float left) {
  // Between the buttons of the top left and the profile badge.
  Text* title = LocalizedLabel("title", screen, {kTopLeft, {left, 24}, {kProfileBadgeLeft - 16 - left, 72}}, 46,
                               textId);
  title->horizontalAlign = HorizontalAlign::Left;
}

// The back key is bound to the button, so key and press share one handler. The button ends at 224,
// 16 units before the default title position.
void AddBackButton(GameObject& screen, MenuScreens& screens) {
  Button* back = CreateButton("Back", screen, {kTopLeft, {24, 20}, {200, 80}}, kPanel);
  CreateIcon("icon", back->gameObject(), {{0, 0.5f}, {14, 0}, {52, 52}}, Icon::ArrowLeft);
  LocalizedLabel("label", back->gameObject(), {{0, 0.5f}, {70, 0}, {120, 60}}, 30, "menu_back");
  back->onClick.AddListener([&screens] { screens.Back(); });
  KeyShortcut::BindBack(*back);
}

GameObject* BuildMenuCanvas(GameObject& root, MainMenuManager& menu, UnlockWithRewardAd& rewardUnlock,
                            MenuScreens& screens) {
  GameObject* canvas = GameObject::Create("MenuCanvas", &root.transform());
  canvas->AddComponent<Canvas>();
  // Must precede the builders, which assign by index. Slots they do not fill stay null until other
  // screens are added, and MenuScreens::Show skips null entries.
  screens.screens.resize(static_cast<size_t>(MenuScreen::Count));
  BuildModeScreen(*canvas, menu, rewardUnlock, screens);
  BuildRaceScreen(*canvas, menu, rewardUnlock, screens);
  BuildCombatAndStuntScreens(*canvas, menu, rewardUnlock, screens);
  return canvas;
}

void BuildMenuOverlays(GameObject& canvas, MainMenuManager& menu, UnlockWithRewardAd& rewardUnlock,
                       VehicleShop& vehicles) {
  BuildCashBar(canvas, menu);
  BuildAdButtons(canvas, rewardUnlock);
  BuildCashAlert(canvas, menu, vehicles);
  BuildLoadingPicture(canvas, menu);
  // The quit question goes over every screen and notice.
  GameObject& confirm = BuildQuitConfirmation(canvas, menu);
  // The path is relative to the canvas. If the mode screen was not built, the question simply has
  // no opener. Capturing `confirm` by reference binds to the object itself, not to this function's
  // local name.
  if (Transform* quit = canvas.transform().Find("modesScreen/QuitButton"))
    quit->gameObject().GetComponent<Button>()->onClick.AddListener([&confirm] { confirm.SetActive(true); });
}

}  // namespace tf
