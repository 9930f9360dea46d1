/*
 * Builds the panels that cover the race: results, survival stage, pause menu, steering prompt,
 * notices and loading picture. BuildRaceScreens paints the shared sprites and then runs the
 * builders, which store their widgets in the GManger and tie buttons to its methods; the panels
 * start hidden, and other code switches them on. The button handlers hold the GManger by
 * reference, so it must live as long as the widgets. The builders after the unnamed namespace take
 * callbacks or plain parameters instead, so they work without a GManger, apart from
 * BuildRaceScreens itself.
 */
#include "scenes/DeathRaceScreens.h"

#include <array>
#include <vector>

#include "gameplay/GManger.h"
#include "gameplay/RaceStandings.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "scenes/DeathRaceRatePrompt.h"
#include "scenes/DeathRaceWidgets.h"

namespace tf {
namespace {

using namespace race_colours;

// Anchors are fractions of the parent with y running downwards, so offsets from kTop are positive
// and those from kBottom negative.
constexpr glm::vec2 kTop{0.5f, 0}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 1};
constexpr const char* kMenuScene = "MainMenu";

// A steering scheme's button: its caption and the controls it puts on screen.
struct Scheme {
  const char* captionId;
  std::array<Icon, 2> icons;  // Icon::Count: none
  bool boxed;                 // the icons sit on on-screen buttons
};
// The position is the scheme number passed to gm.controllerSetting and compared with the stored
// "controller" value. Reordering the entries would make stored choices mean another scheme.
constexpr std::array<Scheme, 3> kSchemes{{{"race_tilt", {Icon::ArrowLeft, Icon::ArrowRight}, false},
                                          {"race_wheel", {Icon::SteeringWheel, Icon::Count}, false},
                                          {"race_buttons", {Icon::ArrowLeft, Icon::ArrowRight}, true}}};

Button* SchemeIcons(const std::string& name, GameObject& parent, float x, const Scheme& scheme) {
  Button* button = CreateButton(name, parent, {kCentre, {x, 10}, {200, 170}}, glm::vec4(1));
  // Icon::Count in the second place marks a scheme with a single picture, which is drawn larger;
  // the pair below must not be reached with it.
  if (scheme.icons[1] == Icon::Count) {
    CreateIcon(name + "Icon", button->gameObject(), {kTop, {0, 18}, {90, 90}}, scheme.icons[0]);
    return button;
  }
  for (int i = 0; i < 2; ++i) {
    // The two places lie at x -32 and +32; with 56 wide icons that leaves a gap of 8.
    const Placement at{kTop, {(i - 0.5f) * 64.0f, 34}, {56, 56}};
    // For a boxed scheme the holder becomes a small panel at that place, and the icon is centred
    // inside it at 40 units. Otherwise the icon itself takes the place on the button.
    GameObject* holder = &button->gameObject();
    if (scheme.boxed)
      holder = &CreatePanel(name + "Key" + std::to_string(i), *holder, at, race_colours::kSteer)->gameObject();
    CreateIcon(name + "Icon" + std::to_string(i), *holder, scheme.boxed ? Placement{kCentre, {0, 0}, {40, 40}} : at,
               scheme.icons[static_cast<size_t>(i)]);
  }
  return button;
}

void BuildSteeringPrompt(GameObject& screen, GManger& gm) {
  GameObject& panel = BuildDialog("setcontroller", screen, {820, 480}, "race_choose_steering");
  // BuildDialog returns the inner panel, so its parent, the dimmed full-screen layer, is what gets
  // hidden and shown.
  gm.setcontroller = Hidden(&panel.transform().parent()->gameObject());
  // Shared because the click handlers outlive this function. Each handler's copy of mark points to
  // the same list, so the first button also repaints the two added after it.
  auto images = std::make_shared<std::vector<Image*>>();
  auto mark = [&gm, images] {
    // Read again on every call, so mark has to run after the new choice has been set.
    const int chosen = PlayerPrefs::GetInt("controller");
    for (size_t i = 0; i < images->size(); ++i)
      (*images)[i]->sprite = static_cast<int>(i) == chosen ? gm.controllerSelect : gm.controller_DeSelect;
  };
  for (int i = 0; i < 3; ++i) {
    // The buttons stand at -240, 0 and 240; being 200 wide, they are 40 apart.
    Button* button = BuildSchemeButton("controllerSetting" + std::to_string(i), panel, (i - 1) * 240.0f, i);
    images->push_back(button->GetComponent<Image>());
    button->onClick.AddListener([&gm, i, mark] {
      gm.controllerSetting(i);
      gm.SetController();
      mark();
    });
  }
  // Shows the stored choice at once. It uses the two controller sprites, which BuildRaceScreens
  // must have painted by now.
  mark();
  Button* ok = CreateTextButton("DefaultControllerSet", panel, {kBottom, {0, -24}, {260, 84}}, "race_start", kGas, 34);
  ok->onClick.AddListener([&gm] { gm.DefaultControllerSet(); });
  // Back confirms as well, because this button is the prompt's only way out.
  KeyShortcut::BindBack(*ok);
  KeyShortcut::Bind(*ok, {Key::Return}, {GamepadButton::A, GamepadButton::Start});
}

void BuildSoundPage(GameObject& page, GManger& gm, AudioManager& audio) {
  // The same widgets are also stored in the AudioManager by BuildSoundSwitches, so both objects
  // refer to one set.
  const SoundSwitches switches = BuildSoundSwitches(
      page, audio, [&gm] { gm.SoundBtn(); }, [&gm] { gm.Music_Btn(); });
  gm.soundbtn = switches.sound;
  gm.musicbtn = switches.music;
  gm.soundsld = switches.soundVolume;
  gm.musicsld = switches.musicVolume;
}

void BuildSteeringPage(GameObject& page, GManger& gm) {
  for (int i = 0; i < 3; ++i) {
    Button* button = BuildSchemeButton("controllerBtns" + std::to_string(i), page, (i - 1) * 230.0f, i);
    // SchemeIcons places the button 10 below the centre. On this 220 high page it is raised to 20
    // above, which leaves 5 units over the 170 high button and more room beneath it.
    button->GetComponent<RectTransform>()->anchoredPosition.y = -20;
    // Added in scheme order, so controllerBtns[i] belongs to scheme i.
    gm.controllerBtns.emplace_back(button->GetComponent<Image>());
    button->onClick.AddListener([&gm, i] {
      gm.controllerSetting(i);
      gm.SetController();
    });
  }
}

void BuildPauseMenu(GameObject& screen, GManger& gm, AudioManager& audio, const std::string& sceneName) {
  PauseMenuActions actions;
  actions.changeTab = [&gm](int tab) { gm.ChangeSprite(tab); };
  actions.menu = [&gm] { gm.MainMenu(kMenuScene); };
  // The scene name is captured by value, since the caller's string may be gone when the button is
  // pressed.
  actions.restart = [&gm, sceneName] { gm.LoadLevel(sceneName); };
  actions.resume = [&gm] { gm.ResumeGame(); };
  const PauseMenu menu = BuildPauseMenuFrame(screen, actions);
  gm._PauseMenu = menu.layer;
  gm.pausemenuImg.assign(menu.tabs.begin(), menu.tabs.end());
  BuildSoundPage(*menu.soundPage, gm, audio);
  BuildSteeringPage(*menu.steeringPage, gm);
  // Marks the sound tab, whose page the frame shows first. It runs while building, so the tab
  // images and the tab sprites have to be set before it.
  gm.ChangeSprite(0);
}

// Place, driver and time of every finisher, left of the rewards.
void BuildStandings(GameObject& panel, GManger& gm) {
  // Spans -500 to -200 from the panel's middle; the rewards start at -170, so the two stay 30
  // apart.
  GameObject* table = CreateRect("Standings", panel, {kTop, {-350, 130}, {300, 330}});
  auto* standings = table->AddComponent<RaceStandings>();
  standings->gm = &gm;
  // Positions count from the table's top left corner. The columns take 0 to 36, 44 to 204 and 204
  // to 300, which is the table's full width.
  auto column = [&](const std::string& name, float x, float width, float y, const std::string& text, float size,
                    glm::vec4 colour, HorizontalAlign align) {
    Text* label = CreateCaption(name, *table, {{0, 0}, {x, y}, {width, 34}}, text, size, colour);
    label->horizontalAlign = align;
    return label;
  };
  CreateLocalizedCaption("StandingsTitle", *table, {kTop, {0, 0}, {300, 36}}, "race_standings", 26,
                         menu_colours::kAccent);
  // Created with no text because Localization supplies it; column is used for its placing and
  // alignment.
  Localization::Attach(*column("StandingsNameCaption", 44, 160, 40, "", 18, menu_colours::kMutedText,
                               HorizontalAlign::Left),
                       "race_driver");
  Localization::Attach(*column("StandingsTimeCaption", 204, 96, 40, "", 18, menu_colours::kMutedText,
                               HorizontalAlign::Right),
                       "race_time");
  constexpr int kRows = 6;  // the most trucks a level races
  for (int i = 0; i < kRows; ++i) {
    // Rows are 42 apart: the first starts at 72, the sixth at 282 and ends at 316, inside the
    // table's 330.
    const float y = 72 + 42.0f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    // The order place, name, time must match the row's fields, as they are filled by position.
    standings->rows.push_back(
        {column("StandingsPlace" + n, 0, 36, y, "", 26, menu_colours::kText, HorizontalAlign::Right),
         column("StandingsName" + n, 44, 160, y, "", 26, menu_colours::kText, HorizontalAlign::Left),
         column("StandingsTime" + n, 204, 96, y, "", 26, menu_colours::kText, HorizontalAlign::Right)});
  }
}

void BuildResultScreen(GameObject& screen, GManger& gm, const std::string& sceneName) {
  Image* layer = CreateLayer("raceFinishscreen", screen, {0, 0, 0, 0.8f});
  gm.raceFinishscreen = Hidden(&layer->gameObject());
  // 1040 wide fits a 4:3 screen (1108 units), 600 high a 21:9 one (628).
  GameObject& panel = CreatePanel("ResultPanel", layer->gameObject(), {kCentre, {0, 0}, {1040, 600}},
                                  menu_colours::kPanel)
                          ->gameObject();
  gm.playerPositionTxt = CreateCaption("playerPositionTxt", panel, {kTop, {-330, 24}, {200, 90}}, "", 72, kGold);
  gm.playernamefinal = CreateCaption("playernamefinal", panel, {kTop, {0, 36}, {340, 60}}, "", 40);
  CreateLocalizedCaption("FinalTimeCaption", panel, {kTop, {330, 14}, {200, 28}}, "race_time", 20,
                         menu_colours::kMutedText);
  // MinuteBox is a list, but this screen adds just one label to it for the whole time.
  gm.MinuteBox.emplace_back(CreateCaption("MinuteBox0", panel, {kTop, {330, 42}, {200, 60}}, "", 40));
  gm.missionEndDetails = CreateCaption("missionEndDetails", panel, {kTop, {0, 92}, {600, 40}}, "", 30,
                                       menu_colours::kMutedText);
  BuildStandings(panel, gm);

  // Sliced keeps the sprite's border from being stretched when it is drawn at panel size.
  auto sprited = [](GameObject& object, const Sprite& sprite) {
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    return image;
  };
  GameObject* rewards = CreateRect("finishRewards", panel, {kTop, {160, 130}, {660, 330}});
  sprited(*rewards, gm.completeSprite);
  gm.finishRewards = rewards;
  BuildRewardRow(*rewards, 40, "race_level_price", "racePriceValue", gm.racePriceValue, menu_colours::kText);
  BuildRewardRow(*rewards, 110, "race_skill_bonus", "skillPriceValue", gm.skillPriceValue, menu_colours::kText);
  BuildRewardRow(*rewards, 200, "race_total", "totallevelmoney", gm.totallevelmoney, kGold);

  // Takes exactly the same place as the rewards, so only one of the two should be visible at a
  // time; this one starts hidden.
  GameObject* buttons = Hidden(CreateRect("FinishButtons", panel, {kTop, {160, 130}, {660, 330}}));
  sprited(*buttons, gm.completeSprite);
  gm.FinishButtons = buttons;
  // Sits on the buttons' object so that its delay starts when they appear. The object is already
  // hidden here, so building the screen does not start it.
  buttons->AddComponent<DeathRaceRatePrompt>()->gm = &gm;
  Button* next = CreateTextButton("nextRacebutton", *buttons, {kTop, {0, 40}, {420, 96}}, "race_next", kGas, 40);
  next->onClick.AddListener([&gm] { gm.NextLevel(); });
  KeyShortcut::Bind(*next, {Key::Return}, {GamepadButton::A});
  gm.nextRacebutton = next;
  // The three lower buttons stand 212 apart and are 200 wide, leaving gaps of 12 and filling 624
  // of the 660 units.
  Button* restart = CreateTextButton("LoadLevel", *buttons, {kTop, {-212, 170}, {200, 84}}, "race_restart",
                                     menu_colours::kLocked);
  restart->onClick.AddListener([&gm, sceneName] { gm.LoadLevel(sceneName); });
  Button* menu = CreateTextButton("MainMenu", *buttons, {kTop, {0, 170}, {200, 84}}, "race_menu",
                                  menu_colours::kLocked);
  menu->onClick.AddListener([&gm] { gm.MainMenu(kMenuScene); });
  KeyShortcut::BindBack(*menu);
  Button* coins = CreateTextButton("RewardCoins", *buttons, {kTop, {212, 170}, {200, 84}}, "race_free_coins",
                                   menu_colours::kAdButton, 28);
  coins->onClick.AddListener([&gm] { gm.RewardCoins(500); });

  CreateLocalizedCaption("CashCaption", panel, {kBottom, {-230, -30}, {200, 56}}, "race_cash", 34,
                         menu_colours::kMutedText);
  // The old amount is right-aligned and ends at 80; the new one is left-aligned and starts at 90,
  // so the two figures meet whatever their length. Both start switched off.
  Text* before = CreateCaption("cashBefore", panel, {kBottom, {-20, -30}, {200, 56}}, "", 34, menu_colours::kMutedText);
  before->horizontalAlign = HorizontalAlign::Right;
  gm.cashBefore = before;
  before->gameObject().SetActive(false);
  Text* cash = CreateCaption("cash", panel, {kBottom, {190, -30}, {200, 56}}, "", 42, kGold);
  cash->horizontalAlign = HorizontalAlign::Left;
  gm.cash = cash;
  cash->gameObject().SetActive(false);

  // A child of the result layer, so it can only be seen while raceFinishscreen is active too.
  GameObject& lost = BuildDialog("_missionlose", layer->gameObject(), {760, 440}, "race_level_failed");
  gm._missionlose = Hidden(&lost.transform().parent()->gameObject());
  // The reason is kept in gm so it can be replaced; until then it says the countdown ran out.
  gm.missionLoseText = CreateLocalizedCaption("MissionLoseText", lost, {kTop, {0, 120}, {680, 60}},
                                              "race_countdown_out", 34);
  Button* retry = CreateTextButton("LoadLevel", lost, {kBottom, {-150, -40}, {260, 90}}, "race_restart", kGas);
  retry->onClick.AddListener([&gm, sceneName] { gm.LoadLevel(sceneName); });
  KeyShortcut::Bind(*retry, {Key::Return}, {GamepadButton::A});
  Button* leave = CreateTextButton("MainMenu", lost, {kBottom, {150, -40}, {260, 90}}, "race_menu",
                                   menu_colours::kLocked);
  leave->onClick.AddListener([&gm] { gm.MainMenu(kMenuScene); });
  KeyShortcut::BindBack(*leave);
}

// After a survived stage: the stage, the time held out, the kills and the pay,
// with the next (longer) stage or the menu.
void BuildSurvivalScreen(GameObject& screen, GManger& gm) {
  GameObject& panel = BuildDialog("survivalScreen", screen, {760, 560}, "race_stage_survived");
  gm.survivalScreen = Hidden(&panel.transform().parent()->gameObject());
  // Rows are 60 apart and 48 high; the last ends at 328, well above the buttons, whose tops are at
  // 424.
  BuildRewardRow(panel, 100, "race_stage", "survivalStageTxt", gm.survivalStageTxt, kGold);
  BuildRewardRow(panel, 160, "race_time_survived", "survivalTimeTxt", gm.survivalTimeTxt, menu_colours::kText);
  BuildRewardRow(panel, 220, "race_kills", "survivalKillsTxt", gm.survivalKillsTxt, menu_colours::kText);
  BuildRewardRow(panel, 280, "race_stage_pay", "survivalRewardTxt", gm.survivalRewardTxt, kGold);
  Button* next = CreateTextButton("NextSurvivalStage", panel, {kBottom, {-150, -40}, {280, 96}}, "race_next_stage",
                                  kGas, 36);
  next->onClick.AddListener([&gm] { gm.NextSurvivalStage(); });
  KeyShortcut::Bind(*next, {Key::Return}, {GamepadButton::A});
  // Narrower than the next button and placed further out, so that the pair reaches 290 to either
  // side of the middle.
  Button* menu = CreateTextButton("MainMenu", panel, {kBottom, {170, -40}, {240, 96}}, "race_menu",
                                  menu_colours::kLocked);
  menu->onClick.AddListener([&gm] { gm.MainMenu(kMenuScene); });
  KeyShortcut::BindBack(*menu);
}

void BuildNotices(GameObject& screen, GManger& gm) {
  Image* unlock = CreatePanel("unlock_2Racecar", screen, {kTop, {0, 30}, {680, 110}}, kGas);
  CreateLocalizedCaption("UnlockText", unlock->gameObject(), {kCentre, {0, 0}, {640, 90}}, "race_truck_unlocked", 38);
  gm.unlock_2Racecar = Hidden(&unlock->gameObject());

  // The prompt's full-screen layer is what gm receives, so showing it also dims the race.
  gm.rateUs = BuildRatePrompt(screen, [&gm] { gm.Ratenow(); });
}

}  // namespace

