// The level manager of the race-and-combat scene: one per load of the scene.
// On start it activates the level that "currentlevel" names, spawns the
// computer trucks and the player's truck ("playercar") from the templates,
// takes control from them and raises the start camera. Each frame it runs the
// camera introduction, then the chase-camera distance (pulled out while nitro
// runs); after the introduction the three-beat countdown hands control to
// every truck and the kind set-up switches on the clocks, positions and
// panels the level's kind needs. After each frame it ranks the trucks while
// positions are on. The trucks report laps, finishes and failures back; the
// finish routine shows the result, pays into "cash", raises the level group's
// counter and sends the analytics events. The HUD and pause-menu buttons are
// wired to its operations.
//
// Fields are named as the scene builder names their objects, so scripts and
// tests reach every widget by the field that holds it. The combat half (the
// combat trucks, their weapons and HUD, the combat result) is in
// GMangerCombat.cpp; survival stages are declared for a later part.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "tracking/CarRanking.h"
#include "tracking/TrackingLevelManager.h"
#include "vehicles/CombatLevelManager.h"

namespace tf {

class AdsCallerManager;
class AudioManager;
class AudioSource;
class Button;
class ChaseCamera;
class EnemyManager;
class EnemyRace_Manager;
class Image;
class LapTimeManager;
class LevelData;
class MobileControls;
class PlayerManager;
class PlayerRace_Manager;
class RectangleBannerAd_aa;
class Slider;
class Text;
class Texture;
class Toggle;
class Transform;
struct VehicleSettings;

class GManger final : public Component, public TrackingLevelManager, public CombatLevelManager {
 public:
  // --- set-up and spawning ---
  Ref<AdsCallerManager> adCaller;
  Ref<RectangleBannerAd_aa> rectangularBanner;
  Ref<GameObject> canvas;                  // the driving controls; carries the MobileControls
  std::vector<Ref<Image>> controllerBtns;  // 0 tilt, 1 steering wheel, 2 on-screen buttons
  Sprite controllerSelect, controller_DeSelect;
  Ref<AudioManager> AManager;
  bool Startcam = false;                      // the camera introduction runs
  Ref<GameObject> Rainobj;                    // its ParticleSystem's emission scale is the rain intensity
  Ref<GameObject> currentvehicle;             // the player's truck, "playercar"
  std::vector<Ref<GameObject>> Totalenemy;    // computer trucks, in spawn order
  std::vector<Template> EnemiesList;          // combat opponents by index
  LapTimeManager* lapTime_manager = nullptr;  // on this object
  Ref<EnemyManager> enemymanager;             // the last spawned combat opponent
  Ref<EnemyRace_Manager> enemyracemanager;    // the last spawned race opponent
  Ref<PlayerManager> playermanager;           // the combat truck's controller
  Ref<PlayerRace_Manager> racemanager;        // the race truck's controller
  std::vector<Ref<GameObject>> Levels;        // in level-number order, each with a LevelData
  int currentlevel = 0;
  Ref<ChaseCamera> Rcam;
  Ref<ChaseCamera> animcam;             // the start introduction's camera
  std::vector<Template> enemyRaceCars;  // race opponents by index
  std::vector<Template> raceCars;       // by "selectedRaceCar"
  std::vector<Template> combatCars;     // by "selectedCombatCar"
  bool Combatmode = false, Racemode = false, Checkpointmode = false, survival = false;
  std::vector<RankedCar> CarPositioningScript;
  float uppos = 0.5f;  // height of the start camera above camref
  float playerCameraDistance = 7;
  inline static int enemyDown = 0;  // computer trucks destroyed in this level
  std::vector<std::string> playerNames;
  std::vector<int> finalPositions;
  std::vector<std::string> finaltime;

  // --- level start and countdown ---
  std::vector<Ref<Image>> startcounter;  // countdown pictures 0, 1, 2
  Ref<Image> playerhealth;
  Ref<GameObject> Healthpnl;
  Ref<Text> enemykilled;
  Ref<Text> Firetag;
  Ref<GameObject> Lappnl;
  Ref<Text> Laps;
  Ref<GameObject> checkpoint_pnl;
  Ref<Text> checkpoints;
  Ref<Text> _missile;
  Ref<Text> manualgunbullets, autoGunBullets, barrelBullets;
  Ref<Button> missile, manualgun, autogun, barrelGun, Sheild;
  Ref<Button> guidedMissile_Button;
  Ref<Slider> carNos;  // the nitro gauge, 0..3
  Ref<GameObject> Nospnl;
  Ref<GameObject> PlayerUI;
  std::vector<Sprite> plyImg;  // avatars by "playerimg"
  Ref<Image> playerImg;
  Ref<Text> playerName;
  Ref<GameObject> setcontroller;        // the first-run steering prompt
  Ref<GameObject> TempCurrentEnemies1;  // a target duel's designated opponent
  bool Noson = false;                   // nitro runs (set by the truck's nitro routine)
  bool calculatePositions = false;

