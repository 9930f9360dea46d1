/*
 * Builds the settings screen and the player's profile panels, and wires their controls to the
 * settings and the audio manager. Control runs from a tap through a listener into a MenuSettings
 * or AudioManager method; in return those two objects get handles on the widgets. The listeners
 * hold references to both, so both must outlive the canvas. Choice buttons report their position
 * in the row, which makes the order of the lists part of the contract with MenuSettings.
 * BuildProfile needs at least one avatar sprite, because the badge shows the first.
 */
#include "scenes/GarageSettingsScreen.h"

#include <string>

#include "menu/MenuCanvas.h"
#include "menu/MenuScreens.h"
#include "menu/MenuSettings.h"
#include "menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/AudioManager.h"
#include "presentation/Languages.h"
#include "presentation/Localization.h"
#include "scenes/Avatars.h"
#include "scenes/DeathRaceWidgets.h"

namespace tf {
namespace {

using namespace menu_colours;
using namespace anchors;

constexpr int kFreeCash = 500;  // what one rewarded ad pays, as in the levels

// A switch captioned in the player's language, on at first (the stored
// choice applied at start-up turns it off).
Toggle* OnSwitch(const std::string& name, GameObject& parent, const Placement& place, const char* textId) {
  // The state is set through the call that raises no event, before the callers attach their
  // listeners, so building the screen can't run SoundBtn or Music_Btn.
  Toggle* toggle = CreateSwitch(name, parent, place, textId);
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

Text* Heading(GameObject& screen, glm::vec2 at, const char* textId) {
  Text* heading = LocalizedLabel("heading", screen, {kTopLeft, at, {420, 44}}, 30, textId, kMutedText);
  heading->horizontalAlign = HorizontalAlign::Left;
  return heading;
}

// A row of choice buttons, each highlighted by the settings when chosen.
std::vector<Ref<Image>> ChoiceRow(GameObject& screen, const std::string& field, glm::vec2 at, glm::vec2 size,
                                  const std::vector<const char*>& textIds, std::function<void(int)> choose) {
  // Button i starts at at.x + i * (size.x + 14): 180-wide buttons from x = 60 land at 60, 254 and
  // 448. The returned images keep the button order, so images[i] belongs to the button that calls
  // choose(i).
  std::vector<Ref<Image>> images;
  for (size_t i = 0; i < textIds.size(); ++i) {
    Button* button = CreateButton(field + std::to_string(i), screen,
                                  {kTopLeft, at + glm::vec2(static_cast<float>(i) * (size.x + 14), 0), size}, kPanel);
    LocalizedLabel("label", button->gameObject(), {kCentre, {0, 0}, size - glm::vec2(16, 12)}, 30, textIds[i]);
    // choose and i are captured by copy, since the listener runs long after this function's
    // parameters and loop variable are gone.
    button->onClick.AddListener([choose, i] { choose(static_cast<int>(i)); });
    // The highlight sprites carry the colours.
    button->GetComponent<Image>()->color = glm::vec4(1);
    images.push_back(button->GetComponent<Image>());
  }
  return images;
}

void BuildSoundRows(GameObject& screen, MenuSettings& settings, AudioManager& audio) {
  Toggle* sound = OnSwitch("soundbtn", screen, {kTopLeft, {60, 130}, {230, 60}}, "menu_sound");
  Slider* soundVolume = CreateSlider("soundSlider", screen, {kTopLeft, {310, 136}, {260, 48}}, kAccent);
  Toggle* music = OnSwitch("MusicBtn", screen, {kTopLeft, {60, 206}, {230, 60}}, "menu_music");
  Slider* musicVolume = CreateSlider("MusicSlider", screen, {kTopLeft, {310, 212}, {260, 48}}, kAccent);
  // The switches' new value is dropped here: SoundBtn and Music_Btn take no argument, while the
  // sliders below pass their value straight to the audio manager.
  sound->onValueChanged.AddListener([&settings](bool) { settings.SoundBtn(); });
  music->onValueChanged.AddListener([&settings](bool) { settings.Music_Btn(); });
  soundVolume->onValueChanged.AddListener([&audio](float v) { audio.Set_Sound(v); });
  musicVolume->onValueChanged.AddListener([&audio](float v) { audio.Set_bgvolume(v); });
  // The sliders call the audio manager and it holds them in turn, so setting a slider from there
  // with notification comes back through Set_Sound or Set_bgvolume.
  audio.soundbtn = sound;
  audio.musicbtn = music;
  audio.soundsld = soundVolume;
  audio.musicsld = musicVolume;
}

void BuildLanguageButtons(GameObject& screen, MenuSettings& settings) {
  for (int i = 0; i < Languages::kCount; ++i) {
    // Three columns: i = 4 gives column 1 and row 1, so x = 680 + 182 = 862 and y = 176 + 90 =
    // 266. A third row would start at 356 and, being 76 high, run into the links at 400, so the
    // space holds six languages.
    const glm::vec2 at{680.0f + (i % 3) * 182.0f, 176.0f + (i / 3) * 90.0f};
    Button* button = CreateButton("SetLanguage" + std::to_string(i), screen, {kTopLeft, at, {168, 76}}, kPanel);
    // Each language's own name, drawn in its own direction.
    Text* name = CreateLabel("label", button->gameObject(), {kCentre, {0, 0}, {150, 60}}, 30);
    // Every language's slot gets the same native name, so the label doesn't change with the chosen
    // language.
    Localization::Show(*name, std::vector<std::string>(Languages::kCount, std::string(Languages::Get(i).nativeName)));
    button->onClick.AddListener([&settings, i] { settings.SetLanguage(i); });
    button->GetComponent<Image>()->color = glm::vec4(1);
    settings.languageBtns.push_back(button->GetComponent<Image>());
  }
}

void BuildLinks(GameObject& screen, MenuSettings& settings) {
  struct Link {
    const char* name;
    const char* textId;
    void (MenuSettings::*open)();
  } links[] = {{"RateUS", "menu_rate", &MenuSettings::RateUS},
               {"Social", "menu_social", &MenuSettings::Social},
               {"privacyPolicy_yesClicked", "menu_privacy", &MenuSettings::privacyPolicy_yesClicked}};
  for (int i = 0; i < 3; ++i) {
    Button* button = CreateButton(links[i].name, screen, {kTopLeft, {680.0f + i * 182.0f, 400}, {168, 76}}, kPanel);
    LocalizedLabel("label", button->gameObject(), {kCentre, {0, 0}, {152, 60}}, 28, links[i].textId);
    // The member pointer is copied into the listener because links is a local array that is gone
    // by the time anyone taps.
    button->onClick.AddListener([&settings, open = links[i].open] { (settings.*open)(); });
  }
}

// An avatar with the driver's emblem over it, as the level's HUD draws it.
Image* AvatarImage(const std::string& name, GameObject& parent, const Placement& place, const Sprite& avatar) {
  // The circle is only the starting shape: its sprite is replaced by the avatar. The emblem is a
  // child at 0.64 of the size, about 41 across on the 64-wide badge image, so swapping the
  // avatar's sprite later leaves it in place.
  Image* image = CreateIcon(name, parent, place, Icon::Circle);
  image->sprite = avatar;
  CreateIcon("AvatarEmblem", image->gameObject(), {kCentre, {0, 0}, place.size * 0.64f}, Icon::SteeringWheel,
             {1, 1, 1, 0.9f});
  return image;
}

}  // namespace

void BuildSettingsScreen(GameObject& canvas, MenuSettings& settings, AudioManager& audio, MenuScreens& screens) {
  GameObject* screen = CreateScreen("settingsScreen", canvas);
  screens.screens[static_cast<size_t>(MenuScreen::Settings)] = screen;
  CreatePanel("backdrop", *screen, {kTop, {0, 112}, {1200, 580}}, kPanel);
  AddTitle(*screen, "menu_settings");
  AddBackButton(*screen, screens);
  BuildSoundRows(*screen, settings, audio);
  Heading(*screen, {60, 290}, "menu_steering");
  // The order of the captions fixes the number passed on: tilt is 0, wheel 1 and buttons 2.
  // Reordering them changes what controllerSetting receives, and the same holds for GraphicQuality
  // below.
  settings.controllerBtns = ChoiceRow(*screen, "controllerBtns", {60, 340}, {180, 80},
                                      {"steer_tilt", "steer_wheel", "steer_buttons"},
                                      [&settings](int i) { settings.controllerSetting(i); });
  Heading(*screen, {60, 450}, "menu_graphics");
  settings.graphicQualityBtn = ChoiceRow(*screen, "graphicQualityBtn", {60, 500}, {180, 80},
                                         {"quality_0", "quality_1", "quality_2"},
                                         [&settings](int i) { settings.GraphicQuality(i); });
  // Both rows share one pair of sprites, accent for the chosen button and panel colour for the
  // rest. The buttons are tinted white, so the painted colours show unchanged.
  settings.controllerSelect = settings.graphicBtn_Select = Painted(Icon::Button, kAccent, kAccentDark);
  settings.controller_DeSelect = settings.graphicBtn_DeSelect = Painted(Icon::Button, kPanel, kPanel);
  Heading(*screen, {680, 130}, "menu_language");
  BuildLanguageButtons(*screen, settings);
  BuildLinks(*screen, settings);
  // The width of 532 is three 168-wide buttons and two gaps of 14, so the right edge meets the
  // language grid's at 1212.
  Button* coins = CreateButton("RewardCoins", *screen, {kTopLeft, {680, 520}, {532, 80}}, kAdButton);
  CreateIcon("icon", coins->gameObject(), {{0, 0.5f}, {18, 0}, {48, 48}}, Icon::Coin, {1.0f, 0.8f, 0.2f, 1});
  LocalizedLabel("label", coins->gameObject(), {kCentre, {20, 0}, {420, 60}}, 30, "menu_free_coins");
  coins->onClick.AddListener([&settings] { settings.RewardCoins(kFreeCash); });
}

void BuildProfile(GameObject& canvas, MenuSettings& settings) {
  settings.PlayerImg = AvatarSprites();
  Button* badge = CreateButton("plyrprofile", canvas, {kTopLeft, {kProfileBadgeLeft, 20}, {kProfileBadgeWidth, 80}},
                               kPanel);
  settings.Player_Img = AvatarImage("Player_Img", badge->gameObject(), {{0, 0.5f}, {8, 0}, {64, 64}},
                                    settings.PlayerImg[0]);
  Text* name = CreateLabel("playernameui", badge->gameObject(), {{0, 0.5f}, {78, 0}, {120, 60}}, 30);
  name->horizontalAlign = HorizontalAlign::Left;
  settings.playernameui = name;
  badge->onClick.AddListener([&settings] { settings.plyrprofile(); });

  const ModalPanel profile = CreateModal("playerProfile", canvas, {720, 470});
  GameObject& p = *profile.panel;
  LocalizedLabel("title", p, {kTop, {0, 20}, {600, 56}}, 40, "menu_profile");
  Image* box = CreatePanel("namePlayer", p, {kTop, {-90, 100}, {440, 84}}, kLocked);
  auto* field = box->gameObject().AddComponent<InputField>();
  field->textComponent = CreateLabel("Text", box->gameObject(), {kCentre, {0, 0}, {400, 64}}, 40);
  Text* hint = LocalizedLabel("Placeholder", box->gameObject(), {kCentre, {0, 0}, {400, 64}}, 34, "menu_name_hint",
                              kMutedText);
  field->placeholder = &hint->gameObject();
  settings.namePlayer = field;
  Button* ok = CreateButton("PlayerNameSlt", p, {kTop, {250, 100}, {180, 84}}, kAdButton);
  LocalizedLabel("label", ok->gameObject(), {kCentre, {0, 0}, {160, 64}}, 36, "menu_ok");
  ok->onClick.AddListener([&settings] { settings.PlayerNameSlt(); });
  // With four avatars the steps of 130 from -195 give -195, -65, 65 and 195, centred on the panel;
  // another count would sit off centre. The index is both the sprite's place in PlayerImg and the
  // value SetplyIMG receives.
  for (int i = 0; i < static_cast<int>(settings.PlayerImg.size()); ++i) {
    Button* pick = CreateButton("SetplyIMG" + std::to_string(i), p, {kTop, {-195.0f + i * 130.0f, 220}, {116, 116}},
                                kPanel);
    AvatarImage("avatar", pick->gameObject(), {kCentre, {0, 0}, {92, 92}}, settings.PlayerImg[static_cast<size_t>(i)]);
    pick->onClick.AddListener([&settings, i] { settings.SetplyIMG(i); });
  }
  Button* close = CreateButton("CloseProfile", p, {kBottom, {0, -20}, {240, 80}}, kPanel);
  LocalizedLabel("label", close->gameObject(), {kCentre, {0, 0}, {220, 60}}, 32, "menu_close");
  // Same call as the badge's, so plyrprofile has to handle both opening and closing.
  close->onClick.AddListener([&settings] { settings.plyrprofile(); });
  KeyShortcut::BindBack(*close);
  settings.playerProfile = profile.layer;

  const ModalPanel error = CreateModal("playernameError", canvas, {560, 220}, {0.35f, 0.08f, 0.06f, 0.98f});
  LocalizedLabel("label", *error.panel, {kTop, {0, 24}, {500, 60}}, 36, "menu_name_too_long");
  Button* skip = CreateButton("playerNameSkip", *error.panel, {kBottom, {0, -24}, {200, 84}}, kPanel);
  LocalizedLabel("label", skip->gameObject(), {kCentre, {0, 0}, {180, 64}}, 36, "menu_ok");
  skip->onClick.AddListener([&settings] { settings.playerNameSkip(); });
  KeyShortcut::BindBack(*skip);
  settings.playernameError = error.layer;
}

}  // namespace tf
