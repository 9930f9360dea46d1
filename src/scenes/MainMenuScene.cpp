#include <string>

#include "menu/GarageBackdrop.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuCanvas.h"
#include "menu/MenuScreens.h"
#include "menu/UnlockWithRewardAd.h"
#include "menu/WeaponSpecification.h"
#include "platform/core/GameObject.h"
#include "content/ContentCheck.h"
#include "platform/core/Log.h"
#include "scenes/Scenes.h"

namespace tf {

// The garage: the 3D backdrop with the turning showcase truck, and the menu
// canvas whose buttons drive the menu manager.
void BuildMainMenuScene() {
  GameObject* root = GameObject::Create(std::string(kMainMenuScene));
  BuildGarageBackdrop(*root);

  GameObject* managers = GameObject::Create("MainMenuManager", &root->transform());
  auto* menu = managers->AddComponent<MainMenuManager>();
  WeaponSpecsResult weapons = LoadWeaponSpecifications(DefaultDataDir() / "weapons.json");
  for (const std::string& error : weapons.errors) Log(error);
  menu->weaponspecification = std::move(weapons.weapons);
  auto* rewardUnlock = managers->AddComponent<UnlockWithRewardAd>();
  auto* screens = managers->AddComponent<MenuScreens>();
  screens->menu = menu;
  screens->rewardUnlock = rewardUnlock;

  BuildMenuCanvas(*root, *menu, *rewardUnlock, *screens);
}

}  // namespace tf
