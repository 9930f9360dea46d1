/*
 * Builds the overlays of the stunt scene: result screen, celebration, pause menu, rating prompt
 * and loading picture. BuildStuntScreens paints the selected and unselected sprites first, so the
 * manager holds them before the pause menu is built and its first tab chosen. Each builder stores
 * its widgets in manager fields, and the button listeners call back into the manager. They hold it
 * by reference, so it must outlive the buttons.
 */
#include "scenes/StuntScreens.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "scenes/DeathRaceScreens.h"
#include "scenes/DeathRaceWidgets.h"
#include "scenes/Scenes.h"
#include "stunt/Stunt_gManager.h"

namespace tf {
namespace {

using namespace race_colours;

constexpr glm::vec2 kTop{0.5f, 0}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 1};

// The shared builder makes the switches and sliders and calls the two functions when a switch is
// used. The manager keeps the four widgets it returns.
void BuildSoundPage(GameObject& page, Stunt_gManager& gm, AudioManager& audio) {
  const SoundSwitches switches = BuildSoundSwitches(
      page, audio, [&gm] { gm.SoundBtn(); }, [&gm] { gm.Music_Btn(); });
  gm.soundbtn = switches.sound;
  gm.musicbtn = switches.music;
  gm.soundsld = switches.soundVolume;
  gm.musicsld = switches.musicVolume;
}

// Buttons 1 to 3 carry the stunt numbering; button 0 is the scene's unused
// slot, kept so the numbering matches, and never shown.
void BuildSteeringPage(GameObject& page, Stunt_gManager& gm) {
  GameObject* unused = Hidden(CreateRect("controllerBtns0", page, {kCentre, {0, 0}, {10, 10}}));
  gm.controllerBtns.emplace_back(unused->AddComponent<Image>());
  // Modes 1, 2 and 3 land at x = -230, 0 and 230 and take pictures 0, 1 and 2. The unused entry
  // added first makes the index in controllerBtns equal to the mode.
  for (int mode = 1; mode <= 3; ++mode) {
    // The pictures go by the race numbering, one below the stunt one.
    Button* button = BuildSchemeButton("controllerBtns" + std::to_string(mode), page, (mode - 2) * 230.0f, mode - 1);
    // Changes y alone, so the x given to BuildSchemeButton stays.
    button->GetComponent<RectTransform>()->anchoredPosition.y = -20;
    gm.controllerBtns.emplace_back(button->GetComponent<Image>());
    // The mode is captured by value, so each button keeps its own number after the loop moves on.
    // Choosing 2 gives button 2 the selected sprite and buttons 1 and 3 the other; the marking
    // starts at 1 to pass over the unused slot.
    button->onClick.AddListener([&gm, mode] {
      gm.controllerSetting(mode);
      // The mode applies from the next start; the mark shows the choice now.
      for (size_t i = 1; i < gm.controllerBtns.size(); ++i)
        gm.controllerBtns[i]->sprite = static_cast<int>(i) == mode ? gm.controllerSelect : gm.controller_DeSelect;
    });
  }
  CreateLocalizedCaption("SteeringNote", page, {kBottom, {0, 10}, {760, 34}}, "stunt_steering_note", 24,
                         menu_colours::kMutedText);
}

// The actions are filled in before the frame is built, because the frame builder takes them as an
// argument. The frame then returns its layer, tabs and two empty pages, and the pages are filled
// here.
void BuildPauseMenu(GameObject& screen, Stunt_gManager& gm, AudioManager& audio) {
  PauseMenuActions actions;
  actions.changeTab = [&gm](int tab) { gm.ChangeSprite(tab); };
  actions.menu = [&gm] { gm.MainMenu(std::string(kMainMenuScene)); };
  // Restart passes the name of this same scene, while the menu action above passes the main
  // menu's.
  actions.restart = [&gm] { gm.LoadLevel(std::string(kStuntScene)); };
  actions.resume = [&gm] { gm.ResumeGame(); };
  const PauseMenu menu = BuildPauseMenuFrame(screen, actions);
  gm._PauseMenu = menu.layer;
  gm.pausemenuImg.assign(menu.tabs.begin(), menu.tabs.end());
  BuildSoundPage(*menu.soundPage, gm, audio);
  BuildSteeringPage(*menu.steeringPage, gm);
  // Selects the first tab. It runs last, once the tab images are stored and both pages have their
  // contents.
  gm.ChangeSprite(0);
}

// Uses the same position, size and backing as the reward list and starts hidden, so it can take
// that list's place on the panel.
void BuildResultButtons(GameObject& panel, Stunt_gManager& gm, const Sprite& backing) {
  GameObject* buttons = Hidden(CreateRect("FinishButtons", panel, {kTop, {0, 150}, {780, 320}}));
  auto* image = buttons->AddComponent<Image>();
  image->sprite = backing;
  image->type = Image::Type::Sliced;
  gm.FinishButtons = buttons;
  Button* next = CreateTextButton("nextRacebutton", *buttons, {kTop, {0, 40}, {420, 96}}, "stunt_next_course", kGas,
                                  40);
  next->onClick.AddListener([&gm] { gm.nextLevel(); });
  KeyShortcut::Bind(*next, {Key::Return}, {GamepadButton::A});
  gm.nextRacebutton = next;
  // The lower three buttons are 220 wide and centred at -250, 0 and 250, which leaves 30 between
  // neighbours.
  Button* restart = CreateTextButton("LoadLevel", *buttons, {kTop, {-250, 170}, {220, 84}}, "race_restart",
                                     menu_colours::kLocked);
  restart->onClick.AddListener([&gm] { gm.LoadLevel(std::string(kStuntScene)); });
  Button* menu = CreateTextButton("MainMenu", *buttons, {kTop, {0, 170}, {220, 84}}, "race_menu",
                                  menu_colours::kLocked);
  menu->onClick.AddListener([&gm] { gm.MainMenu(std::string(kMainMenuScene)); });
  // Going back on this screen does the same as pressing the menu button, while Return and the
  // gamepad's A go on to the next course.
  KeyShortcut::BindBack(*menu);
  Button* coins = CreateTextButton("RewardCoins", *buttons, {kTop, {250, 170}, {220, 84}}, "race_free_coins",
                                   menu_colours::kAdButton, 28);
  coins->onClick.AddListener([&gm] { gm.RewardCoins(500); });
}

void BuildResultScreen(GameObject& screen, Stunt_gManager& gm) {
  // Painted once and used for both the reward list and the buttons, so the backing looks the same
  // when one replaces the other.
  const Sprite backing = Painted(Icon::Panel, {0.16f, 0.30f, 0.45f, 0.95f}, {0.06f, 0.12f, 0.22f, 0.95f});
  Image* layer = CreateLayer("raceFinishscreen", screen, {0, 0, 0, 0.8f});
  gm.raceFinishscreen = Hidden(&layer->gameObject());
  GameObject& panel = CreatePanel("ResultPanel", layer->gameObject(), {kCentre, {0, 0}, {860, 620}},
                                  menu_colours::kPanel)
                          ->gameObject();
  // Created empty, like the name and the balance below, since the result is not known while the
  // scene is built.
  gm.MissionStatus = CreateCaption("MissionStatus", panel, {kTop, {0, 22}, {800, 64}}, "", 52, kGold);
  gm.playernamefinal = CreateCaption("playernamefinal", panel, {kTop, {0, 90}, {400, 48}}, "", 34);
  GameObject* rewards = CreateRect("finishRewards", panel, {kTop, {0, 150}, {780, 320}});
  auto* image = rewards->AddComponent<Image>();
  image->sprite = backing;
  image->type = Image::Type::Sliced;
  gm.finishRewards = rewards;
  // The rows start at 40, 110 and 200: the wider last step sets the total apart from the two
  // amounts above it.
  BuildRewardRow(*rewards, 40, "race_level_price", "Rewards", gm.Rewards, menu_colours::kText);
  BuildRewardRow(*rewards, 110, "stunt_damage", "Damagevlue", gm.Damagevlue, kWarning);
  BuildRewardRow(*rewards, 200, "race_total", "totallevelmoney", gm.totallevelmoney, kGold);
  BuildResultButtons(panel, gm, backing);
  // Placed 90 right of the middle to leave room for its caption, whose centre lies at 90 - 210 =
  // -120.
  Text* cash = CreateCaption("cash", panel, {kBottom, {90, -30}, {240, 56}}, "", 42, kGold);
  // A child of the balance, so a failed course that pays nothing shows neither.
  CreateLocalizedCaption("CashCaption", cash->gameObject(), {kCentre, {-210, 0}, {200, 56}}, "race_cash", 34,
                         menu_colours::kMutedText);
  gm.cash = cash;
  cash->gameObject().SetActive(false);
}

}  // namespace

void BuildStuntScreens(GameObject& screen, GameObject& root, Stunt_gManager& gm, AudioManager& audio) {
  // One painted sprite goes into two manager fields; controllerSelect is the one the steering
  // buttons show for the chosen mode. The next statement does the same for the unselected look.
  gm.btnclickSprite = gm.controllerSelect = Painted(Icon::Panel, {0.98f, 0.60f, 0.16f, 1}, {0.70f, 0.32f, 0.06f, 1});
  gm.btnOrignalSprite = gm.controller_DeSelect = Painted(Icon::Panel, {0.22f, 0.24f, 0.28f, 1},
                                                         {0.12f, 0.13f, 0.16f, 1});
  BuildResultScreen(screen, gm);
  gm.danceAnim = BuildCelebration(screen, "stunt_course_clear");
  BuildPauseMenu(screen, gm, audio);
  gm.rateUs = BuildRatePrompt(screen, [&gm] { gm.Ratenow(); });
  // Attached to the scene root and not to the screen, so hiding the screen's canvas object does
  // not hide the picture.
  gm.Splashscreen = BuildLoadingPicture(root);
}

}  // namespace tf
