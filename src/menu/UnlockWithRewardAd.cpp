/*
 * Turns a press on a locked mode or level into an unlock paid for by an ad. The two lock handlers
 * note what was pressed and let Offer show an ad button for a short time; YesUnlock then stores
 * the request flags. Update polls the stored reward flag, and RewardUnlock works out the grant
 * from modeLockName, levelNumber and the "Race" mode. Those two fields must still describe the
 * pressed item when the reward arrives.
 */
#include "menu/UnlockWithRewardAd.h"

#include "menu/MainMenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tf {
namespace {

struct LevelRange {
  int last;
  const char* counterKey;
};

// Race level numbers up to `last` belong to the counter's list.
constexpr LevelRange kRaceRanges[] = {{18, "RaceStartFinsih"}, {28, "RaceLapsmode"}, {35, "RaceCheckPointsmode"}};
// Combat level numbers, both ends included.
constexpr int kFirstCombatLevel = 36;
constexpr int kLastCombatLevel = 51;

void Raise(const char* key) { PlayerPrefs::AddInt(key, 1); }

// Centres `adButton` on `pressed`, shifted along x by `offsetX` canvas units.
// The ad button sits directly under a canvas, anchored at its top left.
void PlaceOn(GameObject& adButton, const GameObject& pressed, float offsetX) {
  auto* rect = adButton.GetComponent<RectTransform>();
  const Canvas* canvas = adButton.GetComponentInParent<Canvas>();
  if (!rect || !canvas || canvas->scaleFactor() <= 0) return;
  // Takes the button's centre relative to the canvas corner and converts it to canvas units: 800
  // from the corner at scale 2 becomes 400.
  const glm::vec2 centre = (UiRectOf(pressed).center() - canvas->rect().min) / canvas->scaleFactor();
  // Both anchors at the top left make anchoredPosition count from the same corner as the centre.
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  rect->pivot = glm::vec2(0.5f);
  rect->anchoredPosition = centre + glm::vec2(offsetX, 0.0f);
}

}  // namespace

void UnlockWithRewardAd::Update() {
  if (PlayerPrefs::GetInt("UnlockModeReward") != 1) return;
  RewardUnlock();
  // Clearing the flag keeps the next frame from granting the same reward again.
  PlayerPrefs::SetInt("UnlockModeReward", 0);
  PlayerPrefs::SetInt("AdUnlockReward", 0);
}

void UnlockWithRewardAd::ModeLockWithAd(const std::string& modeName, GameObject& pressed) {
  modeLockName = modeName;
  Offer(pressed, showAdButtonMode, -kModeButtonOffset);
}

void UnlockWithRewardAd::LevelLockWithAd(int index, GameObject& pressed) {
  levelNumber = index;
  // Drops the name from an earlier mode press, which would otherwise send RewardUnlock into the
  // combat or stunt mode branch.
  modeLockName = "None";
  Offer(pressed, showAdButtonLevels, 0.0f);
}

void UnlockWithRewardAd::Offer(GameObject& pressed, const Ref<GameObject>& adButton, float offsetX) {
  // Stops the previous offer's timer. After presses at 0 s and 2 s, the old timer would hide the
  // second button at 3 s, after one second.
  CancelInvoke(&UnlockWithRewardAd::DisableButton);
  DisableButton();
  clickedButtonReference = &pressed;
  if (adButton) {
    PlaceOn(*adButton, pressed, offsetX);
    adButton->SetActive(true);
  }
  Invoke(&UnlockWithRewardAd::DisableButton, kOfferSeconds);
}

void UnlockWithRewardAd::DisableButton() {
  if (showAdButtonMode) showAdButtonMode->SetActive(false);
  if (showAdButtonLevels) showAdButtonLevels->SetActive(false);
}

void UnlockWithRewardAd::YesUnlock() {
  PlayerPrefs::SetInt("RewardAdCallDB", 1);
  PlayerPrefs::SetInt("AdUnlockReward", 1);
  DisableButton();
}

void UnlockWithRewardAd::RewardUnlock() {
  Log("unlocking");
  const std::string race = PlayerPrefs::GetString("Race");
  // A locked mode's name takes precedence over the current mode: with "racelevel" stored and
  // "combat" pressed, combat mode opens and no race counter moves.
  if (race == "racelevel" && modeLockName != "combat" && modeLockName != "stunt") {
    GrantRaceLevel();
  } else if (modeLockName == "combat") {
    PlayerPrefs::SetInt("CombatUnlocked", 1);
    Log("combat");
  } else if (modeLockName == "stunt") {
    PlayerPrefs::SetInt("StuntUnlocked", 1);
    Log("unlocking stunt mode");
  } else if (race == "combatlevel") {
    if (levelNumber >= kFirstCombatLevel && levelNumber <= kLastCombatLevel) Raise("Combatlevels");
  } else if (race == "stuntlevel") {
    Raise("stuntlevel");
  }
  // The grant is already stored by now, so without a menu in the scene only the redraw is skipped.
  if (MainMenuManager* menu = FindObjectOfType<MainMenuManager>()) {
    menu->CheckRaceLevels_Vehicles();
    menu->CheckCombatlvllock();
    menu->CheckStuntLevelUnlock();
  }
}

void UnlockWithRewardAd::GrantRaceLevel() {
  Log("race leve");
  // The first range that reaches the level wins, so the table must stay in ascending order. Level
  // 20 is past 18 but within 28 and raises "RaceLapsmode"; a level above 35 raises nothing.
  for (const LevelRange& range : kRaceRanges) {
    if (levelNumber <= range.last) {
      Raise(range.counterKey);
      return;
    }
  }
}

}  // namespace tf
