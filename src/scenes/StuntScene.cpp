/*
 * Builds the stunt scene's object tree and fills the level manager with what it refers to.
 * BuildStuntScene creates the root, the course loader and the manager, then runs one helper after
 * another; each stores its results in manager fields. The level objects are left without a track,
 * which the loader adds to the played one when it starts. Audio is built before the screen,
 * because the sound switches need the audio manager.
 */
#include <memory>
#include <string>

#include "content/ContentLibrary.h"
#include "content/LocationLooks.h"
#include "content/TrackLayers.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/ChaseCamera.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraFarScript.h"
#include "presentation/TextCatalog.h"
#include "scenes/DeathRaceHud.h"
#include "scenes/SceneParts.h"
#include "scenes/Scenes.h"
#include "scenes/SharedContent.h"
#include "scenes/StuntCourseLoader.h"
#include "scenes/StuntHud.h"
#include "scenes/StuntScreens.h"
#include "scenes/TruckTemplates.h"
#include "stunt/StuntLevelData.h"
#include "stunt/Stunt_gManager.h"

namespace tf {
namespace {

// One object per course, in list order, so entry n of Levels belongs to course n. The loader uses
// a single number for both lists and depends on this match.
void BuildLevels(GameObject& root, const ContentLibrary& content, Stunt_gManager& gm) {
  const auto& courses = content.stuntLevels();
  for (size_t n = 0; n < courses.size(); ++n) {
    GameObject* object = GameObject::Create("Level" + std::to_string(n), &root.transform());
    // Every level starts inactive, including the one about to be played.
    object->SetActive(false);
    object->AddComponent<StuntLevelData>()->racePrice = courses[n].racePrice;
    gm.Levels.emplace_back(object);
  }
}

// The sky of every location by index (3, the rain, is not used: it shares the forest's).
void BuildLocationLooks(const ContentLibrary& content, Stunt_gManager& gm) {
  const auto& locations = content.locations().locations;
  // Stops at the shorter of the two counts. The null at index 3 holds a place, so sky and location
  // indices stay equal: the sky of location 4 is at skybox[4], not skybox[3].
  for (size_t i = 0; i < locations.size() && i < Stunt_gManager::kLocationCount; ++i)
    gm.skybox.push_back(i == 3 ? nullptr : LocationLooks::Sky(locations[i]));
  gm.mycolor = {glm::vec4(1), {0.55f, 0.6f, 0.8f, 1}};
  gm.groundphysicsMat = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.45f, 0.45f, 0, "snow"});
}

void BuildEnvironment(GameObject& root, StuntCourseLoader& loader, Stunt_gManager& gm) {
  // These settings are static and outlive a scene, so they are reset before this scene sets its
  // own sun.
  RenderSettings::Reset();
  auto* light = GameObject::Create("directionalLight", &root.transform())->AddComponent<Light>();
  RenderSettings::sun = light;
  // The same light is shared by the render settings, the loader, which lights the course with it,
  // and the manager.
  loader.sun = light;
  gm.lights = light;
  GameObject* rain = GameObject::Create("Rainobj", &root.transform());
  rain->AddComponent<RainEffect>();
  rain->SetActive(false);
  gm.Rainobj = rain;
}

void BuildCamera(GameObject& root, Stunt_gManager& gm) {
  Camera* follow = BuildCameraRig(root, "Rcam", 0, gm.Rcam);
  // The listener goes on the camera child rather than on the rig, so sound is heard from the
  // viewpoint.
  follow->gameObject().AddComponent<AudioListener>();
  follow->gameObject().AddComponent<CameraFarScript>();
}

// The three sources are children of the audio manager's object. Only BG_mainmenu is on the music
// bus, so it alone loops.
AudioManager& BuildAudio(GameObject& root, Stunt_gManager& gm) {
  GameObject* object = GameObject::Create("AManager", &root.transform());
  auto* audio = object->AddComponent<AudioManager>();
  audio->audioplay = BuildAudioSource(*object, "audioplay", AudioBus::Interface);
  audio->audioeff = BuildAudioSource(*object, "audioeff", AudioBus::Interface);
  audio->BG_mainmenu = BuildAudioSource(*object, "BG_mainmenu", AudioBus::Music);
  audio->Music_gameply = {SoundBank::Get("race_music")};
  // Clips are found by position: 0 is the coin, 1 the click.
  audio->Aclip = {SoundBank::Get("coin"), SoundBank::Get("click")};
  gm.AManager = audio;
  return *audio;
}

// These two texts are looked up while the scene is built and stored in the manager.
void BuildTexts(Stunt_gManager& gm) {
  const TextCatalog& texts = TextCatalog::Shared();
  gm.missionCompleteStatus = texts.Get("stunt_mission_complete");
  gm.missionfailedStatus = texts.Get("stunt_mission_failed");
}

// The controls, the driving panels and the overlays share one canvas. The root is passed along as
// well, because the loading picture is attached there and not to this canvas.
void BuildScreen(GameObject& root, Stunt_gManager& gm, AudioManager& audio) {
  GameObject* screen = GameObject::Create("StuntCanvas", &root.transform());
  screen->AddComponent<Canvas>();
  gm.canvas = BuildDrivingControls(*screen);
  BuildStuntHud(*screen, gm);
  BuildStuntScreens(*screen, root, gm, audio);
}

}  // namespace

// The stunt scene: a level object per stunt course, the course loader, the
// level manager with its audio, the chase camera, the location's light, sky
// and rain, the stunt trucks and the stunt screen.
void BuildStuntScene() {
  GameObject* root = GameObject::Create(std::string(kStuntScene));
  const ContentLibrary& content = GameContent();
  track_layers::ConfigureTrackLayers();
  // Before the level manager, so the course exists when the manager's set-up runs.
  auto* loader = GameObject::Create("CourseLoader", &root->transform())->AddComponent<StuntCourseLoader>();
  auto* gm = GameObject::Create("Stunt_gManager", &root->transform())->AddComponent<Stunt_gManager>();
  // The loader's Start returns without building anything unless both of these are set. Keeping the
  // address is fine, because the content is a static that lasts for the whole run.
  loader->content = &content;
  loader->gm = gm;
  BuildLevels(*root, content, *gm);
  BuildLocationLooks(content, *gm);
  BuildEnvironment(*root, *loader, *gm);
  BuildCamera(*root, *gm);
  AudioManager& audio = BuildAudio(*root, *gm);
  gm->raceCars = MakeTruckTemplates(content.vehicles()).stuntCars;
  BuildTexts(*gm);
  BuildScreen(*root, *gm, audio);
}

}  // namespace tf
