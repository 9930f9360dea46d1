// Which screen of the garage menu is open, and the way back. The menu is a
// chain of screens, mode -> level -> vehicle -> weapons (combat only) ->
// tyres -> location, which plays; settings open from the mode screen. Each
// screen is one object under the menu canvas and only one is shown at a
// time. Back() returns one screen along the way the player came (the
// Escape and Android back keys call it); at the mode screen there is no way
// back and it returns false. Leaving the tyre screen puts the chosen tyre
// back on the vehicle, so a preview never rides into the level.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class MainMenuManager;
class UnlockWithRewardAd;

enum class MenuScreen {
  Modes,
  RaceLevels,
  CombatLevels,
  StuntLevels,
  Vehicles,
  Weapons,
  Tyres,
  Locations,
  Settings,
  Count
};

class MenuScreens final : public Component {
 public:
  void Start() override;

  // Opens `screen` as the next step (Back returns from it).
  void Open(MenuScreen screen);
  // One screen back; false at the mode screen, where nothing changes.
  bool Back();
  MenuScreen current() const { return current_; }

  // The steps of the chain, after each screen's choice was stored.
  void LevelChosen();
  void VehicleChosen();
  void WeaponsDone();
  void TyresDone();

  // One object per MenuScreen, in its order.
  std::vector<Ref<GameObject>> screens;
  // What belongs to one line-up (its trucks on the ramp, its buttons, its
  // tyre panel): combat mode shows the combat groups, every other mode the race ones.
  std::vector<Ref<GameObject>> raceGroups, combatGroups;
  // The trucks the mode and settings screens show instead of a line-up.
  Ref<GameObject> showcase;
  Ref<MainMenuManager> menu;
  Ref<UnlockWithRewardAd> rewardUnlock;

 private:
  void Show(MenuScreen screen);
  bool CombatMode() const;

  MenuScreen current_ = MenuScreen::Modes;
  std::vector<MenuScreen> way_;  // the screens the player came through
};

}  // namespace tf
