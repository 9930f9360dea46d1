// Opens a locked mode or level for a watched rewarded ad. Pressing a locked
// mode or level shows a watch-an-ad button beside it for 3 s; pressing that
// asks the ad manager for a rewarded ad through the stored request flag.
// When the ad manager stores that the ad paid out, the matching unlock
// counter or mode flag is raised and the menu redraws its locks at once.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;

class UnlockWithRewardAd final : public Component {
 public:
  // The frame rule: grants a reward the ad manager has stored.
  void Update() override;

  // `pressed` is the locked button the player has just pressed (the UI has
  // no selected object of its own, so the button's wiring hands it over).
  void ModeLockWithAd(const std::string& modeName, GameObject& pressed);
  void LevelLockWithAd(int index, GameObject& pressed);
  void YesUnlock();
  void DisableButton();
  void RewardUnlock();

  Ref<GameObject> showAdButtonLevels;
  Ref<GameObject> showAdButtonMode;
  std::string modeLockName;
  int levelNumber = 0;
  Ref<GameObject> clickedButtonReference;  // the pressed button

  // How far left of a mode button its watch-an-ad button sits, in canvas units.
  static constexpr float kModeButtonOffset = 175.0f;
  static constexpr float kOfferSeconds = 3.0f;

 private:
  void Offer(GameObject& pressed, const Ref<GameObject>& adButton, float offsetX);
  void GrantRaceLevel();
};

}  // namespace tf