// Creates the menu without knowing what its buttons do. The sound page is visible and the steering
// page hidden, so the caller should mark tab 0 as chosen.
PauseMenu BuildPauseMenuFrame(GameObject& screen, const PauseMenuActions& actions) {
  GameObject& panel = BuildDialog("_PauseMenu", screen, {860, 580}, "race_paused");
  PauseMenu menu;
  menu.layer = Hidden(&panel.transform().parent()->gameObject());
  // Both pages fill the same rectangle; the tab handler below keeps one of them active.
  std::array<GameObject*, 2> pages{CreateRect("SoundPage", panel, {kTop, {0, 190}, {800, 220}}),
                                   CreateRect("SteeringPage", panel, {kTop, {0, 190}, {800, 220}})};
  menu.soundPage = pages[0];
  menu.steeringPage = Hidden(pages[1]);
  const char* tabs[] = {"race_sound", "race_steering"};
  for (int i = 0; i < 2; ++i) {
    Button* tab = CreateTextButton("pausemenuImg" + std::to_string(i), panel,
                                   {kTop, {(i - 0.5f) * 270.0f, 96}, {250, 66}}, tabs[i], glm::vec4(1), 28);
    menu.tabs.push_back(tab->GetComponent<Image>());
    // Captures copies, because `actions` and `pages` do not outlive the call; the pages themselves
    // belong to the scene. The caller must set changeTab, as it is called without a check.
    // Pressing tab 1 reports 1, then switches page 0 off and page 1 on.
    tab->onClick.AddListener([changeTab = actions.changeTab, i, pages] {
      changeTab(i);
      for (size_t p = 0; p < pages.size(); ++p) pages[p]->SetActive(static_cast<int>(p) == i);
    });
  }
  Button* leave = CreateTextButton("MainMenu", panel, {kBottom, {-270, -28}, {240, 84}}, "race_menu",
                                   menu_colours::kLocked);
  leave->onClick.AddListener(actions.menu);
  Button* restart = CreateTextButton("LoadLevel", panel, {kBottom, {0, -28}, {240, 84}}, "race_restart",
                                     menu_colours::kLocked);
  restart->onClick.AddListener(actions.restart);
  Button* resume = CreateTextButton("ResumeGame", panel, {kBottom, {270, -28}, {240, 84}}, "race_resume", kGas);
  resume->onClick.AddListener(actions.resume);
  // Back, P and Start all press Resume, so the keys close the menu without leaving the race.
  KeyShortcut::BindBack(*resume);
  KeyShortcut::Bind(*resume, {Key::P}, {GamepadButton::Start});
  return menu;
}

