/*
 * Builds the race screen as two separate trees: "gameplyUI" with the readouts and buttons, and
 * "canvas" with the driving controls, which can be shown and hidden apart from it. The builders
 * hang their widgets under the tree's root and store those that change during play in GManger,
 * LapTimeManager or RaceReadouts, which update them later. Presses go back to the manager through
 * captured references, so it must outlive the buttons. Pedals, arrows and wheel instead feed one
 * MobileControls on the canvas. The order of creation matters, as later widgets are drawn over
 * earlier ones.
 */
#include "scenes/DeathRaceHud.h"

#include <string>

#include "gameplay/GManger.h"
#include "gameplay/RaceReadouts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/MobileControls.h"
#include "presentation/Localization.h"
#include "scenes/Avatars.h"
#include "scenes/DeathRaceCombatHud.h"
#include "scenes/DeathRaceSteeringLayout.h"
#include "scenes/DeathRaceSteeringWheel.h"
#include "scenes/DeathRaceWidgets.h"
#include "tracking/LapTimeManager.h"

namespace tf {
namespace {

using namespace race_colours;

constexpr glm::vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

void BuildPlayerPanel(GameObject& hud, GManger& gm) {
  const PlayerBadge badge = BuildPlayerBadge(hud, 360, 150, "PositionCaption", "race_position", gm.plyImg);
  gm.PlayerUI = badge.panel;
  gm.playerImg = badge.avatar;
  gm.playerName = badge.name;
  GameObject& ui = *badge.panel;
  Text* position = CreateCaption("playerUi_Value", ui, {{1, 0.5f}, {-14, 0}, {100, 80}}, "", 52, kGold);
  position->horizontalAlign = HorizontalAlign::Right;
  gm.playerUi_Value = position;
}

void BuildProgressPanels(GameObject& hud, GManger& gm, LapTimeManager& timer) {
  // The lap panel and the checkpoint panel below start at the same point, (20, 132), so only one
  // of them should be shown at a time.
  Image* laps = CreatePanel("Lappnl", hud, {kTopLeft, {20, 132}, {220, 60}}, kHudPanel);
  gm.Lappnl = Hidden(&laps->gameObject());
  gm.Laps = CreateCaption("Laps", laps->gameObject(), {kCentre, {0, 0}, {200, 50}}, "", 30);
  // The label is switched off on its own as well, so showing the panel is not enough: both have to
  // be activated.
  gm.Laps->gameObject().SetActive(false);

  // One row, count left and countdown right, so the health panel below stays clear.
  Image* checks = CreatePanel("checkpoint_pnl", hud, {kTopLeft, {20, 132}, {360, 66}}, kHudPanel);
  // The panel ends at 132 + 66 = 198 and the health panel starts at 206, which leaves 8 units for
  // any growth.
  gm.checkpoint_pnl = Hidden(&checks->gameObject());
  gm.checkpoints = CreateCaption("checkpoints", checks->gameObject(), {{0, 0.5f}, {10, 0}, {220, 40}}, "", 24);
  gm.checkpoints->horizontalAlign = HorizontalAlign::Left;
  gm.checkpoints->gameObject().SetActive(false);
  timer.checkpointtime = CreateCaption("checkpointtime", checks->gameObject(), {{1, 0.5f}, {-10, 0}, {130, 56}}, "", 44,
                                       kWarning);
  // This label is not switched off separately, so unlike the count beside it, it appears together
  // with the panel.
  timer.checkpointtime->horizontalAlign = HorizontalAlign::Right;
}

// A label on its own dark pill (the backdrop is drawn first, on the same object).
Text* PillLabel(const std::string& name, GameObject& parent, const Placement& place, const char* text, float size) {
  // Picture and text share one object, so switching off the returned label's object hides the pill
  // too.
  GameObject* object = CreateRect(name, parent, place);
  auto* backdrop = object->AddComponent<Image>();
  backdrop->sprite = Icons::Get(Icon::Panel);
  backdrop->type = Image::Type::Sliced;
  backdrop->color = kHudPanel;
  backdrop->raycastTarget = false;
  auto* label = object->AddComponent<Text>(text);
  label->fontSize = size;
  label->color = kGold;
  return label;
}

void BuildClocks(GameObject& hud, LapTimeManager& timer) {
  Image* panel = CreatePanel("RaceClock", hud, {kTop, {0, 16}, {300, 96}}, kHudPanel);
  GameObject& clock = panel->gameObject();
  timer.rawtime = CreateCaption("rawtime", clock, {kTop, {0, 6}, {280, 50}}, "00:00", 44);
  GameObject* lap = CreateRect("gameTimer", clock, {kTop, {0, 58}, {280, 34}});
  timer.gameTimer = lap;
  CreateLocalizedCaption("LapCaption", *lap, {{0, 0.5f}, {10, 0}, {70, 30}}, "race_lap", 22, menu_colours::kMutedText);
  // Minutes, seconds and tenths read as one "00:00.0" though they are three labels.
  auto box = [&](const char* name, float x, float width, const char* text, HorizontalAlign align) {
    Text* label = CreateCaption(name, *lap, {{0, 0.5f}, {x, 0}, {width, 32}}, text, 28);
    label->horizontalAlign = align;
    // Automatic fitting could shrink one of the three labels alone and break the look of a single
    // number.
    label->bestFit = false;
    return &label->gameObject();
  };
  // The boxes touch without gaps: 96 + 60 = 156 is where the seconds start and 156 + 46 = 202
  // where the tenths start. Minutes are aligned right and the others left, so the digits stay
  // together; a changed width must move the boxes after it.
  timer.MinuteBox = box("MinuteBox", 96, 60, "00:", HorizontalAlign::Right);
  timer.SecondBox = box("SecondBox", 156, 46, "00.", HorizontalAlign::Left);
  timer.MilliBox = box("MilliBox", 202, 40, "0", HorizontalAlign::Left);
  timer.bestTimeUi = PillLabel("bestTimeUi", hud, {kTop, {-70, 120}, {120, 40}}, "", 22);
  // The label is created empty because its text comes from the label id attached here.
  Localization::Attach(*timer.bestTimeUi, "race_best");
  timer.bestTime = PillLabel("bestTime", hud, {kTop, {66, 120}, {140, 40}}, "--:--", 26);
  timer.bestTimeUi->gameObject().SetActive(false);
  timer.bestTime->gameObject().SetActive(false);
}

void BuildNitro(GameObject& hud, GManger& gm) {
  // Short enough to stay clear of the reset button on the widest screens (628 units high at 21:9).
  GameObject* panel = Hidden(CreateRect("Nospnl", hud, {kBottomRight, {-24, -246}, {170, 150}}));
  // The panel reaches from 246 to 396 units above the bottom. On a screen 628 high its top is 232
  // units down, 14 below the reset button's end at 126 + 92 = 218. Beneath it the gas pedal ends
  // 24 + 210 = 234 above the bottom, 12 units short of the panel.
  gm.Nospnl = panel;
  Button* nitro = CreateIconButton("Nos", *panel, {kTop, {0, 32}, {96, 96}}, Icon::Nitro, kNitro);
  nitro->onClick.AddListener([&gm] { gm.Onnitro(); });
  KeyShortcut::Bind(*nitro, {Key::LeftShift, Key::RightShift, Key::N}, {GamepadButton::A});
  gm.Nos = nitro;
  // On a dark pill: blue letters alone vanish against snow and sky.
  Text* ready = PillLabel("Nostexttag", *panel, {kTop, {0, 0}, {140, 28}}, "", 20);
  ready->color = kNitroText;
  Localization::Attach(*ready, "race_nitro");
  gm.Nostexttag = &ready->gameObject();
  Slider* gauge = CreateSlider("carNos", *panel, {kTop, {0, 134}, {150, 16}}, kNitro, false);
  gauge->minValue = 0;
  gauge->maxValue = 3;
  gauge->interactable = false;
  // The gauge starts full. The value is set after the range so that 3 lies within it, and without
  // notifying listeners.
  gauge->SetValueWithoutNotify(3);
  gm.carNos = gauge;
}

// Bottom centre, between the steering and the pedals: speed over the route bar and the distance to go.
void BuildReadouts(GameObject& hud, GManger& gm) {
  Image* panel = CreatePanel("RaceReadout", hud, {kBottom, {0, -16}, {320, 108}}, kHudPanel);
  GameObject& ui = panel->gameObject();
  auto* readouts = ui.AddComponent<RaceReadouts>();
  readouts->gm = &gm;
  Text* speed = CreateCaption("speedValue", ui, {kTop, {-34, 2}, {130, 50}}, "0", 44);
  // The number grows to the left and its end stays put at -34 + 65 = 31, a little before the
  // unit's start at 84 - 40 = 44.
  speed->horizontalAlign = HorizontalAlign::Right;
  readouts->speedValue = speed;
  CreateLocalizedCaption("SpeedUnit", ui, {kTop, {84, 14}, {80, 32}}, "race_kmh", 22, menu_colours::kMutedText)
      ->horizontalAlign = HorizontalAlign::Left;
  Image* bar = CreatePanel("RouteBar", ui, {kTop, {0, 60}, {280, 8}}, {1, 1, 1, 0.35f});
  bar->raycastTarget = false;
  // The markers are children of this bar and anchored to its left end, so x = 0 is the start of
  // the bar.
  readouts->bar = bar->GetComponent<RectTransform>();
  auto marker = [&](const std::string& name, float size, glm::vec4 colour) {
    Image* dot = CreateIcon(name, bar->gameObject(), {{0, 0.5f}, {0, 0}, {size, size}}, Icon::Circle, colour);
    // With a centred pivot the middle of the dot marks the position, not its edge, so dots of 14
    // and 20 units line up at the same x.
    dot->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    dot->raycastTarget = false;
    return dot;
  };
  // The markers are all created now and hidden. This number has to stay at least as large as the
  // number of computer trucks in a race for each to have its own.
  constexpr int kMarkers = 8;  // more computer trucks than any level races
  for (int i = 0; i < kMarkers; ++i)
    readouts->truckMarkers.emplace_back(
        Hidden(&marker("truckMarker" + std::to_string(i), 14, {0.92f, 0.92f, 0.95f, 1})->gameObject())
            ->GetComponent<Image>());
  // Created after the truck markers so that it is drawn over them where they meet.
  readouts->playerMarker = marker("playerMarker", 20, kGold);
  readouts->toGo = CreateCaption("toGo", ui, {kTop, {0, 74}, {300, 30}}, "", 22);
}

void BuildCornerButtons(GameObject& hud, GManger& gm) {
  Button* pause = CreateIconButton("PauseGame", hud, {kTopRight, {-20, 20}, {92, 92}}, Icon::Pause, kHudPanel);
  pause->onClick.AddListener([&gm] { gm.PauseGame(); });
  // Not the gamepad's B: it is the handbrake.
  KeyShortcut::Bind(*pause, {Key::P, Key::Escape}, {GamepadButton::Start, GamepadButton::Back});
  // Starts 14 units below the pause button, which ends at 20 + 92 = 112.
  Button* reset = CreateTextButton("CarResetBtn", hud, {kTopRight, {-20, 126}, {92, 92}}, "race_reset", kHudPanel, 22);
  reset->onClick.AddListener([&gm] { gm.CarResetBtn(); });
  KeyShortcut::Bind(*reset, {Key::R}, {GamepadButton::Y});
}

void BuildNotices(GameObject& hud, GManger& gm) {
  Image* finalLap = CreatePanel("Finallapcheck", hud, {kTop, {0, 160}, {320, 64}}, menu_colours::kAccent);
  CreateLocalizedCaption("FinalLapText", finalLap->gameObject(), {kCentre, {0, 0}, {300, 56}}, "race_final_lap", 36);
  gm.Finallapcheck = Hidden(&finalLap->gameObject());
  // Not hidden like the other notices: an empty text shows nothing, so setting the text is enough.
  gm.alertmsg = CreateCaption("alertmsg", hud, {kTop, {0, 250}, {560, 44}}, "", 30, kGold);
  // The effects a nitro boost shows on screen: streaks at the edges and a blue glow.
  Image* speed = CreateLayer("SpeedEffect", hud, {1, 1, 1, 0.06f});
  // This layer covers the screen and lies over the buttons created earlier, so it must let touches
  // through; the same holds for the glow below.
  speed->raycastTarget = false;
  gm.SpeedEffect = Hidden(&speed->gameObject());
  Image* glow = CreateLayer("nosEffect", hud, {0.2f, 0.5f, 1.0f, 0.12f});
  glow->raycastTarget = false;
  gm.nosEffect = Hidden(&glow->gameObject());
}

void BuildCountdown(GameObject& hud, GManger& gm) {
  // The texts and colours are matched by index, and the pictures enter startcounter in the same
  // order: 0 ready, 1 set, 2 go. Each caption is a child of its picture and is hidden with it.
  const char* beats[] = {"race_ready", "race_set", "race_go"};
  const glm::vec4 colours[] = {kWarning, kGold, kGas};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "startcounter" + std::to_string(i);
    Image* picture = CreateIcon(name, hud, {kCentre, {0, -40}, {300, 300}}, Icon::Circle, colours[i]);
    CreateLocalizedCaption(name + "Text", picture->gameObject(), {kCentre, {0, 0}, {280, 120}}, beats[i],
                           i == 2 ? 96 : 72, {0.05f, 0.05f, 0.05f, 1});
    gm.startcounter.emplace_back(picture);
    picture->gameObject().SetActive(false);
  }
}

Button* PedalButton(const std::string& name, GameObject& parent, const Placement& place, Icon icon, glm::vec4 colour,
                    MobileControls& controls, MobileControls::Button which) {
  Button* button = CreateIconButton(name, parent, place, icon, colour);
  // Press and release both set the state of the same control; without the release the pedal would
  // stay down. The listeners refer to the MobileControls on the canvas that also holds the
  // buttons, so it has to stay there as long as they do.
  button->onDown.AddListener([&controls, which] { controls.SetPressed(which, true); });
  button->onUp.AddListener([&controls, which] { controls.SetPressed(which, false); });
  return button;
}

}  // namespace