  // --- results ---
  Sprite completeSprite, failedSprite;
  Ref<GameObject> danceAnim;  // the celebration after a win
  Ref<GameObject> _missionlose;
  Ref<Text> racePriceValue, skillPriceValue, totallevelmoney;
  int totalmoney = 0;
  Ref<GameObject> WeaponsButton;
  Ref<Button> nextRacebutton;
  Ref<GameObject> raceFinishscreen;
  Ref<Text> playerPositionTxt, playernamefinal;
  std::vector<Ref<Text>> MinuteBox;  // entry 0 shows the final time
  Ref<Text> cash;
  Ref<Text> cashBefore;                          // the balance before this result, beside `cash`
  Ref<GameObject> splashScreen;                  // the loading picture
  Ref<GameObject> finishRewards, FinishButtons;  // each carries an Image
  Ref<GameObject> unlock_2Racecar;
  Ref<Text> missionEndDetails;
  Ref<Text> missionLoseText;  // why the level was lost

  // --- in-race controls and HUD ---
  Ref<GameObject> _PauseMenu;
  Ref<Slider> carshield;
  Ref<GameObject> gameplyUI;
  Ref<GameObject> enemydestroyedpannel;
  Ref<GameObject> Finallapcheck;
  std::vector<Ref<Image>> pausemenuImg;  // the pause menu's tabs
  Sprite btnclickSprite, btnOrignalSprite;
  Ref<GameObject> rateUs;
  Ref<Toggle> soundbtn, musicbtn;
  Ref<Slider> soundsld, musicsld;
  Ref<AudioSource> playermissileSound;
  Ref<MobileControls> mobileButton;

  // --- used by the trucks ---
  Ref<Text> alertmsg;
  Ref<Button> Nos;  // the nitro button
  Ref<GameObject> Nostexttag, SpeedEffect, nosEffect;
  std::shared_ptr<Texture> tireMud;

  // --- race positions and lap records ---
  int Position = 0;          // the rank computed last
  Ref<Text> playerUi_Value;  // "2/4" on the player panel
  int _bestLapid = 0;        // laps the player completed in this level

  // --- combat ---
  Ref<Image> Aimui;                       // the automatic gun's lock-on gauge
  Ref<Text> Aimuitxt;                     // "enemy locked"
  std::shared_ptr<Texture> EnemyBodyTex;  // burnt look of a destroyed computer truck
  // Makes the health-bar panel of one computer truck on the HUD (hidden), with
  // its fill image named "EnemyHealth" and a ScreenAnchor to point at the truck.
  Template enemyHealthBar;
  // First-run ammunition by stored key ("manualgunBullets" ...), from the weapon data.
  std::vector<std::pair<std::string, int>> firstRunAmmunition;

  // --- survival ---
  int carNumber = 0;  // the opponent index to respawn next

  // The record of the level being played (null before the set-up).
  LevelData* CurrentLevelData() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Set-up.
  void SpawnTrucks();
  void RemoveMudTexture();
  void RecontinueGame();
  void CarPosSet();
  void SetController();
  void QualityCheckSettings();
  void CheckSound();

  // Start and countdown.
  void SetCam();
  Routine waitandrun();
  void EnemyWeaponsOn();
  void checkleveltype();
  void DefaultControllerSet();

  // Results and progression.
  Routine FinishRace(int pos, std::string playername, Ref<GameObject> vehicle, std::string Finaltime) override;
  void RaceFinish(int pos, std::string playername, GameObject* vehicle, std::string Finaltime) override;
  void FreezeEnemyPosRaceMode() override;
  void CheckRaceCashPrice(int lvl, int skill);
  void CheckCash();
  void UnlockTruck();
  void Hidecarunlockpnl();
  void ActiveFinishBtn();
  void missionFailed() override;
  void NextLevel();
  void LoadLevel(const std::string& SceneName);
  void MainMenu(const std::string& SceneName);
  void ClearMudTex();
  void HideBanner();
  void RaceSprint_Analytics();
  void RaceLaps_Analytics();
  void RaceCheckPoint_Analytics();
  void CombatMode_Analytics();

