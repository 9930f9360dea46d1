/*
 * Owns the window and the GL renderers and turns the scene into one picture per frame. The
 * constructor registers the script commands, opens the window and sets up the renderers; if a step
 * fails, window_ ends up null and the object runs headless. Render picks a resolution, has
 * DrawScene fill the scene target, lays the overlay over it, takes a waiting screenshot and swaps.
 * A screenshot request is just a stored path: SaveScreenshot sets it, WriteScreenshot clears it,
 * and the script command polls it across frames.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuCache.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/OverlayRenderer.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/SkyRenderer.h"

namespace tf {

// Everything that needs a live GL context, created after the window.
struct RenderSystem::Gl {
  GpuCache gpu;
  SceneTarget target;
  SceneRenderer scene;
  SkyRenderer sky;
  ParticleRenderer particles;
  OverlayRenderer overlay;
};

RenderSystem::RenderSystem(RenderOptions options) : options_(std::move(options)) {
  // Registered before the headless return, so scripts can name the commands without a window:
  // quality still works, and screenshot fails with a message.
  RegisterScriptCommands();
  if (options_.headless) return;
  window_ = Window::Open(options_.window, startError_);
  if (!window_) {
    Log("Renderer: running without a window: " + startError_);
    return;
  }
  gl_ = std::make_unique<Gl>();
  bool gles = window_->gles();
  if (!gl_->scene.Init(gles, startError_) || !gl_->sky.Init(gles, startError_) ||
      !gl_->particles.Init(gles, startError_) || !gl_->overlay.Init(gles, startError_)) {
    Log("Renderer: running without a window: " + startError_);
    // The same teardown order as in the destructor; the null window_ is what makes headless() true
    // from here on.
    gl_.reset();
    window_.reset();
    return;
  }
  Log("Renderer: OpenGL " + window_->glVersion());
  glm::ivec2 size = window_->drawableSize();
  Screen::SetSize(size.x, size.y);
}

RenderSystem::~RenderSystem() {
  gl_.reset();  // GL objects go before their context
  window_.reset();
}

void RenderSystem::RegisterScriptCommands() {
  ScriptCommand screenshot;
  screenshot.usage = "screenshot FILE.png";
  screenshot.minArgs = 1;
  screenshot.maxArgs = 1;
  screenshot.validate = [](const std::vector<std::string>& args) -> std::string {
    const std::string& path = args[0];
    if (path.size() < 5 || path.substr(path.size() - 4) != ".png") return "screenshot: " + path + " is not a .png file";
    return "";
  };
  screenshot.run = [](ScriptCall& call) {
    RenderSystem* renderer = Engine::Exists() ? Engine::Get().GetSystem<RenderSystem>() : nullptr;
    if (!renderer || renderer->headless()) {
      call.error = "screenshot " + call.args[0] + ": no window to take it from (headless run)";
      return ScriptStatus::Failed;
    }
    // Frame 0 only files the request. The picture is written at the end of a Render, so later
    // calls wait until the path is cleared and then read the error text for the outcome.
    if (call.frame == 0) {
      renderer->SaveScreenshot(call.args[0]);
      return ScriptStatus::Running;
    }
    if (renderer->screenshotPending()) return ScriptStatus::Running;
    if (!renderer->lastScreenshotError().empty()) {
      call.error = renderer->lastScreenshotError();
      return ScriptStatus::Failed;
    }
    return ScriptStatus::Done;
  };
  ScriptRegistry::Register("screenshot", std::move(screenshot));

  // Before a level is built it also sets how many plants it grows.
  ScriptCommand quality;
  quality.usage = "quality LEVEL";
  quality.minArgs = 1;
  quality.maxArgs = 1;
  quality.validate = [](const std::vector<std::string>& args) -> std::string {
    const std::string& level = args[0];
    // At most two digits, so std::stoi below gets a small plain number and cannot throw; the range
    // test then refuses 3 to 99.
    const bool digits = !level.empty() && level.size() < 3 && std::all_of(level.begin(), level.end(), ::isdigit);
    if (!digits || std::stoi(level) >= QualitySettings::levelCount())
      return "quality: " + level + " is not a level from 0 to " + std::to_string(QualitySettings::levelCount() - 1);
    return "";
  };
  quality.run = [](ScriptCall& call) {
    QualitySettings::SetQualityLevel(std::stoi(call.args[0]));
    return ScriptStatus::Done;
  };
  ScriptRegistry::Register("quality", std::move(quality));
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (headless()) {
    screenshotError_ = "cannot take screenshot " + path + ": no window (headless run)";
    return false;
  }
  screenshotPath_ = path;
  return true;
}

void RenderSystem::Render() {
  if (headless()) {
    overlay_.Clear();
    return;
  }
  glm::ivec2 size = window_->drawableSize();
  Screen::SetSize(size.x, size.y);
  // Must be read before ChooseRenderScale, which stamps lastRender_ and would hide the first
  // frame.
  bool first = lastRender_ == std::chrono::steady_clock::time_point{};
  renderScale_ = ChooseRenderScale();
  // Software GL builds each shader again for another kind of framebuffer:
  // draw the first frame offscreen once too, so the first drop in
  // resolution does not stall.
  if (first && options_.dynamicResolution && QualitySettings::minRenderScale() < renderScale_) {
    gl_->target.Begin(size, QualitySettings::minRenderScale());
    DrawScene();
    gl_->target.End(size);
  }
  gl_->target.Begin(size, renderScale_);
  DrawScene();
  gl_->target.End(size);
  gl_->overlay.Render(overlay_, size, gl_->gpu);
  // Before the swap, while the back buffer still holds this frame; after a swap its contents are
  // undefined.
  if (screenshotPending()) WriteScreenshot();
  if (options_.finishEachFrame) glFinish();
  window_->Swap();
  overlay_.Clear();
  gl_->gpu.Sweep();
}

float RenderSystem::ChooseRenderScale() {
  auto now = std::chrono::steady_clock::now();
  // On the first frame this counts from the clock's epoch and means nothing; the first-frame
  // return below keeps it away from resolution_.
  float frameMs = std::chrono::duration<float, std::milli>(now - lastRender_).count();
  bool first = lastRender_ == std::chrono::steady_clock::time_point{};
  // Stamped even when dynamic resolution is off, because Render tells the first frame by it.
  lastRender_ = now;
  if (!options_.dynamicResolution) return QualitySettings::renderScale();
  if (first) return std::min(resolution_.scale(), QualitySettings::renderScale());
  // Updated for a screenshot frame too, so resolution_ still gets that frame's time; only the
  // returned scale differs.
  float scale = resolution_.Update(frameMs, QualitySettings::minRenderScale(), QualitySettings::renderScale());
  // Pictures for scripts, tests and portraits are taken at the level's own scale, whatever the load.
  return screenshotPending() ? QualitySettings::renderScale() : scale;
}

void RenderSystem::DrawScene() {
  // The first frame may run DrawScene twice; starting from zero keeps just the last run in the
  // numbers.
  stats_ = {};
  gl_->scene.ResetStats();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Left-handed world, front faces wound clockwise as seen by the viewer.
  glFrontFace(GL_CW);
  Camera* camera = Camera::main();
  // A sky covers every pixel the scene leaves, so only depth needs clearing.
  bool sky = camera && RenderSettings::skybox && RenderSettings::skybox->shader() == ShaderKind::Sky;
  glm::vec4 clear = RenderSettings::fogColor;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a camera the frame is the plain fog colour and the stats stay zero.
  if (!camera) return;
  FrameView view;
  view.view = camera->viewMatrix();
  view.projection = camera->projectionMatrix();
  view.viewProjection = view.projection * view.view;
  const Transform& ct = camera->transform();
  view.cameraPosition = ct.position();
  view.cameraForward = ct.forward();
  view.cameraRight = ct.right();
  view.cameraUp = ct.up();
  view.drawDistance = std::min(camera->farClipPlane, QualitySettings::drawDistance());
  view.time = Time::timeAsDouble();
  view.light = Light::active();
  if (view.light) {
    view.toSun = -view.light->direction();
    view.sunColor = glm::vec3(view.light->color) * view.light->intensity;
  }
  if (RenderSettings::fog) {
    float start = RenderSettings::fogStartDistance;
    // The lower limit keeps 1 / span finite when the end is at or before the start. The defaults
    // of 60 and 400 give a span of 340 and a factor of about 0.0029.
    float span = std::max(RenderSettings::fogEndDistance - start, 1e-3f);
    // SceneRenderer picks its fog code from this number: 1 is linear, 2 exponential.
    float mode = RenderSettings::fogMode == FogMode::Linear ? 1.0f : 2.0f;
    view.fog = {start, 1.0f / span, RenderSettings::fogDensity, mode};
  }
  view.fogColor = glm::vec3(RenderSettings::fogColor);

  // The order matters: RenderShadows fills in the shadow fields of view that the later passes
  // read, and blended surfaces and particles need the finished background behind them.
  gl_->scene.RenderShadows(view, gl_->gpu);
  gl_->scene.RenderOpaque(view, gl_->gpu);
  gl_->sky.Render(view, gl_->gpu);
  gl_->scene.RenderTransparent(view, gl_->gpu);
  gl_->particles.Render(view, gl_->gpu);

  const SceneStats& s = gl_->scene.stats();
  stats_.drawCalls = s.drawCalls;
  stats_.shadowDrawCalls = s.shadowDrawCalls;
  stats_.instances = s.instances;
  stats_.triangles = s.triangles;
  stats_.particles = gl_->particles.drawnParticles();
}

void RenderSystem::WriteScreenshot() {
  glm::ivec2 size = window_->drawableSize();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom to top; PNG rows top to bottom. The picture is opaque.
  std::vector<std::uint8_t> flipped(pixels.size());
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // With 3 rows, output row 0 comes from GL row 2 and output row 2 from GL row 0.
  for (int y = 0; y < size.y; ++y) std::copy_n(pixels.data() + (size.y - 1 - y) * row, row, flipped.data() + y * row);
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  // Cleared first, since the script command takes an empty text as success.
  screenshotError_.clear();
  if (ImageFile::WritePng(screenshotPath_, size.x, size.y, flipped, screenshotError_))
    Log("Renderer: screenshot " + screenshotPath_);
  else
    Log("Renderer: " + screenshotError_);
  // Ends the request even when writing failed, so a bad path is not tried again each frame.
  screenshotPath_.clear();
}

}  // namespace tf