// Returns the inner panel for the caller to fill. The dimmed layer around it is its parent and is
// left visible here, so callers that want the dialog closed at first must hide that parent.
GameObject& BuildDialog(const std::string& name, GameObject& parent, glm::vec2 size, const std::string& titleId) {
  Image* layer = CreateLayer(name, parent, kDim);
  Image* panel = CreatePanel(name + "Panel", layer->gameObject(), {kCentre, {0, 0}, size}, menu_colours::kPanel);
  CreateLocalizedCaption(name + "Title", panel->gameObject(), {kTop, {0, 20}, {size.x - 40, 60}}, titleId, 48,
                         menu_colours::kAccent);
  return panel->gameObject();
}

// `scheme` must be 0 to 2, as the table is indexed without a check.
Button* BuildSchemeButton(const std::string& name, GameObject& parent, float x, int scheme) {
  const Scheme& look = kSchemes[static_cast<size_t>(scheme)];
  Button* button = SchemeIcons(name, parent, x, look);
  CreateLocalizedCaption(name + "Text", button->gameObject(), {kBottom, {0, -14}, {190, 40}}, look.captionId, 28);
  return button;
}

// The caption covers -310 to 10 and the amount 60 to 280, so a long caption does not run into the
// figure. `value` is an output: it receives the label, which reads 0 until someone writes to it.
void BuildRewardRow(GameObject& parent, float y, const char* captionId, const char* field, Ref<Text>& value,
                    glm::vec4 colour) {
  CreateLocalizedCaption(std::string(field) + "Caption", parent, {kTop, {-150, y}, {320, 48}}, captionId, 32)
      ->horizontalAlign = HorizontalAlign::Left;
  Text* label = CreateCaption(field, parent, {kTop, {170, y}, {220, 48}}, "0", 38, colour);
  label->horizontalAlign = HorizontalAlign::Right;
  value = label;
}

