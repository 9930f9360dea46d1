/*
 * Assembles the race scene as one object tree and connects its parts through the GManger, whose
 * fields the helpers fill one after another. The order matters: the rain must exist before the
 * cameras are tied to it, the audio before the screens that control it, and the screen before the
 * loader can be given its readouts. The level loader is made first but gets its pointers along the
 * way, and uses them when its Start runs.
 */
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/TrackLayers.h"
#include "gameplay/GManger.h"
#include "gameplay/RaceReadouts.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureGenerator.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraFarScript.h"
#include "scenes/DeathRaceHud.h"
#include "scenes/DeathRaceLevelLoader.h"
#include "scenes/DeathRaceLevels.h"
#include "scenes/DeathRaceScreens.h"
#include "scenes/DeathRaceWeaponKeys.h"
#include "scenes/SceneParts.h"
#include "scenes/Scenes.h"
#include "scenes/SharedContent.h"
#include "scenes/TruckTemplates.h"
#include "tracking/LapTimeManager.h"
#include "weapons/WeaponLayers.h"

namespace tf {
namespace {

// The sun and the rain; the level loader sets them for the played location.
void BuildEnvironment(GameObject& root, DeathRaceLevelLoader& loader, GManger& gm) {
  // The render settings are shared by all scenes, so they are reset before this scene's sun is
  // entered; the other order could lose it.
  RenderSettings::Reset();
  GameObject* sun = GameObject::Create("directionalLight", &root.transform());
  auto* light = sun->AddComponent<Light>();
  RenderSettings::sun = light;
  // The loader keeps the same light, because DressFor passes it on to be set for the location.
  loader.sun = light;
  GameObject* rain = GameObject::Create("Rainobj", &root.transform());
  rain->AddComponent<RainEffect>();
  // Stays off unless DressFor finds a location with rain.
  rain->SetActive(false);
  gm.Rainobj = rain;
  loader.rain = rain;
}

// Each weapon's stored ammunition key and what a new player carries.
std::vector<std::pair<std::string, int>> FirstRunAmmunition(const WeaponCatalog& weapons) {
  // The stored keys follow no pattern that could be derived from the ids ("launcher" is stored as
  // "missiles"), hence the table. A weapon whose id is not listed gets no entry.
  static const std::pair<const char*, const char*> kAmmunitionKeys[] = {{"manualgun", "manualgunBullets"},
                                                                        {"barrelgun", "barrelGunBullets"},
                                                                        {"autogun", "autogunBullets"},
                                                                        {"launcher", "missiles"},
                                                                        {"Guidedlauncher", "Guidedmissiles"}};
  // The result follows the catalogue's order: a "launcher" with a firstRunAmmo of 5 becomes
  // {"missiles", 5}.
  std::vector<std::pair<std::string, int>> out;
  for (const WeaponEntry& weapon : weapons.weapons)
    for (const auto& [id, key] : kAmmunitionKeys)
      if (weapon.id == id) out.emplace_back(key, weapon.firstRunAmmo);
  return out;
}

// Must run after BuildEnvironment, which sets gm.Rainobj; without it the rain would get no camera.
// Only the follow camera's component is switched off, not its object, which also carries the audio
// listener.
void BuildCameras(GameObject& root, GManger& gm) {
  Camera* follow = BuildCameraRig(root, "Rcam", 0, gm.Rcam);
  follow->gameObject().AddComponent<AudioListener>();
  follow->gameObject().AddComponent<CameraFarScript>();
  // The follow camera takes over when the introduction ends.
  follow->SetEnabled(false);
  BuildCameraRig(root, "animcam", 1, gm.animcam);
  // Rain falls round the player's view.
  if (gm.Rainobj)
    if (auto* shower = gm.Rainobj->GetComponent<RainEffect>()) shower->camera = follow;
}

AudioManager& BuildAudio(GameObject& root, GManger& gm) {
  GameObject* object = GameObject::Create("AManager", &root.transform());
  auto* audio = object->AddComponent<AudioManager>();
  // Sources are split by bus: clicks and notices on Interface, the background track on Music, and
  // the missile sound on Effects.
  audio->audioplay = BuildAudioSource(*object, "audioplay", AudioBus::Interface);
  audio->audioeff = BuildAudioSource(*object, "audioeff", AudioBus::Interface);
  audio->BG_mainmenu = BuildAudioSource(*object, "BG_mainmenu", AudioBus::Music);
  // 0 the race music, 2 the countdown beat, 3 the start.
  audio->Music_gameply = {SoundBank::Get("race_music"), SoundBank::Get("race_music"), SoundBank::Get("beep"),
                          SoundBank::Get("go")};
  audio->Aclip = {SoundBank::Get("coin"), SoundBank::Get("click")};
  gm.AManager = audio;
  gm.playermissileSound = BuildAudioSource(*object, "playermissileSound", AudioBus::Effects);
  return *audio;
}

// The template lists are moved out of the local result, which is dropped at the end of the
// function, so the lists are not copied.
void BuildTemplates(const ContentLibrary& content, GManger& gm) {
  TruckTemplates trucks = MakeTruckTemplates(content.vehicles());
  gm.raceCars = std::move(trucks.raceCars);
  gm.enemyRaceCars = std::move(trucks.enemyRaceCars);
  gm.combatCars = std::move(trucks.combatCars);
  gm.EnemiesList = std::move(trucks.EnemiesList);
}

// The driving controls come first because gm.mobileButton is looked up on the object they return.
// The loading picture hangs under the root and not under this screen, since it has a canvas of its
// own.
GameObject& BuildScreen(GameObject& root, GManger& gm, LapTimeManager& timer, AudioManager& audio) {
  GameObject* screen = GameObject::Create("RaceCanvas", &root.transform());
  screen->AddComponent<Canvas>();
  gm.canvas = BuildDrivingControls(*screen);
  gm.mobileButton = gm.canvas->GetComponent<MobileControls>();
  BuildRaceHud(*screen, gm, timer);
  BuildRaceScreens(*screen, gm, audio, std::string(kDeathRaceScene));
  gm.splashScreen = BuildLoadingPicture(root);
  return *screen;
}

}  // namespace

// The race-and-combat scene: every level record, the level manager with its
// race timer and audio, the cameras, the location's light and sky, the truck
// templates and the race screen.
void BuildDeathRaceScene() {
  // Every other object of the scene is created below this root.
  GameObject* root = GameObject::Create(std::string(kDeathRaceScene));
  const ContentLibrary& content = GameContent();
  track_layers::ConfigureTrackLayers();
  weapon_layers::ConfigureWeaponLayers();
  // Before the level manager, so the track exists when the manager's set-up runs.
  auto* loader = GameObject::Create("LevelLoader", &root->transform())->AddComponent<DeathRaceLevelLoader>();
  GameObject* managers = GameObject::Create("GManger", &root->transform());
  auto* gm = managers->AddComponent<GManger>();
  // The timer shares the GManger's object and is passed to the HUD builder, which connects its
  // widgets.
  auto* timer = managers->AddComponent<LapTimeManager>();
  gm->tireMud = TextureGenerator::Mud(64);
  gm->EnemyBodyTex = TextureGenerator::Noise(64, {0.05f, 0.04f, 0.04f, 1}, {0.3f, 0.16f, 0.08f, 1}, 8, 7);
  gm->firstRunAmmunition = FirstRunAmmunition(content.weapons());
  managers->AddComponent<DeathRaceWeaponKeys>()->gm = gm;
  // Needed before the loader's Start, which looks up the played level in this list and gives up if
  // the entry is absent.
  gm->Levels = BuildLevels(*root, content);
  // The loader keeps a bare pointer, so the content has to outlive the scene.
  loader->content = &content;
  loader->gm = gm;
  BuildEnvironment(*root, *loader, *gm);
  BuildCameras(*root, *gm);
  AudioManager& audio = BuildAudio(*root, *gm);
  BuildTemplates(content, *gm);
  // Comes last because the readouts are part of the screen tree that has just been built. A null
  // result is tolerated: GiveRoute then does nothing.
  loader->readouts = BuildScreen(*root, *gm, *timer, audio).GetComponentInChildren<RaceReadouts>(true);
}

}  // namespace tf
