// Picks the 3D scene's render scale from recent frame times, as phones do:
// a step down while frames run over the budget, a step back up once the
// smaller picture leaves room for the larger one. The steps are coarse, since
// any scale below 1 pays a full-window upscale, and each change waits for the
// frame times to settle, so the picture does not pump. A step down that
// hardly shortens the frame (its cost was not in the pixels: a busy CPU, a
// slow vertex stage) is undone, and the scale stays at or above that one for
// a while: sharpness is not traded for nothing.
#pragma once

namespace tf {

class DynamicResolution {
 public:
  explicit DynamicResolution(float budgetMs = 1000.0f / 60.0f) : budgetMs_(budgetMs) {}

  // Takes the last frame's duration; returns the scale to draw the next one
  // at, one of the steps within [minScale, maxScale] (maxScale when they cross).
  float Update(float frameMs, float minScale, float maxScale);
  float scale() const { return scale_; }
  float averageFrameMs() const { return averageMs_; }

 private:
  static constexpr int kSettleFrames = 20;
  static constexpr int kWarmupFrames = 5;
  static constexpr int kFloorFrames = 600;
  void Change(float scale);

  float budgetMs_;
  float scale_ = 1.0f;
  float averageMs_ = 0.0f;
  int settle_ = kWarmupFrames;  // frames to wait before the next change
  // The last step down, until it is judged: where from, and how long frames took there.
  float downFrom_ = 0.0f;
  float downFromMs_ = 0.0f;
  float floor_ = 0.0f;  // no lower than this while floorFrames_ runs
  int floorFrames_ = 0;
};

}  // namespace tf
