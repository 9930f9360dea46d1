/*
 * Shows ads as UI widgets that are built once, on the first Present, and afterwards only updated,
 * shown or hidden. Banner strips are kept in a pool matched to the snapshot by index, and one
 * panel serves each full-screen ad. The close button merely sets a flag, which TakeClosePress
 * collects later, so closing stays the SDK's decision.
 */
#include "platform/ads/UiAdPresenter.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

using namespace ad_colours;

GameObject* Child(const char* name, GameObject& parent) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->AddComponent<RectTransform>();
  return object;
}

Image* Fill(GameObject& object, glm::vec4 colour) {
  auto* image = object.AddComponent<Image>();
  image->color = colour;
  return image;
}

Text* Label(GameObject& object, float size) {
  auto* text = object.AddComponent<Text>();
  text->fontSize = size;
  return text;
}

}  // namespace

void UiAdPresenter::Build() {
  GameObject* root = GameObject::Create("AdCanvas");
  canvas_ = root->AddComponent<Canvas>();
  canvas_->sortingOrder = kSortingOrder;
  root->AddComponent<RectTransform>()->Stretch();
  DontDestroyOnLoad(root);
  GameObject* banners = Child("AdBanners", *root);
  banners->GetComponent<RectTransform>()->Stretch();
  bannerLayer_ = banners;

  GameObject* panel = Child("AdPanel", *root);
  panel->GetComponent<RectTransform>()->Stretch();
  Fill(*panel, kShade);  // catches every pointer, so the game beneath gets none
  GameObject* card = Child("AdCard", *panel);
  card->GetComponent<RectTransform>()->Stretch({160, 100, 160, 100});
  Fill(*card, kCard);
  GameObject* title = Child("AdTitle", *card);
  title->GetComponent<RectTransform>()->Stretch({40, 60, 40, 300});
  title_ = Label(*title, 48);
  GameObject* countdown = Child("AdCountdown", *card);
  countdown->GetComponent<RectTransform>()->Stretch({40, 260, 40, 140});
  countdown_ = Label(*countdown, 32);
  GameObject* bar = Child("AdCountdownBar", *card);
  bar->GetComponent<RectTransform>()->Stretch({120, 400, 120, 96});
  Fill(*bar, kBarBack);
  // The fill is a child of this bar, so switching the bar off hides both for ads without a reward.
  countdownBar_ = bar;
  GameObject* fill = Child("AdCountdownFill", *bar);
  fill->GetComponent<RectTransform>()->Stretch();
  countdownFill_ = Fill(*fill, kBar);
  // ShowPanel drives the countdown through fillAmount, which needs the filled type.
  countdownFill_->type = Image::Type::Filled;

  GameObject* close = Child("AdCloseButton", *panel);
  // Anchored to the top right corner, 24 units in from both edges.
  close->GetComponent<RectTransform>()->Place({1, 0}, {-24, 24}, {160, 72});
  Fill(*close, kClose);
  auto* closeButton = close->AddComponent<Button>();
  // Captures the flag's pointer rather than this, so a click does not touch the presenter itself.
  closeButton->onClick.AddListener([pressed = closePressed_] { *pressed = true; });
  KeyShortcut::BindBack(*closeButton);  // Android's back key closes an ad where its button may
  GameObject* closeText = Child("AdCloseLabel", *close);
  closeText->GetComponent<RectTransform>()->Stretch();
  closeLabel_ = Label(*closeText, 30);
  // Starts hidden; ShowPanel turns it on when a snapshot has a panel.
  panel->SetActive(false);
  panel_ = panel;
}

GameObject* UiAdPresenter::BannerStrip(size_t index) {
  // Grows the pool up to the index asked for: index 2 with one strip present creates AdBanner1 and
  // AdBanner2. Strips are reused, not removed.
  while (banners_.size() <= index) {
    GameObject* strip = Child(("AdBanner" + std::to_string(banners_.size())).c_str(), *bannerLayer_);
    Fill(*strip, kBanner);
    GameObject* label = Child("AdBannerLabel", *strip);
    label->GetComponent<RectTransform>()->Stretch();
    Label(*label, 24);
    banners_.push_back(strip);
  }
  return banners_[index].get();
}

void UiAdPresenter::Present(const AdScreen& screen) {
  if (!canvas_) Build();
  // Banner heights are in pixels but the layout is in canvas units: 50 px at a scale factor of 2
  // becomes 25 units. A factor of zero falls back to 1 to avoid dividing by it.
  const float unitsPerPixel = canvas_->scaleFactor() > 0 ? 1.0f / canvas_->scaleFactor() : 1.0f;
  for (size_t i = 0; i < screen.banners.size(); ++i) {
    const AdBannerStrip& banner = screen.banners[i];
    GameObject* strip = BannerStrip(i);
    auto* rect = strip->GetComponent<RectTransform>();
    const bool top = banner.position == AdPosition::Top;
    // Here 0 is the top edge and 1 the bottom. Anchors span the full width, and the pivot sits on
    // the same edge, so the strip grows inward from it.
    rect->anchorMin = {0.0f, top ? 0.0f : 1.0f};
    rect->anchorMax = {1.0f, top ? 0.0f : 1.0f};
    rect->pivot = {0.5f, top ? 0.0f : 1.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, static_cast<float>(banner.size.height) * unitsPerPixel};
    // A reused strip may still be inactive at this point, since it is switched on only after its
    // text is set.
    strip->GetComponentInChildren<Text>(true)->SetText(banner.label);
    strip->SetActive(true);
  }
  // Hides leftovers: with three strips and one banner, strips 1 and 2 go off. Strips that no
  // longer exist are skipped.
  for (size_t i = screen.banners.size(); i < banners_.size(); ++i)
    if (banners_[i]) banners_[i]->SetActive(false);
  if (screen.panel)
    ShowPanel(*screen.panel);
  else if (panel_)
    panel_->SetActive(false);
}

// Needs the widgets from Build, which Present ensures. The panel is switched on last, once its
// contents match the ad.
void UiAdPresenter::ShowPanel(const AdPanel& panel) {
  title_->SetText(panel.title);
  countdown_->SetText(panel.caption);
  closeLabel_->SetText(panel.closeLabel);
  countdownBar_->SetActive(panel.rewarded);
  countdownFill_->fillAmount = panel.countdownLeft;
  panel_->SetActive(true);
}

// Reading clears the flag, so one click is reported once.
bool UiAdPresenter::TakeClosePress() { return std::exchange(*closePressed_, false); }

}  // namespace tf
