/*
 * Turns the stored preferences into the state of the menu, and the player's choices back into
 * stored preferences. Start does the set-up under one transaction: MainSetUp fills in missing
 * defaults, lets the shops prepare themselves and reads the level counters into members, which the
 * combat and stunt checks then compare. Unlocking levels and modes only enables buttons and hides
 * overlays, so it can be repeated at any time. A mode button must have stored "Race" before
 * LoadScene runs, because that value picks the scene; buying or choosing a location ends in the
 * same LoadScene.
 */
#include "menu/MainMenuManager.h"

#include <algorithm>
#include <string>

#include "ads/AdsCallerManager.h"
#include "ads/RectangleBannerAd_aa.h"
#include "gameplay/CustomAnalytics.h"
#include "menu/GaragePurchase.h"
#include "menu/MenuSettings.h"
#include "menu/TyreShop.h"
#include "menu/VehicleShop.h"
#include "menu/WeaponShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleSettings.h"
#include "presentation/AudioManager.h"

namespace tf {

int MainMenuManager::env = 0;
int MainMenuManager::weaponCounter = 0;

namespace {

constexpr int kFirstRunCash = 1000;
constexpr int kRaceLevelScene = 2;
constexpr int kStuntScene = 3;
constexpr int kCombatModeRaceSum = 4;     // above this, race wins open the combat mode
constexpr int kStuntModeCombatCount = 4;  // above this, combat wins open the stunt mode
constexpr float kTabDimmedAlpha = 0.3f;

constexpr const char* kCounterKeys[] = {"RaceStartFinsih", "RaceLapsmode", "RaceCheckPointsmode", "Combatlevels",
                                        "stuntlevel"};

// A level counter as stored, kept to a range that the unlock rules can add
// up: no list is longer than kLongestCounter.
int StoredCounter(const char* key) {
  // A missing counter reads as 1, which opens the first level. A stored -5 becomes 0 and 5000
  // becomes 1000, so the sum of the three race counters cannot pass 3000.
  constexpr int kLongestCounter = 1000;
  return std::clamp(PlayerPrefs::GetInt(key, 1), 0, kLongestCounter);
}

void Show(const Ref<GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void Unlock(const Ref<Button>& button, const Ref<GameObject>& overlay) {
  if (button) button->interactable = true;
  Show(overlay, false);
}

void Unlock(const Ref<Button>& button, const Ref<Button>& overlay) {
  if (button) button->interactable = true;
  if (overlay) overlay->gameObject().SetActive(false);
}

// Buttons first..count-1 of a list become playable; the rest stay as they are.
void UnlockRange(const std::vector<Ref<Button>>& buttons, const std::vector<Ref<GameObject>>& locks, size_t first,
                 int count) {
  // The shortest of the two lists and the count sets the end. The count is raised to 0 before the
  // cast, since a negative number would turn into a huge size_t. With 10 buttons, 10 locks and a
  // count of 3, indices 0 to 2 open.
  const size_t end = std::min({buttons.size(), locks.size(), static_cast<size_t>(std::max(count, 0))});
  for (size_t i = first; i < end; ++i) Unlock(buttons[i], locks[i]);
}

}  // namespace

void MainMenuManager::Start() {
  // The first-run grant and the defaults belong together: a kill at any
  // moment leaves all of them stored or none.
  PrefsTransaction group;
  BusyIndicator::Stop();
  VehicleSettings::Get().controllerType = VehicleSettings::ControllerType::Mobile;
  QualityCheckSettings();
  MainSetUp();
  // The level based on memory is already set here, so whatever ApplyStoredQuality sets comes after
  // it and wins.
  if (settings) {
    settings->ApplyStoredQuality();
    settings->CheckSound();
    settings->SetController();
    settings->ShowProfile();
    settings->ShowLanguage();
  }
  // A vehicle reward left over from an earlier visit is dropped.
  PlayerPrefs::SetInt("GiveUnlockCarReward", 0);
}

void MainMenuManager::MainSetUp() {
  Time::SetTimeScale(1.0f);
  // The grant comes before ShowCash, so a new player sees the starting cash at once.
  if (!PlayerPrefs::HasKey("firsttimegamePlay")) GrantFirstRun();
  // Leaves the amount as it is but makes sure that the key exists.
  PlayerPrefs::SetInt("cash", PlayerPrefs::GetInt("cash"));
  ShowCash();
  FindAdManagers();
  if (tyres) {
    tyres->firstTyreUnLock();
    tyres->firstTyreUnLockCombatCars();
    tyres->PutOnChosenTyres();
    tyres->lockerStatusCheck();
    tyres->locker_CombatTyrCheck();
  }
  // A survival timer belongs to one stay in a survival level only.
  PlayerPrefs::DeleteKey("survialTime");
  if (!PlayerPrefs::HasKey("car0")) PlayerPrefs::SetString("car0", "unlock");
  if (!PlayerPrefs::HasKey("combatcar0")) {
    // The missing key marks the first visit, so the default weapon is given once. This comes
    // before ReadWeaponFlags, which then runs on the updated store.
    PlayerPrefs::SetString("combatcar0", "unlock");
    if (weapons) weapons->DefualtWeapon();
  }
  if (weapons) {
    weapons->ReadWeaponFlags();
    weapons->Checkweapon();
  }
  // Has to run before the two checks after it: it sets checkRacelevel and combatmodelevels, which
  // they compare.
  CheckRaceLevels_Vehicles();
  CheckCombatlvllock();
  CheckStuntLevelUnlock();
  if (vehicles) {
    vehicles->SetTruckMat();
    vehicles->RaceCarDetails();
    vehicles->CombatCarDetails();
  }
  if (weapons) weapons->ShowChosenWeapons();
  // UnlockAll_Combatlevels stores this flag, so a full unlock holds on later visits whatever the
  // combat counter says.
  if (PlayerPrefs::GetInt("CombatModes") == 1) {
    CombatRace_Unlocked = true;
    UnlockAll_Combatlevels();
  }
  if (adcaller) adcaller->RequestAdaptiveBanner2();
}

// Only the presence of "firsttimegamePlay" is tested here, not its value. The cash is added to
// what is stored rather than replacing it.
void MainMenuManager::GrantFirstRun() {
  PrefsTransaction firstRun;
  PlayerPrefs::SetString("firsttimegamePlay", "poi");
  PlayerPrefs::SetString("location0", "true");
  PlayerPrefs::AddInt("cash", kFirstRunCash);
}

// Links both ways: the menu keeps the ad managers, and they get a pointer back to this menu.
// Either may be absent. It runs before MainSetUp requests the banner through adcaller.
void MainMenuManager::FindAdManagers() {
  adcaller = AdsCallerManager::Instance();
  rectBanner = FindObjectOfType<RectangleBannerAd_aa>();
  if (adcaller) adcaller->mainmenu = this;
  if (rectBanner) rectBanner->mainmenu = this;
}

// Reading the store every frame means that shops can change "cash" without telling the menu.
void MainMenuManager::Update() { ShowCash(); }

void MainMenuManager::ShowCash() {
  if (storeCash) storeCash->SetText(std::to_string(PlayerPrefs::GetInt("cash")));
}

void MainMenuManager::ShowCashAlert(bool vehicleOffer) {
  Show(cashAlert, true);
  Show(cashAlertAdButton, vehicleOffer);
}

void MainMenuManager::PlayClick() {
  if (!AManager || !AManager->audioplay || AManager->Aclip.empty()) return;
  AManager->audioplay->SetClip(AManager->Aclip[0]);
  AManager->audioplay->Play();
}

void MainMenuManager::ButtonclickSound() {
  if (AManager && AManager->soundcheck) PlayClick();
}

void MainMenuManager::RaceModeSelection() {
  PlayerPrefs::SetString("Race", "racelevel");
  ButtonclickSound();
}

void MainMenuManager::CombatModeSelection() {
  PlayerPrefs::SetString("Race", "combatlevel");
  ShowCash();
  ButtonclickSound();
}

void MainMenuManager::StuntModeSelection() {
  PlayerPrefs::SetString("Race", "stuntlevel");
  ButtonclickSound();
}

void MainMenuManager::StartFinishPoint() { PlayClick(); }

void MainMenuManager::Lapmode() { ShowRacePanel(1, 1); }

// Checkpoint races keep the lap races' caption, as the lap tab shows it.
void MainMenuManager::Checkpointmode() { ShowRacePanel(2, 1); }

void MainMenuManager::ShowRacePanel(int tab, int caption) {
  // A negative tab becomes a huge index, so it fails the bounds test, no tab is recoloured and
  // every level panel is hidden.
  const size_t chosen = static_cast<size_t>(tab);
  if (chosen < racemodeBtn.size() && racemodeBtn[chosen]) {
    Image* chosenImage = racemodeBtn[chosen]->gameObject().GetComponent<Image>();
    // The chosen tab's red, green and blue are copied to all tabs, white if it has no image; only
    // the alpha, 1 or 0.3, tells them apart.
    glm::vec4 colour = chosenImage ? chosenImage->color : glm::vec4(1.0f);
    for (size_t i = 0; i < racemodeBtn.size(); ++i) {
      Image* image = racemodeBtn[i] ? racemodeBtn[i]->gameObject().GetComponent<Image>() : nullptr;
      if (image) image->color = glm::vec4(glm::vec3(colour), i == chosen ? 1.0f : kTabDimmedAlpha);
    }
  }
  for (size_t i = 0; i < locationtext.size(); ++i) Show(locationtext[i], static_cast<int>(i) == caption);
  for (size_t i = 0; i < racemodes.size(); ++i) Show(racemodes[i], i == chosen);
}

void MainMenuManager::setlevel(int currentlevel) { PlayerPrefs::SetInt("currentlevel", currentlevel); }

void MainMenuManager::LoadScene() {
  // Whatever the tyre material wears now rides into the level.
  if (tyres) tyres->Set_Selected_RaceTyre_tex();
  if (AManager && AManager->BG_mainmenu) AManager->BG_mainmenu->Stop();
  if (Loadimg) Loadimg->gameObject().SetActive(true);
  // Any value other than "stuntlevel", an unset one included, leads to the race-and-combat scene.
  SceneManager::LoadScene(PlayerPrefs::GetString("Race") == "stuntlevel" ? kStuntScene : kRaceLevelScene);
}

void MainMenuManager::CheckRaceLevels_Vehicles() {
  // The first counter stands for all five: if it is missing, every counter starts again at 1.
  if (!PlayerPrefs::HasKey("RaceStartFinsih")) {
    for (const char* key : kCounterKeys) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt("GiveUnlockCarReward", 0);
  }
  raceStartFinish = StoredCounter("RaceStartFinsih");
  raceLapsMode = StoredCounter("RaceLapsmode");
  raceCheckMode = StoredCounter("RaceCheckPointsmode");
  combatmodelevels = StoredCounter("Combatlevels");
  stuntlevels = StoredCounter("stuntlevel");
  checkRacelevel = raceStartFinish + raceLapsMode + raceCheckMode;
  // Reaching the second-to-last combat level opens the last one with it.
  if (combatmodelevels == static_cast<int>(combatmodes.size()) - 1) UnlockAll_Combatlevels();
  // A counter of N opens levels 0 to N-1, so the counter is also the number of open levels.
  UnlockRange(raceModeFinishPoint, raceModeFinishPointLocks, 0, raceStartFinish);
  UnlockRange(racemodeLaps, racemodeLapsLocks, 0, raceLapsMode);
  UnlockRange(raceModeCheckpoints, raceModeCheckpointsLocks, 0, raceCheckMode);
  UnlockRange(combatmodes, combatmodesLocks, 0, combatmodelevels);
  UnlockRange(stuntmodes, stuntmodesLocks, 0, stuntlevels);
  // Unlike the level locks, these overlays are switched both ways, shown again when the stored
  // flag is not "true".
  for (size_t i = 0; i < locationsLock.size(); ++i)
    Show(locationsLock[i], PlayerPrefs::GetString(PrefKey("location", i)) != "true");
}

void MainMenuManager::UnlockAll_Combatlevels() {
  // Starts at index 1; the first combat level is opened by its counter instead.
  UnlockRange(combatmodes, combatmodesLocks, 1, static_cast<int>(combatmodes.size()));
  PlayerPrefs::SetInt("CombatModes", 1);
  Unlock(combatlvlBtn, combatlvlcheckBtn);
}

void MainMenuManager::CheckCombatlvllock() {
  // New counters add up to 1 + 1 + 1 = 3, so two more steps in any race list give 5 and open the
  // mode. The stored "CombatUnlocked" opens it whatever the sum.
  if (checkRacelevel > kCombatModeRaceSum || PlayerPrefs::GetInt("CombatUnlocked") == 1)
    Unlock(combatlvlBtn, combatlvlcheckBtn);
}

void MainMenuManager::CheckStuntLevelUnlock() {
  // A combat counter of 5 is the first to open the stunt mode, unless "StuntUnlocked" is stored as
  // 1.
  if (combatmodelevels > kStuntModeCombatCount || PlayerPrefs::GetInt("StuntUnlocked") == 1)
    Unlock(stuntlvlBtn, stuntlvlcheckBtn);
}

void MainMenuManager::HideCombatlvllock() { Invoke(&MainMenuManager::HideCombattag, 2.0f); }

void MainMenuManager::HideCombattag() { Show(combatlockpnl, false); }

void MainMenuManager::QualityCheckSettings() {
  const int memory = Device::memoryMB();
  // A reading below 1 MB is treated like a large memory and gets level 1. From 1 to 3072 MB gives
  // level 0, so 2048 gets 0 and 4096 gets 1.
  QualitySettings::SetQualityLevel(memory < 1 || memory > 3072 ? 1 : 0);
}

void MainMenuManager::Forest() { env = 0; }
void MainMenuManager::Snow() { env = 1; }
void MainMenuManager::Desert() { env = 2; }
void MainMenuManager::Rain() { env = 3; }

void MainMenuManager::PlayAtLocation(int i) {
  env = i;
  CustomAnalytics::eventMessage("location_" + std::to_string(env) + "click");
}

void MainMenuManager::Unlock_Location(int i) {
  // The price list decides which locations exist; an index outside it neither plays nor sells
  // anything.
  if (i < 0 || i >= static_cast<int>(locationprice.size())) return;
  const std::string key = PrefKey("location", i);
  if (PlayerPrefs::GetString(key) == "true") {
    PlayAtLocation(i);
    LoadScene();
    return;
  }
  // The ownership flag is written inside the payment's transaction, so cash and location change
  // together. With 700 in cash and a price of 500, 200 is left and the flag is "true". The lambda
  // may capture by reference because PayFromCash runs it before returning.
  if (!PayFromCash(locationprice[static_cast<size_t>(i)], "location " + std::to_string(i),
                   [&] { PlayerPrefs::SetString(key, "true"); })) {
    ShowCashAlert(false);
    return;
  }
  ShowCash();
  // The overlay list may be shorter than the price list, so it has its own bounds check.
  if (static_cast<size_t>(i) < locationsLock.size()) Show(locationsLock[static_cast<size_t>(i)], false);
  PlayAtLocation(i);
  Invoke(&MainMenuManager::LoadScene, 1.0f);
}

void MainMenuManager::QuitApp() { Device::Quit(); }

}  // namespace tf
