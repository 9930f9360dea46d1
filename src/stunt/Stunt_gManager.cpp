/*
 * Runs one stunt course from the truck's spawn to the pay-out. Start picks course and truck from
 * stored preferences, and SetLevel hands over control half a second later. From then on
 * StuntPlayer reports in through CarRest, Damage_Set, Hitcheck and FinishRace. Finish and failure
 * share levelOver_: whichever sets it first shuts out the other, and play checks it before giving
 * control back. The delays run on game time, so a pause holds them as well.
 */
#include "stunt/Stunt_gManager.h"

#include <type_traits>

#include "ads/AdsCallerManager.h"
#include "ads/RectangleBannerAd_aa.h"
#include "gameplay/CustomAnalytics.h"
#include "menu/MainMenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/LocalizeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "presentation/AudioManager.h"
#include "presentation/CannotStartNotice.h"
#include "presentation/Localization.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "tracking/LapTimeManager.h"

namespace tf {
namespace {

constexpr const char* kPlayerTruckName = "playercar";
constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kCompletedText = "level Completed";
constexpr float kNightLight = 0.2f;
// m below the spawn: deeper than any course's valleys, so only a truck off the ground's edge gets there.
constexpr float kFallDepth = 60;

// Takes game objects and components alike: for a component its whole game object is switched, and
// an empty ref is ignored.
template <class T>
void Show(const Ref<T>& ref, bool shown) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, GameObject>)
    ref->SetActive(shown);
  else
    ref->gameObject().SetActive(shown);
}

void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Gates the banner requests made after the start, on the pause, finish and next-level steps; a
// device with exactly 1024 MB does not count as big.
bool BigDevice() { return Device::memoryMB() > 1024; }

void SetCanControl(const Ref<GameObject>& truck, bool can) {
  if (!truck) return;
  if (auto* controller = truck->GetComponent<VehicleController>()) controller->canControl = can;
}

// The level number is joined straight to the name, so restarting level 4 sends "restart_stunt4".
void SendEvent(const char* name, int level) { CustomAnalytics::eventMessage(name + std::to_string(level)); }

void SetSurface(GameObject& object, const std::shared_ptr<PhysicsMaterial>& material) {
  for (Collider* collider : object.GetComponentsInChildren<Collider>(true)) collider->SetMaterial(material);
}

}  // namespace

// Null covers an index outside Levels, an empty slot and a level object without the component, so
// callers need one test. The index comes from stored preferences and cannot be assumed valid.
StuntLevelData* Stunt_gManager::CurrentLevelData() const {
  if (currentlevel < 0 || currentlevel >= static_cast<int>(Levels.size()) || !Levels[static_cast<size_t>(currentlevel)])
    return nullptr;
  return Levels[static_cast<size_t>(currentlevel)]->GetComponent<StuntLevelData>();
}

// ---------------------------------------------------------------- set-up

void Stunt_gManager::FindAds() {
  rectBanner = FindObjectOfType<RectangleBannerAd_aa>();
  adCaller = AdsCallerManager::Instance();
}

// The creation steps run here, first: the scene builder sets the fields
// after the components were created.
void Stunt_gManager::Start() {
  FindAds();
  if (rectBanner) {
    rectBanner->RequestBanner();
    rectBanner->HideBanner();
  }
  if (adCaller) {
    adCaller->RequestBanner();
    adCaller->HideBanner();
  }
  SpawnTrucks();
  if (!currentvehicle) return;  // a bad stored level; the menu is on its way
  // Two strikes are allowed: they bring the count to 1 and then 0, and the third takes it below
  // zero, which loses the level in Hitcheck.
  hit = 2;
  Show(hitpanl, currentlevel >= kStrikePanelFrom);
  // LoadLevel does not undo the zero time scale set by PauseGame, so a restart out of a pause
  // needs it put back here, or SetLevel's wait would not end.
  Time::SetTimeScale(1);
  SetLabel(hittxt, std::to_string(hit));
  if (Rcam) Rcam->SetTarget(&currentvehicle->transform());
  findRef();
  SetEnv();
  SetController();
  if (AManager) {
    AManager->Gm = this;
    AManager->Checksound();
  }
  StartCoroutine(SetLevel());
  HideBanner();
}

