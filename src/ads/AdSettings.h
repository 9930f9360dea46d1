// The advertising account settings: the SDK application id and the ad unit ids
// of each platform, and the targeting keyword of every ad request. They come
// from data/ads.json and nowhere else, so game code holds no id literals.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device/Device.h"

namespace tf {

// One platform's ids.
struct AdUnitIds {
  std::string appId;
  std::string banner;  // plain banner; kept with the account, unused by the game
  std::string interstitial;
  std::string adaptiveBanner1;  // top, level scenes
  std::string adaptiveBanner2;  // top, menu
  std::string adaptiveBanner3;  // bottom, menu
  std::string rewardedInterstitial;
  std::string appOpen;
  std::string rectangleBanner;  // medium rectangle
};

struct AdSettings {
  std::string keyword;
  AdUnitIds android;
  AdUnitIds desktop;  // every platform other than Android

  // The ids of the platform the game runs on.
  const AdUnitIds& For(PlatformKind platform) const;
};

struct AdSettingsResult {
  AdSettings settings;
  std::string error;  // names the file and field; empty when loaded

  bool ok() const { return error.empty(); }
};

AdSettingsResult LoadAdSettings(const std::filesystem::path& file);
// data/ads.json of this build.
std::filesystem::path DefaultAdSettingsPath();

}  // namespace tf
