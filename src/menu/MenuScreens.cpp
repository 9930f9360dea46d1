#include "menu/MenuScreens.h"

#include "menu/MainMenuManager.h"
#include "menu/UnlockWithRewardAd.h"
#include "platform/core/GameObject.h"

namespace tf {

void MenuScreens::Show(MenuScreen screen) {
  const Ref<GameObject>* screens[] = {&modesScreen, &raceLevelsScreen, &combatLevelsScreen, &stuntLevelsScreen};
  for (int i = 0; i < static_cast<int>(MenuScreen::Count); ++i)
    if (*screens[i]) (*screens[i])->SetActive(i == static_cast<int>(screen));
  // An offer belongs to the button it was made on, which this screen change hides.
  if (rewardUnlock) rewardUnlock->DisableButton();
}

void MenuScreens::Back() { Show(MenuScreen::Modes); }

void MenuScreens::LevelChosen() {
  if (menu) menu->LoadScene();
}

}  // namespace tf
