// Plain values that cross the advertising SDK boundary: requests, errors,
// rewards, banner sizes and positions. Game code builds and reads these; no
// backend type appears here.
#pragma once

#include <string>
#include <vector>

namespace tf {

// Targeting carried by one ad load.
struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdError {
  std::string message;
};

// What a rewarded ad pays as the network reports it.
struct AdReward {
  std::string type;
  double amount = 0.0;
};

// Revenue reported for one impression (paid-value event).
struct AdValue {
  long long micros = 0;
  std::string currencyCode;
};

enum class AdPosition { Top, Bottom };

enum class AdOrientation { LandscapeLeft, LandscapeRight, Portrait };

enum class AppState { Foreground, Background };

// Banner size in window pixels.
struct AdSize {
  int width = 0;
  int height = 0;

  // The anchored adaptive size for a landscape screen `screenWidth` pixels
  // wide: full width, a height that grows with the width within the SDK's
  // 50..90 px band.
  static AdSize AnchoredAdaptive(int screenWidth);
};

}  // namespace tf