void Stunt_gManager::ReturnToMenu(const std::string& why) {
  // Start takes an empty currentvehicle as the sign to stop its set-up.
  currentvehicle = nullptr;
  CannotStartNotice::Show("Stunt: " + why, kMenuScene);
}

// Checks the stored values before creating the truck. A bad level or an empty truck list leads
// back to the menu, while a bad truck index is logged and replaced by 0.
void Stunt_gManager::SpawnTrucks() {
  currentlevel = PlayerPrefs::GetInt("currentlevel");
  StuntLevelData* level = CurrentLevelData();
  if (!level || !level->playerspawnPoint) {
    ReturnToMenu("stored currentlevel " + std::to_string(currentlevel) + " is not a stunt course (0 to " +
                 std::to_string(static_cast<int>(Levels.size()) - 1) + ")");
    return;
  }
  if (raceCars.empty()) {
    ReturnToMenu("the scene has no trucks");
    return;
  }
  // The index needs no further check, because CurrentLevelData has just found a level under it.
  Levels[static_cast<size_t>(currentlevel)]->SetActive(true);
  int chosen = PlayerPrefs::GetInt("selectedRaceCar");
  if (chosen < 0 || chosen >= static_cast<int>(raceCars.size())) {
    Log("Stunt: stored selectedRaceCar " + std::to_string(chosen) + " is not a race vehicle (0 to " +
        std::to_string(static_cast<int>(raceCars.size()) - 1) + "); driving vehicle 0");
    chosen = 0;
  }
  GameObject* truck = Instantiate(raceCars[static_cast<size_t>(chosen)]);
  truck->SetName(kPlayerTruckName);
  currentvehicle = truck;
  stuntplayer = truck->GetComponent<StuntPlayer>();
  if (stuntplayer) {
    stuntplayer->StuntMG = this;
    // The limit follows the course's own spawn height: a spawn at 12 m gives a fall limit of -48
    // m.
    stuntplayer->fallLimit = level->playerspawnPoint->position().y - kFallDepth;
  }
  PlaceOnSpawn();
}

// Serves both the first placing and later resets. It sets the pose alone and leaves the truck's
// velocities as they are.
void Stunt_gManager::PlaceOnSpawn() {
  StuntLevelData* level = CurrentLevelData();
  if (!currentvehicle || !level || !level->playerspawnPoint) return;
  currentvehicle->transform().SetPosition(level->playerspawnPoint->position());
  currentvehicle->transform().SetLocalEulerAngles(level->playerspawnPoint->localEulerAngles());
}

void Stunt_gManager::findRef() {
  adCaller = AdsCallerManager::Instance();
  if (adCaller) adCaller->StuntGmCaller = this;
  rectBanner = FindObjectOfType<RectangleBannerAd_aa>();
}

// Dresses the course for the location chosen in the menu. Each asset is optional, and a location
// out of range leaves the scene as it was built.
void Stunt_gManager::SetEnv() {
  const int env = MainMenuManager::env;
  if (env < 0 || env >= kLocationCount) return;
  // Sky by location; the rain location shares the forest's.
  constexpr int kSky[kLocationCount] = {0, 1, 2, 0, 4};
  // Locations 0 and 3 both read slot 0 and location 4 reads slot 4, so slot 3 is not used. A short
  // list or an empty slot keeps the current sky.
  if (static_cast<size_t>(kSky[env]) < skybox.size() && skybox[static_cast<size_t>(kSky[env])])
    RenderSettings::skybox = skybox[static_cast<size_t>(kSky[env])];
  // Location 4 takes the second colour and the others the first.
  const size_t tint = env == 4 ? 1 : 0;
  if (tint < mycolor.size()) {
    for (const auto& material : envAllFenses)
      if (material) material->SetColor(mycolor[tint]);
    for (const auto& material : envAllModles)
      if (material) material->SetColor(mycolor[tint]);
  }
  if (env == 1 && groundphysicsMat) {
    for (const Ref<GameObject>& piece : InterchangeRoad)
      if (piece) SetSurface(*piece, groundphysicsMat);
    if (Ground_Road) SetSurface(*Ground_Road, groundphysicsMat);
  }
  // The effect is given its camera before its object is activated, so it already has one when it
  // is switched on.
  if (env == 3 && Rainobj) {
    if (auto* rain = Rainobj->GetComponent<RainEffect>(); rain && Rcam)
      if (auto* camera = Rcam->cameraObject().GetComponent<Camera>()) rain->camera = camera;
    Rainobj->SetActive(true);
  }
  if (env == 4 && lights) {
    lights->intensity = kNightLight;
    lights->color = c;
  }
}

