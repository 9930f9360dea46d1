/*
 * Stores the memory tier and times the move to the menu. OnEnable schedules loadscene and
 * OnDisable cancels it, so the call is pending just while the splash is enabled.
 */
#include "startup/SplashScene.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

// Upper bounds are inclusive: 2048 gives 1, 2049 gives 3 and 3073 gives 4.
int SplashScene::MemoryTier(int memoryMB) {
  if (memoryMB <= 2048) return 1;
  if (memoryMB <= 3072) return 3;
  return 4;
}

void SplashScene::OnEnable() { Invoke(&SplashScene::loadscene, kMenuDelaySeconds); }

void SplashScene::Start() {
  Time::SetTimeScale(1.0f);
  PlayerPrefs::SetInt("LowerDvc", MemoryTier(Device::memoryMB()));
}

void SplashScene::OnDisable() { CancelInvoke(&SplashScene::loadscene); }

void SplashScene::loadscene() { SceneManager::LoadScene("MainMenu"); }

}  // namespace tf
