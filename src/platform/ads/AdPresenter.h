// How the desktop SDK puts its ads on screen, kept behind this interface so
// the drawing can move from raw overlay quads to UI widgets without touching
// the SDK. Each frame the SDK describes the whole ad layer; the presenter
// draws exactly that and reports presses of the panel's close button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ads/AdTypes.h"

namespace tf {

// Every presenter paints the ad layer in the same colours.
namespace ad_colours {
inline constexpr glm::vec4 kBanner{0.12f, 0.14f, 0.18f, 0.95f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.85f};
inline constexpr glm::vec4 kCard{0.16f, 0.2f, 0.28f, 1.0f};
inline constexpr glm::vec4 kClose{0.85f, 0.2f, 0.18f, 1.0f};
inline constexpr glm::vec4 kBarBack{0.3f, 0.3f, 0.3f, 1.0f};
inline constexpr glm::vec4 kBar{0.3f, 0.8f, 0.35f, 1.0f};
}  // namespace ad_colours

struct AdBannerStrip {
  AdPosition position = AdPosition::Top;
  AdSize size;
  std::string label;
};

// A full-screen ad: interstitial, rewarded or app-open.
struct AdPanel {
  std::string title;
  std::string caption;  // countdown or hint line
  std::string closeLabel;
  float countdownLeft = 0.0f;  // rewarded: share of the countdown still to run, 1..0
  bool rewarded = false;
};

struct AdScreen {
  std::vector<AdBannerStrip> banners;
  std::optional<AdPanel> panel;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Main loop, drawing phase: what to show this frame.
  virtual void Present(const AdScreen& screen) = 0;
  // True once for each press of the panel's close button.
  virtual bool TakeClosePress() = 0;
};

}  // namespace tf
