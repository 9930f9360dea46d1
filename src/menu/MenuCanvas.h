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

// Lengths of the level lists: the level catalogue's 18 sprint, 10 lap,
// 7 checkpoint and 16 combat levels; the stunt list is one shorter than the
// stunt scene's 21 levels.
inline constexpr int kSprintLevelButtons = 18;
inline constexpr int kLapLevelButtons = 10;
inline constexpr int kCheckpointLevelButtons = 7;
inline constexpr int kCombatLevelButtons = 16;
inline constexpr int kStuntLevelButtons = 20;

void BuildMenuCanvas(GameObject& root, MainMenuManager& menu, UnlockWithRewardAd& rewardUnlock, MenuScreens& screens);

}  // namespace tf
