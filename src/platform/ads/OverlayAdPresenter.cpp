/*
 * Paints ads as flat quads and finds close presses by testing raw pointers. Present does both, and
 * TakeClosePress later hands the press over once. Hit test and drawing share CloseButtonRect, so
 * they stay aligned; y grows downward.
 */
#include "platform/ads/OverlayAdPresenter.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"

#include <utility>

namespace tf {
namespace {

using namespace ad_colours;

const glm::vec4 kBannerEdge{0.95f, 0.62f, 0.12f, 1.0f};

void Quad(OverlayList& list, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  list.AddQuad(nullptr, min, max, {0, 0}, {1, 1}, colour);
}

// The rectangle holds its minimum in x, y and its maximum in z, w; edges count as inside.
bool Inside(glm::vec2 p, glm::vec4 rect) { return p.x >= rect.x && p.y >= rect.y && p.x <= rect.z && p.y <= rect.w; }

}  // namespace

OverlayAdPresenter::OverlayAdPresenter(std::function<OverlayList*()> target) : target_(std::move(target)) {}

glm::vec4 OverlayAdPresenter::CloseButtonRect() {
  const float w = static_cast<float>(Screen::width());
  // In a window 1280 wide this spans x 1184 to 1256 and y 24 to 96.
  return {w - 96.0f, 24.0f, w - 24.0f, 96.0f};
}

void OverlayAdPresenter::Present(const AdScreen& screen) {
  // Tested before the target is asked for, so a press counts even when nothing is drawn.
  if (screen.panel)
    for (const Pointer& p : Input::pointers())
      if (p.pressed && Inside(p.position, CloseButtonRect())) closePressed_ = true;
  if (OverlayList* list = target_ ? target_() : nullptr) Draw(*list, screen);
}

void OverlayAdPresenter::Draw(OverlayList& list, const AdScreen& screen) const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  for (const AdBannerStrip& banner : screen.banners) {
    const float height = static_cast<float>(banner.size.height);
    const float top = banner.position == AdPosition::Top ? 0.0f : h - height;
    Quad(list, {0, top}, {w, top + height}, kBanner);
    // The edge line faces the game: a 50 px bottom banner in a 720 px window starts at 670, with
    // its line from 670 to 673.
    const float edge = banner.position == AdPosition::Top ? top + height - 3 : top;
    Quad(list, {0, edge}, {w, edge + 3}, kBannerEdge);
  }
  if (!screen.panel) return;
  Quad(list, {0, 0}, {w, h}, kShade);
  Quad(list, {w * 0.15f, h * 0.15f}, {w * 0.85f, h * 0.85f}, kCard);
  if (screen.panel->rewarded) {
    const glm::vec2 min{w * 0.2f, h * 0.75f};
    const glm::vec2 max{w * 0.8f, h * 0.75f + 16};
    Quad(list, min, max, kBarBack);
    // Only the right end moves: at width 1000 and half the time left, the bar runs from 200 to
    // 500.
    Quad(list, min, {min.x + (max.x - min.x) * screen.panel->countdownLeft, max.y}, kBar);
  }
  const glm::vec4 close = CloseButtonRect();
  Quad(list, {close.x, close.y}, {close.z, close.w}, kClose);
}

bool OverlayAdPresenter::TakeClosePress() { return std::exchange(closePressed_, false); }

}  // namespace tf