SoundSwitches BuildSoundSwitches(GameObject& page, AudioManager& audio, std::function<void()> onSound,
                                 std::function<void()> onMusic) {
  SoundSwitches out;
  out.sound = CreateSwitch("soundbtn", page, {kTop, {-150, 20}, {240, 56}}, "race_sound");
  out.soundVolume = CreateSlider("soundsld", page, {kTop, {150, 36}, {300, 26}}, menu_colours::kAccent);
  out.music = CreateSwitch("musicbtn", page, {kTop, {-150, 110}, {240, 56}}, "race_music");
  out.musicVolume = CreateSlider("musicsld", page, {kTop, {150, 126}, {300, 26}}, menu_colours::kAccent);
  // On from the start, so the stored choice applied at set-up only fires when it turns a switch off.
  out.sound->SetIsOnWithoutNotify(true);
  out.music->SetIsOnWithoutNotify(true);
  // The new state is not passed on, so the callback has to find it out itself. The sliders below
  // do pass their value, straight to the AudioManager, which must therefore outlive them.
  out.sound->onValueChanged.AddListener([onSound](bool) { onSound(); });
  out.music->onValueChanged.AddListener([onMusic](bool) { onMusic(); });
  out.soundVolume->onValueChanged.AddListener([&audio](float v) { audio.Set_Sound(v); });
  out.musicVolume->onValueChanged.AddListener([&audio](float v) { audio.Set_bgvolume(v); });
  // Stored here as well as returned, so that the AudioManager and the caller work on the same
  // widgets.
  audio.soundbtn = out.sound;
  audio.musicbtn = out.music;
  audio.soundsld = out.soundVolume;
  audio.musicsld = out.musicVolume;
  return out;
}

