// Start-up of the ad layer, called once by the app shell before the first
// scene: installs the desktop advertising SDK unless an SDK is installed
// already (tests install the test double), then creates the ad-manager
// object that lives for the whole run, so that any first scene, including
// one chosen with --scene, finds the manager.
#pragma once

#include <filesystem>

#include "ads/AdSettings.h"

namespace tf {

class AdsCallerManager;

// Settings come from `settingsFile`; an unreadable or broken file is logged
// with its file and field and the ads run with empty ids.
AdsCallerManager* CreateAdManager(const std::filesystem::path& settingsFile = DefaultAdSettingsPath());

}  // namespace tf
