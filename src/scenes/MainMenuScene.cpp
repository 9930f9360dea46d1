/*
 * Builds the garage scene in dependency order: the backdrop, then the manager components and their
 * links to each other, then the shop data and showroom, and last the canvas with its screens. The
 * components sit on one object and reach one another through pointers set here by hand. The order
 * matters: the settings screen needs the audio manager, the showroom needs the shops, and the view
 * points need the backdrop's camera and turntable.
 */
#include <string>

#include "content/ContentCheck.h"
#include "content/ContentErrors.h"
#include "content/ContentFile.h"
#include "content/TyreCatalog.h"
#include "menu/GarageBackdrop.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuCanvas.h"
#include "menu/MenuScreens.h"
#include "menu/MenuSettings.h"
#include "menu/TyreShop.h"
#include "menu/UnlockWithRewardAd.h"
#include "menu/VehicleShop.h"
#include "menu/WeaponShop.h"
#include "menu/WeaponSpecification.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "presentation/AudioManager.h"
#include "scenes/GarageScreens.h"
#include "scenes/GarageSettingsScreen.h"
#include "scenes/GarageShowroom.h"
#include "scenes/Scenes.h"
#include "scenes/SharedContent.h"

namespace tf {
namespace {

AudioSource* MenuSource(GameObject& parent, const char* name, AudioBus bus) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  auto* source = object->AddComponent<AudioSource>();
  source->SetBus(bus);
  // Looping follows from the bus: music repeats, interface sounds play once.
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

void LoadWeapons(WeaponShop& weapons, int ammoPackPrice) {
  // Load errors are logged and don't stop the scene; the shop gets whatever weapons the loader
  // returned. The ammo pack price comes from the caller, not from this JSON file.
  WeaponSpecsResult loaded = LoadWeaponSpecifications(DefaultDataDir() / "weapons.json");
  for (const std::string& error : loaded.errors) Log(error);
  weapons.weaponspecification = std::move(loaded.weapons);
  weapons.Ammo_Price = ammoPackPrice;
}

// The camera's view points: the ramp, the tyres up close, and above the
// roof for the weapons (the glide moves the camera, never turns it).
void BuildViewPoints(GameObject& root, const GarageBackdrop& garage, MenuSettings& settings) {
  const auto point = [&root](const char* name, glm::vec3 at) {
    GameObject* object = GameObject::Create(name, &root.transform());
    object->transform().SetPosition(at);
    return object;
  };
  settings.Camera_ = garage.camera;
  // Takes the camera's position as it is now, so this has to run before anything moves the camera.
  settings.CamMainPos = point("CamMainPos", garage.camera->transform().position());
  settings.TyrePos = point("TyrePos", {-1.4f, 2.2f, -7.6f});
  // One point per weapon index, all five at the same spot. The temporary name string lives until
  // the whole statement ends, so c_str() stays valid inside the call.
  for (int i = 0; i < 5; ++i)
    settings.Campos_weapon.push_back(point(("Campos_weapon" + std::to_string(i)).c_str(), {0, 4.2f, -9.0f}));
  settings.rampRot = garage.turntable;
}

}  // namespace

// The garage: the 3D backdrop with the line-ups on the turning ramp, and the
// menu canvas whose buttons drive the menu manager, the shops and the settings.
void BuildMainMenuScene() {
  GameObject* root = GameObject::Create(std::string(kMainMenuScene));
  const GarageBackdrop garage = BuildGarageBackdrop(*root);
  const ContentLibrary& content = GameContent();

  GameObject* managers = GameObject::Create("MainMenuManager", &root->transform());
  auto* menu = managers->AddComponent<MainMenuManager>();
  menu->AManager = BuildMenuAudio(*root);
  auto* vehicles = managers->AddComponent<VehicleShop>();
  auto* weapons = managers->AddComponent<WeaponShop>();
  auto* tyres = managers->AddComponent<TyreShop>();
  auto* settings = managers->AddComponent<MenuSettings>();
  auto* rewardUnlock = managers->AddComponent<UnlockWithRewardAd>();
  auto* screens = managers->AddComponent<MenuScreens>();
  menu->vehicles = vehicles;
  menu->weapons = weapons;
  menu->tyres = tyres;
  menu->settings = settings;
  // One statement gives all four components the same menu, and the next lines add the links among
  // the shops. A component added to this group needs its pointers set before the builders below
  // use it.
  vehicles->menu = weapons->menu = tyres->menu = settings->menu = menu;
  vehicles->tyres = tyres;
  vehicles->weapons = weapons;
  weapons->vehicles = tyres->vehicles = vehicles;
  screens->menu = menu;
  screens->rewardUnlock = rewardUnlock;
  LoadWeapons(*weapons, content.weapons().ammoPackPrice);
  BuildShowroom(*garage.turntable, content.vehicles(), content.tyres(), *vehicles, *tyres, *screens);
  BuildViewPoints(*root, garage, *settings);

  GameObject* canvas = BuildMenuCanvas(*root, *menu, *rewardUnlock, *screens);
  const GarageShops shops{*menu, *vehicles, *weapons, *tyres, *screens};
  BuildVehicleScreen(*canvas, shops);
  BuildWeaponScreen(*canvas, shops);
  // Collected in catalogue order, the order in which BuildShowroom added the textures and prices,
  // so name i belongs to texture i.
  std::vector<std::string> tyreNames;
  for (const TyreDesign& design : content.tyres().tyres) tyreNames.push_back(design.name);
  BuildTyreScreen(*canvas, shops, tyreNames);
  BuildLocationScreen(*canvas, shops, content.locations());
  BuildSettingsScreen(*canvas, *settings, *menu->AManager, *screens);
  BuildProfile(*canvas, *settings);
  BuildMenuOverlays(*canvas, *menu, *rewardUnlock, *vehicles);
  // Labels fill in their language when they become active: showing the
  // canvas again redraws every open panel in the new language.
  settings->onLanguageChanged = [canvas, weapons] {
    canvas->SetActive(false);
    canvas->SetActive(true);
    weapons->reFresh_Localization_weapon();
  };
}

}  // namespace tf