// Scheme 1 turns tilt steering on and scheme 2 the steering wheel; 0 and 3 turn both off. A value
// outside 0 to 3 leaves settings and buttons untouched.
void Stunt_gManager::SetController() {
  const int scheme = PlayerPrefs::GetInt("controller");
  if (scheme < 0 || scheme > 3) return;
  // Slots 1 to 3 stand for the schemes, so slot 0 is left alone.
  for (size_t i = 1; i < controllerBtns.size(); ++i)
    if (controllerBtns[i]) controllerBtns[i]->sprite = controller_DeSelect;
  VehicleSettings& settings = VehicleSettings::Get();
  settings.useTiltSteering = scheme == 1;
  settings.useSteeringWheel = scheme == 2;
  // Scheme 0 has no slot of its own and lights slot 3, the same one as scheme 3.
  const size_t lit = scheme == 0 ? 3 : static_cast<size_t>(scheme);
  if (lit < controllerBtns.size() && controllerBtns[lit]) controllerBtns[lit]->sprite = controllerSelect;
}

Routine Stunt_gManager::SetLevel() {
  co_await WaitForSeconds{0.5f};
  SetCanControl(currentvehicle, true);
  Show(PlayerUI, true);
  // StuntPlayer reads its name in its own Start, so the label is filled here, after the wait, and
  // not while the truck is being spawned.
  if (stuntplayer) SetLabel(playerName, stuntplayer->playerName);
  Show(canvas, true);
  const int avatar = PlayerPrefs::GetInt("playerimg");
  if (playerImg && avatar >= 0 && avatar < static_cast<int>(plyImg.size()))
    playerImg->sprite = plyImg[static_cast<size_t>(avatar)];
}

// ---------------------------------------------------------------- reset fences

void Stunt_gManager::CarRest() {
  // A reset takes one second: control goes now, RestCar moves the truck after 0.5 s, and play
  // returns control 0.5 s after that.
  SetCanControl(currentvehicle, false);
  Invoke(&Stunt_gManager::RestCar, 0.5f);
}

void Stunt_gManager::RestCar() {
  PlaceOnSpawn();
  Invoke(&Stunt_gManager::play, 0.5f);
}

void Stunt_gManager::play() {
  // A truck already over the finish line or out of strikes stays stopped.
  if (!levelOver_) SetCanControl(currentvehicle, true);
}

// ---------------------------------------------------------------- damage and strikes

void Stunt_gManager::Damage_Set(int i) {
  // The running total is what CheckRaceCashPrice takes off the pay-out; the label shows this one
  // blow.
  damage += i;
  Show(Damage, true);
  SetLabel(damagevalue, std::to_string(i));
  Invoke(&Stunt_gManager::HideDamagePnl, 2.0f);
}

void Stunt_gManager::HideDamagePnl() { Show(Damage, false); }

void Stunt_gManager::Hitcheck(int i) {
  hit -= i;
  if (hit < 0) {
    // Held at 0 so the label does not show a negative count.
    hit = 0;
    missionLose();
  }
  SetLabel(hittxt, std::to_string(hit));
}

