#include "startup/PlayservicesChecker.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

void PlayservicesChecker::Awake() {
  if (PlayerPrefs::GetInt("CheckOnceDB1") == 0) serviceavlbl = IsAppInstalled(kAppStorePackage);
}

void PlayservicesChecker::Start() {
  if (PlayerPrefs::GetInt("CheckOnceDB1") != 0) return;
  PlayerPrefs::SetInt("PServicesDB", serviceavlbl ? 0 : 1);
  PlayerPrefs::SetInt("CheckOnceDB1", 1);
}

bool PlayservicesChecker::IsAppInstalled(std::string_view bundleID) {
  Log(" ********LaunchOtherApp ");
  // The device layer knows only the platform's own store; its failures
  // already read as absent.
  return bundleID == kAppStorePackage && Device::appStorePresent();
}

}  // namespace tf