// The check is 170 wide and shares its centre with the 300 wide glow, so the glow shows as a ring
// around it.
GameObject* BuildCelebration(GameObject& screen, const std::string& captionId) {
  Image* backdrop = CreateLayer("danceAnim", screen, {0, 0, 0, 0.45f});
  GameObject* dance = Hidden(&backdrop->gameObject());
  CreateIcon("TrophyGlow", *dance, {kCentre, {0, -80}, {300, 300}}, Icon::Circle, {1.0f, 0.8f, 0.2f, 0.35f});
  CreateIcon("TrophyCheck", *dance, {kCentre, {0, -80}, {170, 170}}, Icon::Check, kGold);
  CreateLocalizedCaption("VictoryText", *dance, {kCentre, {0, 130}, {900, 120}}, captionId, 110, kGold);
  return dance;
}

GameObject* BuildRatePrompt(GameObject& screen, std::function<void()> rateNow) {
  GameObject& rate = BuildDialog("rateUs", screen, {700, 400}, "race_rate_title");
  // The layer and not the panel is returned and hidden, so that the dimming goes with the dialog.
  GameObject* layer = Hidden(&rate.transform().parent()->gameObject());
  CreateLocalizedCaption("RateUsText", rate, {kTop, {0, 110}, {620, 90}}, "race_rate_body", 30);
  Button* now = CreateTextButton("Ratenow", rate, {kBottom, {-140, -36}, {240, 88}}, "race_rate_now", kGas);
  now->onClick.AddListener(std::move(rateNow));
  Button* later = CreateTextButton("rateUsClose", rate, {kBottom, {140, -36}, {240, 88}}, "race_later",
                                   menu_colours::kLocked);
  // Closes the prompt and stores nothing about the answer. The other button runs rateNow alone, so
  // closing the prompt after it is up to that callback.
  later->onClick.AddListener([layer] { layer->SetActive(false); });
  KeyShortcut::BindBack(*later);
  return layer;
}