void Stunt_gManager::missionLose() {
  // Further strikes while the failure is on its way do not fail it again.
  if (levelOver_) return;
  levelOver_ = true;
  SetCanControl(currentvehicle, false);
  Invoke(&Stunt_gManager::missionFailed, 3.0f);
}

// This path does not reach CheckCash, so a failed run neither earns cash nor pays for its damage.
void Stunt_gManager::missionFailed() {
  Show(canvas, false);
  Show(raceFinishscreen, true);
  Show(finishRewards, false);
  Show(FinishButtons, true);
  Lang_localization_MissionFailed();
  Show(nextRacebutton, false);
}

// ---------------------------------------------------------------- finish

Routine Stunt_gManager::FinishRace(std::string playername) {
  // A failure already on its way wins over a finish line crossed after it.
  if (levelOver_) co_return;
  // Set before the first wait, so strikes during the finish sequence cannot start a failure and a
  // pending reset does not give control back.
  levelOver_ = true;
  co_await WaitForSeconds{1.0f};
  playerNames.push_back(playername);
  const int last = static_cast<int>(Levels.size()) - 1;
  // Progress only moves forward here: finishing level 3 with 3 stored makes it 4, while replaying
  // level 1 leaves it at 3.
  if (currentlevel >= PlayerPrefs::GetInt("stuntlevel")) PlayerPrefs::SetInt("stuntlevel", currentlevel + 1);
  // The last course has no successor, so the stored value is brought back to its own index. With
  // 10 courses, finishing index 9 stores 10 above and then 9.
  if (currentlevel == last) {
    Show(nextRacebutton, false);
    PlayerPrefs::SetInt("stuntlevel", last);
  }
  Lang_localization_MissionComp();
  Show(canvas, false);
  Show(danceAnim, true);
  co_await WaitForSeconds{4.0f};
  Show(danceAnim, false);
  Show(raceFinishscreen, true);
  if (BigDevice()) {
    if (adCaller) adCaller->RequestBanner();
    if (rectBanner) rectBanner->RequestBanner();
  }
  Invoke(&Stunt_gManager::ActiveFinishBtn, 3.0f);
  RateUs();
  if (stuntplayer) SetLabel(playernamefinal, stuntplayer->playerName);
  if (MissionStatus) {
    // A plain line in every language, so the shaping component steps aside.
    if (auto* shaping = MissionStatus->GetComponent<LocalizeText>()) shaping->SetEnabled(false);
    MissionStatus->SetText(kCompletedText);
  }
  const StuntLevelData* level = CurrentLevelData();
  // The order matters: this call works out totalmoney, which CheckCash then adds to the stored
  // cash.
  CheckRaceCashPrice(level ? level->racePrice : 0);
  CheckCash();
}

void Stunt_gManager::CheckRaceCashPrice(int p) {
  SetLabel(Rewards, std::to_string(p));
  SetLabel(Damagevlue, std::to_string(damage));
  // A price of 500 with 180 damage leaves 320.
  totalmoney = p - damage;
  SetLabel(totallevelmoney, std::to_string(totalmoney));
}

void Stunt_gManager::CheckCash() {
  PlayerPrefs::SetInt("cash", PlayerPrefs::GetInt("cash") + totalmoney);
  SetLabel(cash, std::to_string(PlayerPrefs::GetInt("cash")));
  Show(cash, true);
}

// Runs 3 s after the finish screen appears and replaces the reward panel with the buttons.
void Stunt_gManager::ActiveFinishBtn() {
  Show(finishRewards, false);
  Show(FinishButtons, true);
}

void Stunt_gManager::RateUs() {
  // Asks after levels 0, 3, 6 and so on, until Ratenow has stored "rated".
  if (currentlevel % 3 == 0 && PlayerPrefs::GetInt("rated") == 0) Show(rateUs, true);
}

void Stunt_gManager::Ratenow() {
  // Stored on the tap, before the store page opens, so RateUs stays quiet whatever the player does
  // there.
  PlayerPrefs::SetInt("rated", 1);
  Show(rateUs, false);
  Device::OpenURL(OutsideLink::StorePage);
}