void BuildRaceHud(GameObject& screen, GManger& gm, LapTimeManager& timer) {
  GameObject* hud = CreateRect("gameplyUI", screen, {});
  hud->GetComponent<RectTransform>()->Stretch();
  gm.gameplyUI = hud;
  BuildPlayerPanel(*hud, gm);
  BuildProgressPanels(*hud, gm, timer);
  BuildClocks(*hud, timer);
  BuildNitro(*hud, gm);
  BuildReadouts(*hud, gm);
  BuildCornerButtons(*hud, gm);
  BuildNotices(*hud, gm);
  BuildCombatHud(*hud, gm);
  // Built last, so the countdown pictures are drawn over the rest of the HUD.
  BuildCountdown(*hud, gm);
}

GameObject* BuildDrivingControls(GameObject& screen) {
  GameObject* canvas = CreateRect("canvas", screen, {});
  canvas->GetComponent<RectTransform>()->Stretch();
  auto* controls = canvas->AddComponent<MobileControls>();
  using B = MobileControls::Button;
  // The gas pedal spans 24 to 194 units from the right edge and the brake starts at 214, so a
  // thumb has 20 units between them.
  PedalButton("Gas", *canvas, {kBottomRight, {-24, -24}, {170, 210}}, Icon::GasPedal, kGas, *controls, B::Gas);
  PedalButton("Brake", *canvas, {kBottomRight, {-214, -24}, {160, 160}}, Icon::BrakePedal, kBrake, *controls, B::Brake);
  Button* left = PedalButton("Left", *canvas, {kBottomLeft, {24, -24}, {170, 170}}, Icon::ArrowLeft, kSteer, *controls,
                             B::Left);
  Button* right = PedalButton("Right", *canvas, {kBottomLeft, {214, -24}, {170, 170}}, Icon::ArrowRight, kSteer,
                              *controls, B::Right);

  // The wheel takes the same corner as the two arrow buttons and overlaps them, which is why the
  // layout component below receives all three objects.
  Image* rim = CreatePanel("SteeringWheel", *canvas, {kBottomLeft, {30, -24}, {260, 260}}, glm::vec4(0));
  rim->sprite = Icons::Get(Icon::SteeringWheel);
  // The wheel picture has to be scaled as a whole; slicing would keep its corners and distort the
  // circle.
  rim->type = Image::Type::Simple;
  rim->color = {1, 1, 1, 0.85f};
  auto* wheel = rim->gameObject().AddComponent<DeathRaceSteeringWheel>();
  // The wheel reports to the same MobileControls as the pedals and arrows, so steering has one
  // receiver whichever way the player steers.
  wheel->controls = controls;
  // The knob sits 83 units above the wheel's centre and reaches 83 + 26 = 109, inside the wheel's
  // half width of 130. As a child of the wheel it moves and hides with it.
  Image* knob = CreateIcon("SteeringKnob", rim->gameObject(), {kCentre, {0, -83}, {52, 52}}, Icon::Circle, kGold);
  wheel->knob = knob->GetComponent<RectTransform>();

  auto* layout = canvas->AddComponent<DeathRaceSteeringLayout>();
  layout->leftButton = &left->gameObject();
  layout->rightButton = &right->gameObject();
  layout->wheel = &rim->gameObject();
  canvas->SetActive(false);  // the level manager shows it when driving starts
  return canvas;
}

}  // namespace tf