void BuildRaceScreens(GameObject& screen, GManger& gm, AudioManager& audio, const std::string& sceneName) {
  // Painted before any screen is built, because the builders copy these sprites or use them at
  // once; painted later, the reward panels would keep blank ones.
  gm.completeSprite = Painted(Icon::Panel, {0.16f, 0.50f, 0.22f, 0.95f}, {0.06f, 0.22f, 0.10f, 0.95f});
  gm.failedSprite = Painted(Icon::Panel, {0.55f, 0.16f, 0.12f, 0.95f}, {0.22f, 0.06f, 0.05f, 0.95f});
  gm.btnclickSprite = gm.controllerSelect = Painted(Icon::Panel, {0.98f, 0.60f, 0.16f, 1}, {0.70f, 0.32f, 0.06f, 1});
  gm.btnOrignalSprite = gm.controller_DeSelect = Painted(Icon::Panel, {0.22f, 0.24f, 0.28f, 1},
                                                         {0.12f, 0.13f, 0.16f, 1});
  BuildResultScreen(screen, gm, sceneName);
  BuildSurvivalScreen(screen, gm);
  gm.danceAnim = BuildCelebration(screen, "race_victory");
  BuildPauseMenu(screen, gm, audio, sceneName);
  BuildSteeringPrompt(screen, gm);
  BuildNotices(screen, gm);
}

GameObject* BuildLoadingPicture(GameObject& root) {
  GameObject* object = GameObject::Create("LoadingCanvas", &root.transform());
  // Drawn on a canvas of its own with a high order, so it covers the race screen, which sets none.
  object->AddComponent<Canvas>()->sortingOrder = 100;
  Image* picture = CreateLayer("splashScreen", *object, {0.04f, 0.05f, 0.07f, 1});
  GameObject& splash = picture->gameObject();
  CreateIcon("LoadingWheel", splash, {kCentre, {0, -60}, {220, 220}}, Icon::SteeringWheel, menu_colours::kAccent);
  CreateLocalizedCaption("LoadingText", splash, {kCentre, {0, 120}, {600, 80}}, "race_loading", 56);
  return Hidden(&splash);
}

}  // namespace tf
