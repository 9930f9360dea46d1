// The level manager of the stunt scene: one per load of the scene. On start
// it activates the course that "currentlevel" names, spawns the chosen race
// truck ("playercar") on the course's spawn point, dresses the scene for the
// garage's location (MainMenuManager::env), applies the stunt scene's own
// steering numbering and the stored sound choices, and hands control to the
// player 0.5 s later. The truck (StuntPlayer) reports damage, strikes, reset
// fences and the finish; the manager shows the damage pop-up and the strike
// counter, fails the level on the third strike, and runs the finish: progress
// ("stuntlevel"), pay-out (price minus damage, which may be negative) into
// "cash", the result screen and rate-us. The HUD, pause menu and result
// buttons are wired to its operations.
//
// Fields are named as the scene builder names their objects, so scripts and
// tests reach every widget by the field that holds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "stunt/StuntLevelManager.h"

namespace tf {

class AdsCallerManager;
class AudioManager;
class Button;
class ChaseCamera;
class Image;
class Light;
class Material;
class RectangleBannerAd_aa;
class Slider;
class StuntLevelData;
class StuntPlayer;
class Text;
class Toggle;
struct PhysicsMaterial;

class Stunt_gManager final : public Component, public StuntLevelManager {
 public:
  static constexpr int kLocationCount = 5;  // 0 forest, 1 snow, 2 desert, 3 rain, 4 night
  static constexpr int kStrikePanelFrom = 10;

  Ref<AdsCallerManager> adCaller;
  Ref<RectangleBannerAd_aa> rectBanner;
  Ref<StuntPlayer> stuntplayer;
  std::vector<std::string> missionCompleteStatus;  // by language index
  std::vector<std::string> missionfailedStatus;
  int currentlevel = 0;
  int totalmoney = 0;
  Ref<Text> hittxt;
  int hit = 2;  // strikes left
  Ref<GameObject> hitpanl;
  Ref<Text> damagevalue;
  Ref<GameObject> Damage;  // the damage pop-up
  int damage = 0;
  Ref<GameObject> _PauseMenu;
  Ref<GameObject> canvas;  // the driving controls
  Ref<GameObject> danceAnim;
  Ref<GameObject> gameplyUI;
  Ref<GameObject> PlayerUI;
  Ref<GameObject> raceFinishscreen;
  Ref<GameObject> rateUs;
  Ref<GameObject> Ground_Road;  // the course's road and ground; their colliders take the snow surface
  std::vector<Ref<GameObject>> InterchangeRoad;
  Ref<GameObject> Rainobj;
  Ref<GameObject> finishRewards, FinishButtons;
  Ref<GameObject> currentvehicle;
  std::vector<Ref<GameObject>> Levels;  // each with a StuntLevelData
  Ref<GameObject> Splashscreen;
  Ref<Image> playerImg;
  std::vector<Ref<Image>> pausemenuImg;
  std::vector<Ref<Image>> controllerBtns;  // 1 tilt, 2 wheel, 3 buttons; 0 is never changed
  Sprite controller_DeSelect, controllerSelect;
  std::vector<Sprite> plyImg;  // avatars by "playerimg"
  Sprite btnclickSprite, btnOrignalSprite;
  Ref<Text> MissionStatus;
  Ref<Text> Rewards, Damagevlue, totallevelmoney;
  Ref<Text> playernamefinal, playerName;
  Ref<Text> cash;
  Ref<Button> nextRacebutton;
  std::vector<glm::vec4> mycolor;  // fence and model tint: 0 by day, 1 at night
  std::vector<std::shared_ptr<Material>> envAllFenses, envAllModles;
  std::vector<std::shared_ptr<Material>> skybox;  // 0 forest and rain, 1 snow, 2 desert, 4 night
  std::shared_ptr<PhysicsMaterial> groundphysicsMat;
  Ref<Toggle> soundbtn, musicbtn;
  Ref<Slider> soundsld, musicsld;
  Ref<AudioManager> AManager;
  Ref<Light> lights;
  glm::vec4 c{0.45f, 0.5f, 0.8f, 1};  // the night light
  Ref<ChaseCamera> Rcam;
  std::vector<Template> raceCars;  // by "selectedRaceCar"
  std::vector<std::string> playerNames;

  // The record of the course being played (null before the set-up or for a bad level).
  StuntLevelData* CurrentLevelData() const;

  void Start() override;

  void SpawnTrucks();
  void findRef();
  void SetEnv();
  void SetController();
  Routine SetLevel();
  void CarRest() override;
  void RestCar();
  void play();
  void Damage_Set(int i) override;
  void HideDamagePnl();
  void Hitcheck(int i) override;
  void missionLose();
  void missionFailed();
  Routine FinishRace(std::string playername) override;
  void ActiveFinishBtn();
  void RateUs();
  void Ratenow();
  void CheckRaceCashPrice(int p);
  void CheckCash();
  void PauseGame();
  void ResumeGame();
  void HideBanner();
  void nativead();
  void hidebanner();
  void LoadLevel(const std::string& name);
  void ResetTime();
  void MainMenu(const std::string& name);
  void nextLevel();
  void RewardCoins(int i);
  void controllerSetting(int i);
  void ChangeSprite(int i);
  void SoundBtn();
  void Music_Btn();
  void Lang_localization_MissionComp();
  void Lang_localization_MissionFailed();

 private:
  void FindAds();
  void PlaceOnSpawn();
  void ShowStatus(const std::vector<std::string>& texts);
  void ReturnToMenu(const std::string& why);

  bool levelOver_ = false;  // finishing, failing or showing the result
};

}  // namespace tf
