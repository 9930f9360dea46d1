#include <string>

#include "content/ContentCheck.h"
#include "menu/GarageBackdrop.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuCanvas.h"
#include "menu/MenuScreens.h"
#include "menu/UnlockWithRewardAd.h"
#include "menu/WeaponSpecification.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "presentation/AudioManager.h"
#include "scenes/Scenes.h"

namespace tf {
namespace {

AudioSource* MenuSource(GameObject& parent, const char* name, AudioBus bus) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  auto* source = object->AddComponent<AudioSource>();
  source->SetBus(bus);
  source->SetLoop(bus == AudioBus::Music);
  return source;
}

// Clips: 0 button click, 1 small click, 2 tyre change, 3 and 4 weapon preview.
AudioManager* BuildMenuAudio(GameObject& root) {
  GameObject* object = GameObject::Create("AManager", &root.transform());
  auto* audio = object->AddComponent<AudioManager>();
  audio->audioplay = MenuSource(*object, "audioplay", AudioBus::Interface);
  audio->audioeff = MenuSource(*object, "audioeff", AudioBus::Interface);
  audio->BG_mainmenu = MenuSource(*object, "BG_mainmenu", AudioBus::Music);
  audio->Music_gameply = {SoundBank::Get("menu_music")};
  audio->Aclip = {SoundBank::Get("click"), SoundBank::Get("beep"), SoundBank::Get("coin"), SoundBank::Get("gun"),
                  SoundBank::Get("missile_launch")};
  return audio;
}

}  // namespace

// The garage: the 3D backdrop with the turning showcase truck, and the menu
// canvas whose buttons drive the menu manager.
void BuildMainMenuScene() {
  GameObject* root = GameObject::Create(std::string(kMainMenuScene));
  BuildGarageBackdrop(*root);

  GameObject* managers = GameObject::Create("MainMenuManager", &root->transform());
  auto* menu = managers->AddComponent<MainMenuManager>();
  menu->AManager = BuildMenuAudio(*root);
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
