// The garage menu's manager. On every visit it prepares the stored settings
// on the first run, rebuilds every lock of the modes, level lists and
// locations from the stored unlock counters, has the vehicle, weapon and
// tyre shops and the settings rebuild theirs, keeps the cash label current,
// turns the player's choice of mode and level into the stored "Race" and
// "currentlevel", sells the locations and loads the level scene. It creates
// no widgets: the scene hands it every button, overlay and label, and the
// scene's buttons call its operations. Buttons only ever go from locked to
// unlocked here.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class AdsCallerManager;
class AudioManager;
class Button;
class GameObject;
class Image;
class MenuSettings;
class RectangleBannerAd_aa;
class Text;
class TyreShop;
class VehicleShop;
class WeaponShop;

class MainMenuManager final : public Component {
 public:
  // The start-up sequence.
  void Start() override;
  // The frame step: keeps the cash label on the stored "cash".
  void Update() override;

  // Clip 0 of the audio manager, only while sound is on.
  void ButtonclickSound();
  // Mode buttons: store the chosen mode in "Race", with a click.
  void RaceModeSelection();
  void CombatModeSelection();
  void StuntModeSelection();
  // Race sub-mode tabs. The sprint tab clicks whatever the sound setting
  // and its wiring switches its panel with ShowRacePanel(0, 0); the lap and
  // checkpoint tabs switch theirs here.
  void StartFinishPoint();
  void Lapmode();
  void Checkpointmode();
  // Highlights tab `tab` (the others dimmed) and shows its level panel and
  // caption `caption` alone.
  void ShowRacePanel(int tab, int caption);
  void setlevel(int currentlevel);
  // Stops the menu music, shows the loading picture and loads the stunt
  // scene for "stuntlevel", else the race-and-combat scene.
  void LoadScene();

  // Lock refresh: level lists, locations and the two mode locks. Also called
  // by the rewarded unlock while the menu stays open.
  void CheckRaceLevels_Vehicles();
  void CheckCombatlvllock();
  void CheckStuntLevelUnlock();
  void UnlockAll_Combatlevels();
  // The combat lock notice hides itself 2 s after the overlay is pressed.
  void HideCombatlvllock();
  void HideCombattag();

  void QualityCheckSettings();
  void QuitApp();
  void ShowCash();
  // The not-enough-cash notice; only a vehicle's offers the rewarded ad.
  void ShowCashAlert(bool vehicleOffer);

  // Locations: env = 0..3 without playing; Unlock_Location(i) plays at an
  // owned location at once, or buys it (one store transaction) and plays
  // there 1 s later.
  void Forest();
  void Snow();
  void Desert();
  void Rain();
  void Unlock_Location(int i);

  // Scene-set and start-up references, named as the scene's objects are.
  Ref<AdsCallerManager> adcaller;
  Ref<AudioManager> AManager;
  int raceCar = 0;
  int combatCar = 0;
  // Working copies of the five unlock counters.
  int raceStartFinish = 1;
  int raceLapsMode = 1;
  int raceCheckMode = 1;
  int combatmodelevels = 1;
  int stuntlevels = 1;
  bool CombatRace_Unlocked = false;
  Ref<Text> storeCash;
  Ref<Image> Loadimg;
  std::vector<Ref<GameObject>> locationtext;
  std::vector<Ref<Button>> racemodeBtn;
  std::vector<Ref<GameObject>> racemodes;
  Ref<GameObject> cashAlert;
  Ref<GameObject> cashAlertAdButton;  // the notice's watch-an-ad button
  Ref<GameObject> combatlockpnl;
  Ref<Button> combatlvlBtn;
  Ref<Button> combatlvlcheckBtn;
  Ref<Button> stuntlvlBtn;
  Ref<Button> stuntlvlcheckBtn;
  // Level buttons and their lock overlays, list by list, the same lengths.
  std::vector<Ref<Button>> raceModeFinishPoint;
  std::vector<Ref<GameObject>> raceModeFinishPointLocks;
  std::vector<Ref<Button>> racemodeLaps;
  std::vector<Ref<GameObject>> racemodeLapsLocks;
  std::vector<Ref<Button>> raceModeCheckpoints;
  std::vector<Ref<GameObject>> raceModeCheckpointsLocks;
  std::vector<Ref<Button>> combatmodes;
  std::vector<Ref<GameObject>> combatmodesLocks;
  std::vector<Ref<Button>> stuntmodes;
  std::vector<Ref<GameObject>> stuntmodesLocks;
  Ref<RectangleBannerAd_aa> rectBanner;
  int checkRacelevel = 0;
  // One lock overlay and price per location button (the location screen).
  std::vector<Ref<GameObject>> locationsLock;
  std::vector<int> locationprice;
  // The garage's shops and settings, run by the start-up sequence.
  Ref<VehicleShop> vehicles;
  Ref<WeaponShop> weapons;
  Ref<TyreShop> tyres;
  Ref<MenuSettings> settings;

  // Kept for the whole run: the chosen location (read by the stunt scene)
  // and the weapon in view in the weapons shop.
  static int env;
  static int weaponCounter;

 private:
  void MainSetUp();
  void GrantFirstRun();
  void FindAdManagers();
  void PlayClick();
  void PlayAtLocation(int i);
};

}  // namespace tf
