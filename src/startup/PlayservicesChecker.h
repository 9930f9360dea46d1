// Checks once, on the first run, whether the platform's app store is
// installed, and stores the answer for good ("PServicesDB": 1 missing, 0
// present; "CheckOnceDB1" marks that the check ran). The ad manager requests
// no ads while the store is missing.
#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace tf {

class PlayservicesChecker : public Component {
 public:
  bool serviceavlbl = false;

  void Awake() override;
  void Start() override;

  // Whether the platform can launch the application package `bundleID`.
  // A failing platform call counts as not installed.
  static bool IsAppInstalled(std::string_view bundleID);

  static constexpr std::string_view kAppStorePackage = "com.android.vending";
};

}  // namespace tf
