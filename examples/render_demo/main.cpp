// The render demo: opens a window and drives the demo scene with a fixed
// 60 Hz game clock. --frames N stops after N frames, --screenshot FILE saves
// the last one, --timings prints frame times (GPU work included),
// --fixed-scale turns dynamic resolution off, --no-hud leaves the HUD out.
//   render_demo [--frames N] [--screenshot FILE.png] [--timings] [--quality 0|1|2]
//               [--window WxH] [--fullscreen] [--gles] [--fixed-scale] [--no-hud]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DemoHud.h"
#include "DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"

namespace {

// Filled by Parse before the engine exists. A frames value of 0 means run until quit.
struct Args {
  long frames = 0;
  std::string screenshot;
  bool timings = false;
  bool hud = true;
  tf::RenderOptions render;
};

// Returns false on an unknown option or a missing or refused value, and main then prints the
// usage. The quality level is the one option not kept in args: it goes straight to
// QualitySettings.
bool Parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i onto the option's value so the loop does not read it as an option itself; returns
    // null when the option came last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--frames") {
      const char* v = value();
      // atol gives 0 for text that is no number, so "abc" is refused just like "0", and 0 stays
      // reserved for no limit.
      if (!v || (args.frames = std::atol(v)) <= 0) return false;
    } else if (a == "--screenshot") {
      const char* v = value();
      if (!v) return false;
      args.screenshot = v;
    } else if (a == "--quality") {
      const char* v = value();
      if (!v) return false;
      tf::QualitySettings::SetQualityLevel(std::atoi(v));
    } else if (a == "--window") {
      const char* v = value();
      // Both numbers must be read: "1280x720" gives 2 and passes, "1280" gives 1 and is refused.
      if (!v || std::sscanf(v, "%dx%d", &args.render.window.width, &args.render.window.height) != 2) return false;
    } else if (a == "--fixed-scale") {
      args.render.dynamicResolution = false;
    } else if (a == "--no-hud") {
      args.hud = false;
    } else if (a == "--timings") {
      args.timings = true;
    } else if (a == "--fullscreen") {
      args.render.window.fullscreen = true;
    } else if (a == "--gles") {
      args.render.window.gles = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the renderer cannot start or the screenshot fails, and 0
// otherwise.
int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: render_demo [--frames N] [--screenshot FILE.png] [--timings] [--quality 0|1|2] "
                 "[--window WxH] [--fullscreen] [--gles] [--fixed-scale] [--no-hud]\n");
    return 2;
  }
  args.render.window.title = "Trailfire render demo";
  args.render.finishEachFrame = args.timings;
  tf::Engine engine;
  engine.AddSystem(std::make_unique<tf::InputSystem>());
  engine.AddSystem(std::make_unique<tf::UiSystem>());
  // The engine takes ownership of the system; this plain pointer is for reading its state and must
  // not outlive the engine.
  auto* renderer = static_cast<tf::RenderSystem*>(engine.AddSystem(std::make_unique<tf::RenderSystem>(args.render)));
  if (renderer->headless()) {
    std::fprintf(stderr, "render_demo: %s\n", renderer->startError().c_str());
    return 1;
  }
  tf::demo::DemoSceneObjects scene = tf::demo::DemoScene::Build();
  if (args.hud) tf::demo::DemoHud::Build(scene.leadTruck);
  std::printf("render_demo: %d trees, quality %s\n", scene.trees, tf::QualitySettings::levelName().c_str());

  using Clock = std::chrono::steady_clock;
  std::vector<double> frameMs;
  // Frames count from 0, so --frames 120 runs 0 to 119 unless a quit request comes first.
  for (long frame = 0; !tf::Input::quitRequested() && (args.frames == 0 || frame < args.frames); ++frame) {
    // The request has to be in place before the frame it captures is run: with --frames 120 it is
    // made just ahead of frame 119.
    if (!args.screenshot.empty() && frame == args.frames - 1) renderer->SaveScreenshot(args.screenshot);
    auto start = Clock::now();
    // The game advances by the same step however long the frame really took; the steady clock
    // around the call only measures.
    engine.RunFrame(1.0f / 60.0f);
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (!args.screenshot.empty() && !renderer->lastScreenshotError().empty()) {
    std::fprintf(stderr, "render_demo: %s\n", renderer->lastScreenshotError().c_str());
    return 1;
  }
  const tf::RenderStats& s = renderer->stats();
  std::printf("render_demo: last frame %d draw calls (%d shadow), %d instances, %zu triangles, %d particles\n",
              s.drawCalls, s.shadowDrawCalls, s.instances, s.triangles, s.particles);
  // The first frames upload meshes and textures, the screenshot frame
  // compresses a PNG: leave them out of the figures.
  const std::size_t warmup = std::min<std::size_t>(10, frameMs.size() / 4);
  if (!args.screenshot.empty() && !frameMs.empty()) frameMs.pop_back();
  // At least one frame must remain after the warm-up, or the mean would divide by zero and the
  // median would index an empty list. For 120 frames with a screenshot, warmup is 10, 119 times
  // are kept and 109 are averaged.
  if (args.timings && frameMs.size() > warmup) {
    std::vector<double> steady(frameMs.begin() + static_cast<std::ptrdiff_t>(warmup), frameMs.end());
    double total = 0;
    for (double ms : steady) total += ms;
    double mean = total / static_cast<double>(steady.size());
    // Sorting serves both figures below: the middle element is the median and the last is the
    // slowest. With an even count the upper of the two middle values is taken, index 2 of 4.
    std::sort(steady.begin(), steady.end());
    double median = steady[steady.size() / 2];
    double warmupSlowest = *std::max_element(frameMs.begin() + 1,
                                             frameMs.begin() + static_cast<std::ptrdiff_t>(warmup));
    std::printf(
        "render_demo: %zu frames, mean %.2f ms (%.1f fps), median %.2f ms (%.1f fps), slowest %.2f ms, "
        "first frame %.1f ms, slowest of frames 2-%zu %.1f ms, render scale %.2f\n",
        steady.size(), mean, 1000.0 / mean, median, 1000.0 / median, steady.back(), frameMs.front(), warmup,
        warmupSlowest, renderer->renderScale());
  }
  return 0;
}