  // Lap records.
  void BestTime(int lap) override;
  void ResetTime();

  // In-race controls.
  void PauseGame();
  void ResumeGame();
  void ChangeSprite(int Sprite);
  void controllerSetting(int i);
  void SoundBtn();
  void Music_Btn();
  void CarResetBtn();
  void Onnitro();
  void TurnOffNitro();
  void enemyDestroypannel();
  void finalLapcheck() override;
  Routine unHide_weapon(Ref<GameObject> weaPon) override;
  Routine destroybarrel(Ref<GameObject> weaPon) override;
  void RateUs();
  void Ratenow();
  void RewardCoins(int i);
  void nativead();
  void hidebanner();

  // Combat weapons and HUD.
  void gunFire();
  void stopfire();
  void BarrelFire();
  void Barrelstop();
  void missileFire();
  void GuidedMissile();
  void AutoFireOn();
  void SheildOn();
  void CheckEnemyAndPlayer();
  void playmissileAgain();
  // CombatLevelManager.
  CombatLinks combatLinks() override;
  const std::vector<Ref<GameObject>>& livingEnemies() const override { return Totalenemy; }
  void RemoveEnemy(GameObject* truck) override;
  int CountKill() override;
  void FreezeEnemyPosEnemyMode() override;
  void missionLose() override;
  void Enemydestroy() override;
  void autobulletsUpdate() override;
  void ManualBulletsUpdate() override;
  void BarrelBulletsUpdate() override;
  void Missilestatus() override;
  void PlayMissileSound() override;

  // Survival.
  void survivalNextLevel();
  void CombatLevelFinish() override;

  // TrackingLevelManager.
  bool survivalLevel() const override { return survival; }
  Text* lapsLabel() override;
  // RaceLevelManager.
  RaceTruckLinks raceTruckLinks() override;

 private:
  void FollowNitroDistance();
  // Pieces of the kind set-ups: the race clock, the best-lap labels, the checkpoint countdown.
  void ClockOn();
  void BestLapLabels();
  void CountdownOn(const LevelData& level);
  void RankPositions();
  // A trail race shows no live positions: at the finish the player is placed
  // by the order of arrival, behind every computer truck already over the line
  // (first when there are none).
  void PlaceTrailFinish();
  void ShowPlayerName(const Ref<Text>& label) const;
  void ShowRaceResult(LevelData& level, bool won, const std::string& finalTime);
  // Why the stored choices cannot be played on this level's record, or "".
  std::string RaceLineUpProblem(const LevelData& level) const;
  // A truck made from the template, on its spawn point and track layer / on its route and racing list.
  GameObject* PlaceOpponent(const Template& truckTemplate, const LevelData& level, int i);
  void StartOpponent(GameObject& truck, const LevelData& level, int i);
  // The player's truck made from the template and named / placed with the chase camera on it.
  GameObject* PlacePlayer(const Template& truckTemplate);
  void StartPlayer(GameObject& player, const LevelData& level);
  void SpawnRaceOpponent(const LevelData& level, int i);
  void SpawnRacePlayer(const LevelData& level, int chosen);
  std::string CombatLineUpProblem(const LevelData& level) const;
  // The level record's per-opponent arrays cover n trucks and the player has a spawn point.
  std::string TrackProblem(const LevelData& level, int n) const;
  void SpawnCombatOpponent(const LevelData& level, int i);
  void SpawnCombatPlayer(const LevelData& level, int chosen);
  void FitStoredEquipment(PlayerManager& truck);
  // A new player carries the manual gun and the first-run ammunition.
  void GrantFirstRunWeapons();
  void ShowCombatResult(LevelData& level, bool won, const std::string& finalTime);
  // What the combat kinds switch on after the countdown; false for the race kinds.
  bool CombatKindSetUp(const LevelData& level);
  void CombatPlayerPanel();
  // The fitted weapons stand down at the end of a combat level.
  void StandDownWeapons();
  void ArmEnemyHealthBar(GameObject& truck, EnemyManager& enemy);
  void ReturnToMenuAfterBadChoice(const std::string& why);

  bool playerFinishTaken_ = false;  // the player's result was shown
};

}  // namespace tf
