/*
 * Shows one menu screen at a time and keeps a stack of those the player came through. Open pushes
 * the current screen and Back pops the last one; both end in Show, which switches the screens,
 * line-ups, showcase and camera view together. The stored "Race" value decides between the combat
 * and race line-ups, so it must be set before a screen is shown.
 */
#include "menu/MenuScreens.h"

#include "menu/MainMenuManager.h"
#include "menu/MenuSettings.h"
#include "menu/TyreShop.h"
#include "menu/UnlockWithRewardAd.h"
#include "menu/VehicleShop.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

void MenuScreens::Start() { Show(MenuScreen::Modes); }

bool MenuScreens::CombatMode() const { return PlayerPrefs::GetString("Race") == "combatlevel"; }

void MenuScreens::Show(MenuScreen screen) {
  // Tested before current_ is overwritten, as the old value tells whether the tyre screen is being
  // left.
  if (current_ == MenuScreen::Tyres && screen != MenuScreen::Tyres && menu && menu->tyres)
    menu->tyres->Set_Selected_RaceTyre_tex();
  current_ = screen;
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i]) screens[i]->SetActive(static_cast<int>(i) == static_cast<int>(screen));
  const bool showroom = screen == MenuScreen::Modes || screen == MenuScreen::Settings;
  const bool combat = CombatMode();
  for (const Ref<GameObject>& group : raceGroups)
    if (group) group->SetActive(!showroom && !combat);
  for (const Ref<GameObject>& group : combatGroups)
    if (group) group->SetActive(!showroom && combat);
  if (showcase) showcase->SetActive(showroom);
  // The price tag and the name are shared by both line-ups.
  if (screen == MenuScreen::Vehicles && menu && menu->vehicles) {
    if (combat)
      menu->vehicles->CombatCarDetails();
    else
      menu->vehicles->RaceCarDetails();
  }
  if (menu && menu->settings) {
    // The weapon screen uses 0, the first weapon view point.
    const int view = screen == MenuScreen::Tyres     ? MenuSettings::kTyreView
                     : screen == MenuScreen::Weapons ? 0
                                                     : MenuSettings::kMainView;
    menu->settings->Animindex(view);
  }
  // An offer belongs to the button it was made on, which this screen change hides.
  if (rewardUnlock) rewardUnlock->DisableButton();
}

void MenuScreens::Open(MenuScreen screen) {
  // Without this test the same screen would enter the way twice, and one Back would seem to do
  // nothing.
  if (screen == current_) return;
  way_.push_back(current_);
  Show(screen);
}

bool MenuScreens::Back() {
  if (way_.empty()) return false;
  const MenuScreen previous = way_.back();
  way_.pop_back();
  Show(previous);
  return true;
}

void MenuScreens::LevelChosen() { Open(MenuScreen::Vehicles); }

void MenuScreens::VehicleChosen() { Open(CombatMode() ? MenuScreen::Weapons : MenuScreen::Tyres); }

void MenuScreens::WeaponsDone() { Open(MenuScreen::Tyres); }

void MenuScreens::TyresDone() { Open(MenuScreen::Locations); }

}  // namespace tf