void Stunt_gManager::ShowStatus(const std::vector<std::string>& texts) {
  if (MissionStatus) Localization::Show(*MissionStatus, texts);
}

void Stunt_gManager::Lang_localization_MissionComp() { ShowStatus(missionCompleteStatus); }
void Stunt_gManager::Lang_localization_MissionFailed() { ShowStatus(missionfailedStatus); }

// ---------------------------------------------------------------- pause and leaving

void Stunt_gManager::PauseGame() {
  if (BigDevice() && adCaller) adCaller->RequestBanner();
  // Stops the game-time waits too, so a pending reset or finish step goes on from where it was
  // after ResumeGame.
  Time::SetTimeScale(0);
  Show(_PauseMenu, true);
  Show(canvas, false);
  Show(gameplyUI, false);
}

void Stunt_gManager::ResumeGame() {
  HideBanner();
  // The driving buttons stay away once the drive is over.
  Show(canvas, !levelOver_);
  Show(gameplyUI, true);
  Show(_PauseMenu, false);
  Time::SetTimeScale(1);
}

void Stunt_gManager::HideBanner() {
  if (rectBanner) rectBanner->HideBanner();
  if (adCaller) adCaller->HideBanner();
}

void Stunt_gManager::nativead() {
  if (BigDevice() && rectBanner) rectBanner->RequestBanner();
}

// Hides the rectangle banner alone; HideBanner, which differs in letter case, hides the ad
// caller's banner as well.
void Stunt_gManager::hidebanner() {
  if (rectBanner) rectBanner->HideBanner();
}

void Stunt_gManager::LoadLevel(const std::string& name) {
  HideBanner();
  ResetTime();
  // The event is a restart whatever scene `name` asks for.
  SendEvent("restart_stunt", currentlevel);
  SceneManager::LoadScene(name);
}

void Stunt_gManager::ResetTime() { LapTimeManager::ResetTime(); }

void Stunt_gManager::MainMenu(const std::string& name) {
  Show(Splashscreen, true);
  HideBanner();
  SceneManager::LoadScene(name);
}

void Stunt_gManager::nextLevel() {
  if (BigDevice()) {
    PlayerPrefs::SetInt("LvlCompleteAdCallDB", 1);
    HideBanner();
    if (adCaller) adCaller->RequestBanner();
    if (rectBanner) rectBanner->RequestBanner();
  }
  SendEvent("next_stunt", currentlevel);
  // The same scene is loaded again, and SpawnTrucks reads the raised index on its next start.
  // There is no range check here: FinishRace hides the button on the last course, and an index
  // past the end would send SpawnTrucks to the menu.
  PlayerPrefs::SetInt("currentlevel", currentlevel + 1);
  SceneManager::LoadScene(SceneManager::activeSceneName());
}

// Pays nothing itself: it leaves the amount with the ad caller and raises a stored flag.
void Stunt_gManager::RewardCoins(int i) {
  if (adCaller) adCaller->rewardcount = i;
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
}

// Stores the choice without applying it; it takes effect when SetController next runs.
void Stunt_gManager::controllerSetting(int i) { PlayerPrefs::SetInt("controller", i); }

// Puts the plain sprite on all buttons first, so at most one stays lit. An index out of range
// leaves none lit.
void Stunt_gManager::ChangeSprite(int i) {
  for (const Ref<Image>& image : pausemenuImg)
    if (image) image->sprite = btnOrignalSprite;
  if (i >= 0 && i < static_cast<int>(pausemenuImg.size()) && pausemenuImg[static_cast<size_t>(i)])
    pausemenuImg[static_cast<size_t>(i)]->sprite = btnclickSprite;
}

void Stunt_gManager::SoundBtn() {
  // A missing toggle counts as off.
  if (AManager) AManager->SoundToggled(soundbtn && soundbtn->isOn(), soundsld.get());
}

void Stunt_gManager::Music_Btn() {
  if (AManager) AManager->MusicToggled(musicbtn && musicbtn->isOn(), musicsld.get());
}

}  // namespace tf
