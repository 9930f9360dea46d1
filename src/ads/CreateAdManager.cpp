/*
 * Reads the ad settings once and gives both components of one new object the same values; the
 * rectangle banner must be added first, because the second AddComponent call moves the settings
 * away.
 */
#include "ads/CreateAdManager.h"

#include "ads/AdsCallerManager.h"
#include "ads/RectangleBannerAd_aa.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/DesktopAds.h"
#include "platform/core/Engine.h"

namespace tf {

AdsCallerManager* CreateAdManager(const std::filesystem::path& settingsFile) {
  if (!AdsSystem::Sdk()) InstallDesktopAds(Engine::Get());
  AdSettingsResult loaded = LoadAdSettings(settingsFile);
  if (!loaded.ok()) Log(loaded.error);
  GameObject* object = GameObject::Create("AdsCallerManager");
  object->AddComponent<RectangleBannerAd_aa>(loaded.settings);
  return object->AddComponent<AdsCallerManager>(std::move(loaded.settings));
}

}  // namespace tf
