// Which screen of the garage menu is open. The menu is a chain of screens,
// mode -> level -> vehicle -> weapons (combat) -> tyres -> location -> play;
// each screen is one object under the menu canvas and only one is shown at
// a time. The garage screens after the level choice are not built yet, so
// choosing a level plays it at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class MainMenuManager;
class UnlockWithRewardAd;

enum class MenuScreen { Modes, RaceLevels, CombatLevels, StuntLevels, Count };

class MenuScreens final : public Component {
 public:
  void Start() override { Show(MenuScreen::Modes); }

  void Show(MenuScreen screen);
  // From a level list back to the modes.
  void Back();
  // The step after a level button stored its level.
  void LevelChosen();

  Ref<GameObject> modesScreen;
  Ref<GameObject> raceLevelsScreen;
  Ref<GameObject> combatLevelsScreen;
  Ref<GameObject> stuntLevelsScreen;
  Ref<MainMenuManager> menu;
  Ref<UnlockWithRewardAd> rewardUnlock;
};

}  // namespace tf
