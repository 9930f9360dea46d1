#include "platform/render/DynamicResolution.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

constexpr std::array<float, 6> kSteps{1.0f, 0.85f, 0.75f, 0.67f, 0.6f, 0.5f};
// Over budget by this share before stepping down; a step up must be
// expected to stay this far under it.
constexpr float kDownMargin = 1.1f;
constexpr float kUpMargin = 0.85f;
// A step down must take at least this share off the frame to be kept.
constexpr float kWorthwhileGain = 0.1f;

}  // namespace

float DynamicResolution::Update(float frameMs, float minScale, float maxScale) {
  if (floorFrames_ > 0 && --floorFrames_ > 0) minScale = std::max(minScale, floor_);
  minScale = std::min(minScale, maxScale);
  // One stall (a loading hitch, a window drag) must not drag the scale down by itself.
  frameMs = std::min(frameMs, budgetMs_ * 3.0f);
  averageMs_ = averageMs_ > 0.0f ? averageMs_ * 0.9f + frameMs * 0.1f : frameMs;

  // The allowed steps, largest first: maxScale itself, then the smaller ones down to minScale.
  std::array<float, kSteps.size() + 1> allowed{};
  std::size_t count = 0;
  allowed[count++] = maxScale;
  for (float s : kSteps)
    if (s < maxScale - 1e-3f && s >= minScale - 1e-3f) allowed[count++] = s;
  std::size_t at = 0;
  while (at + 1 < count && allowed[at] > scale_ + 1e-3f) ++at;
  scale_ = allowed[at];  // the quality level may have changed the range

  if (settle_ > 0) {
    --settle_;
    return scale_;
  }
  if (downFrom_ > 0.0f) {
    float from = downFrom_;
    downFrom_ = 0.0f;
    if (averageMs_ > downFromMs_ * (1.0f - kWorthwhileGain) && from <= maxScale + 1e-3f) {
      floor_ = from;
      floorFrames_ = kFloorFrames;
      Change(from);
      return scale_;
    }
  }
  // Most of a frame's cost grows with its pixels.
  auto expectedMs = [&](float scale) { return averageMs_ * (scale * scale) / (scale_ * scale_); };
  if (averageMs_ > budgetMs_ * kDownMargin && at + 1 < count) {
    // Far over budget: several steps at once, to the first that should fit.
    std::size_t to = at + 1;
    while (to + 1 < count && expectedMs(allowed[to]) > budgetMs_) ++to;
    downFrom_ = scale_;
    downFromMs_ = averageMs_;
    Change(allowed[to]);
  } else if (at > 0 && expectedMs(allowed[at - 1]) < budgetMs_ * kUpMargin) {
    Change(allowed[at - 1]);
  }
  return scale_;
}

void DynamicResolution::Change(float scale) {
  scale_ = scale;
  // Judge the new scale by its own frames only.
  averageMs_ = 0.0f;
  settle_ = kSettleFrames;
}

}  // namespace tf
