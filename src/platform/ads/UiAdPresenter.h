// Shows the desktop ad layer with UI widgets on a canvas above every other:
// banner strips, and a full-screen panel that catches every pointer, with a
// title, a countdown label and bar for rewarded ads, and the close button.
// The objects are named so automation scripts reach them: "AdPanel",
// "AdTitle", "AdCountdown", "AdCountdownBar", "AdCloseButton", and
// "AdBanner0".. for the strips. They are built in the first frame, kept
// across scene loads, and hidden while nothing is shown.
#pragma once

#include <memory>
#include <vector>

#include "platform/ads/AdPresenter.h"
#include "platform/core/Object.h"

namespace tf {

class Canvas;
class GameObject;
class Image;
class Text;

class UiAdPresenter final : public AdPresenter {
 public:
  // Above the game's own canvases.
  static constexpr int kSortingOrder = 1000;

  void Present(const AdScreen& screen) override;
  bool TakeClosePress() override;

 private:
  void Build();
  GameObject* BannerStrip(size_t index);
  void ShowPanel(const AdPanel& panel);

  Ref<Canvas> canvas_;
  Ref<GameObject> bannerLayer_;  // below the panel
  std::vector<Ref<GameObject>> banners_;
  Ref<GameObject> panel_;
  Ref<Text> title_;
  Ref<Text> countdown_;
  Ref<GameObject> countdownBar_;
  Ref<Image> countdownFill_;
  Ref<Text> closeLabel_;
  std::shared_ptr<bool> closePressed_ = std::make_shared<bool>(false);
};

}  // namespace tf
