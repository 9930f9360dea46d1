// The menu's screens for a phone held in landscape: the cash bar, the mode
// screen with its three mode cards, and one level screen per mode with its
// level buttons and lock overlays, all wired to the menu manager, the
// rewarded unlock and the screen chain. Every widget a field holds is named
// after that field (lists append the index: "raceModeFinishPoint3").
#pragma once

namespace tf {

class GameObject;
class MainMenuManager;
class MenuScreens;
class UnlockWithRewardAd;
class VehicleShop;

// Lengths of the level lists: the level catalogue's 18 sprint, 10 lap,
// 7 checkpoint and 16 combat levels; the stunt list is one shorter than the
// stunt scene's 21 levels.
inline constexpr int kSprintLevelButtons = 18;
inline constexpr int kLapLevelButtons = 10;
inline constexpr int kCheckpointLevelButtons = 7;
inline constexpr int kCombatLevelButtons = 16;
inline constexpr int kStuntLevelButtons = 20;

// The top bar: back (and on the mode screen quit and settings) at the left,
// the title, the profile badge from kProfileBadgeLeft, the cash at the right.
inline constexpr float kProfileBadgeLeft = 790;
inline constexpr float kProfileBadgeWidth = 206;
// A screen's title at the top, from `left`, and its back button (one screen back) at the top left.
void AddTitle(GameObject& screen, const char* textId, float left = 240);
void AddBackButton(GameObject& screen, MenuScreens& screens);

// The canvas with the mode and level screens; returns the canvas, on which
// the garage screens follow and then, drawn over every screen, the overlays.
GameObject* BuildMenuCanvas(GameObject& root, MainMenuManager& menu, UnlockWithRewardAd& rewardUnlock,
                            MenuScreens& screens);
// The cash bar, the watch-an-ad buttons, the cash notice and the loading picture.
void BuildMenuOverlays(GameObject& canvas, MainMenuManager& menu, UnlockWithRewardAd& rewardUnlock,
                       VehicleShop& vehicles);

}  // namespace tf
