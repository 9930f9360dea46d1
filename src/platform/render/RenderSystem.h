// The renderer as an engine system (order 1000). Each frame's Render()
// draws the scene from Camera::main(): shadow map, opaque meshes, sky,
// transparent meshes, particles, then overlay() (cleared after drawing),
// then swaps (see RenderOptions for dynamic resolution). Headless (asked for, or no display) it opens nothing and only
// clears the overlay; every component keeps working as data.
// Registers the script command `screenshot FILE.png`.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/DynamicResolution.h"
#include "platform/render/Overlay.h"
#include "platform/render/Window.h"

namespace tf {

struct RenderOptions {
  bool headless = false;
  WindowOptions window;
  // glFinish before each swap, so frame timings include the GPU's work.
  bool finishEachFrame = false;
  // Lowers the scene's render scale, down to the quality level's minimum,
  // while frames take longer than 60 fps allows (screenshot frames excepted).
  // Off: always the level's scale.
  bool dynamicResolution = true;
};

struct RenderStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;
  int instances = 0;
  std::size_t triangles = 0;
  int particles = 0;
};

class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(RenderOptions options = {});
  ~RenderSystem() override;

  int order() const override { return 1000; }
  void Render() override;

  // No window and no GL: asked for, or the window could not open (see startError()).
  bool headless() const { return !window_; }
  const std::string& startError() const { return startError_; }
  Window* window() const { return window_.get(); }

  // What the UI and text layers draw this frame, over the scene.
  OverlayList& overlay() { return overlay_; }

  // Writes this frame's picture (scene and overlay) to a PNG at the end of
  // the next Render(), before the swap. False at once when headless.
  bool SaveScreenshot(const std::string& path);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  // "" after a screenshot was written, else why it was not.
  const std::string& lastScreenshotError() const { return screenshotError_; }

  const RenderStats& stats() const { return stats_; }
  // The share of the window's resolution the 3D scene was last drawn at.
  float renderScale() const { return renderScale_; }
  void SetFinishEachFrame(bool value) { options_.finishEachFrame = value; }

 private:
  struct Gl;
  void DrawScene();
  float ChooseRenderScale();
  void WriteScreenshot();
  static void RegisterScriptCommands();

  RenderOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Gl> gl_;
  OverlayList overlay_;
  std::string startError_;
  std::string screenshotPath_;
  std::string screenshotError_;
  RenderStats stats_;
  DynamicResolution resolution_;
  float renderScale_ = 1.0f;
  std::chrono::steady_clock::time_point lastRender_{};
};

}  // namespace tf
