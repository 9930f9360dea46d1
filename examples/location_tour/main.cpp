// location_tour --level N [--at METRES] [--drive M/S] [--quality Q] [--fixed-scale] [--frames F]
//               [--screenshot FILE.png] [--timings]
// Builds level N (its terrain, road, volumes, props and scenery) with its
// location's sky, sun, fog and rain, and looks down the road from a chase
// camera's height METRES along the route (default 150). Needs a display.
// With --drive the camera moves along the road at that speed (1/60 s a frame),
// so a run is a fixed camera path: the frame-time benchmark of the heaviest
// levels (--fixed-scale keeps dynamic resolution out of the figures).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "presentation/LocationEnvironment.h"

namespace {

struct Args {
  int level = 0;
  double at = 150;
  double drive = 0;  // m/s along the route
  int quality = -1;  // -1: the default level
  bool fixedScale = false;
  long frames = 90;
  std::string screenshot;
  bool timings = false;
};

bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (flag == "--timings" || flag == "--fixed-scale") {
      (flag == "--timings" ? a.timings : a.fixedScale) = true;
      continue;
    }
    if (!value) return false;
    ++i;
    if (flag == "--level")
      a.level = std::atoi(value);
    else if (flag == "--at")
      a.at = std::atof(value);
    else if (flag == "--drive")
      a.drive = std::atof(value);
    else if (flag == "--quality")
      a.quality = std::atoi(value);
    else if (flag == "--frames")
      a.frames = std::max(1L, std::atol(value));
    else if (flag == "--screenshot")
      a.screenshot = value;
    else
      return false;
  }
  return true;
}

// Behind and above a truck on the road, looking down the road past it.
void PlaceChaseCamera(tf::Camera& camera, const tf::Route& route, double at, float groundY) {
  const glm::dvec3 truck = route.PointAt(at);
  const glm::dvec2 dir = route.DirectionAt(at);
  const glm::vec3 flat(static_cast<float>(dir.x), 0, static_cast<float>(dir.y));
  const glm::vec3 eye = glm::vec3(truck) - flat * 7.0f + glm::vec3(0, std::max(3.0f, 0.0f), 0);
  camera.transform().SetPosition({eye.x, std::max(eye.y, groundY + 2.5f), eye.z});
  camera.transform().LookAt(glm::vec3(truck) + flat * 12.0f + glm::vec3(0, 1.0f, 0));
}

// Mean, median, 99th percentile and slowest of the steady frames.
void PrintTimings(std::vector<double> ms) {
  double total = 0;
  for (double m : ms) total += m;
  const double mean = total / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double share) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(share * static_cast<double>(ms.size())))];
  };
  std::printf(
      "location_tour: %zu frames, mean %.2f ms (%.1f fps), median %.2f ms (%.1f fps), p99 %.2f ms, worst %.2f ms\n",
      ms.size(), mean, 1000.0 / mean, at(0.5), 1000.0 / at(0.5), at(0.99), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(
        stderr,
        "usage: location_tour --level N [--at METRES] [--drive M/S] [--quality Q] [--fixed-scale] [--frames F] "
        "[--screenshot FILE.png] [--timings]\n");
    return 2;
  }
  const tf::ContentLibrary content = tf::ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  const tf::LevelContent* level = content.level(args.level);
  if (!level) {
    std::fprintf(stderr, "location_tour: level %d could not be read\n", args.level);
    return 1;
  }
  if (args.quality >= 0) tf::QualitySettings::SetQualityLevel(args.quality);
  tf::RenderOptions options;
  options.dynamicResolution = !args.fixedScale;
  options.window.title = "Trailfire location tour";
  options.finishEachFrame = args.timings;
  tf::Engine engine;
  auto* renderer = static_cast<tf::RenderSystem*>(engine.AddSystem(std::make_unique<tf::RenderSystem>(options)));
  if (renderer->headless()) {
    std::fprintf(stderr, "location_tour: %s\n", renderer->startError().c_str());
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  const auto buildStart = Clock::now();
  tf::GameObject* root = tf::GameObject::Create("DeathRace_Final");
  tf::GameObject* levelObject = tf::GameObject::Create("Level" + std::to_string(args.level), &root->transform());
  const auto& locations = content.locations().locations;
  const tf::Location* location = level->location >= 0 && level->location < static_cast<int>(locations.size())
                                     ? &locations[static_cast<size_t>(level->location)]
                                     : nullptr;
  const tf::BuiltTrack track = tf::TrackBuilder::Build(*level, location, &levelObject->transform());
  std::vector<tf::Ref<tf::GameObject>> levels(static_cast<size_t>(args.level) + 1);
  levels.back() = levelObject;
  tf::LocationEnvironment::Build(*root, levels, content, args.level);
  const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();

  tf::GameObject* view = tf::GameObject::Create("Camera", &root->transform());
  view->SetTag("MainCamera");
  auto* camera = view->AddComponent<tf::Camera>();
  camera->farClipPlane = 600;
  const tf::Route route(level->track.points, level->track.closed);

  std::vector<double> frameMs;
  for (long frame = 0; frame < args.frames; ++frame) {
    const double at = route.Normalize(args.at + args.drive * static_cast<double>(frame) / 60.0);
    const glm::dvec3 truck = route.PointAt(at);
    PlaceChaseCamera(*camera, route, at, track.ground.HeightAt(truck.x, truck.z));
    if (!args.screenshot.empty() && frame == args.frames - 1) renderer->SaveScreenshot(args.screenshot);
    const auto start = Clock::now();
    engine.RunFrame(1.0f / 60.0f);
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (!args.screenshot.empty() && !renderer->lastScreenshotError().empty()) {
    std::fprintf(stderr, "location_tour: %s\n", renderer->lastScreenshotError().c_str());
    return 1;
  }
  std::printf("location_tour: %zu renderers\n", tf::MeshRenderer::all().size());
  const tf::RenderStats& s = renderer->stats();
  std::printf(
      "location_tour: level %d (%s), quality %s, built in %.1f ms; last frame %d draw calls (%d shadow), "
      "%d instances, %zu triangles, %d particles, render scale %.2f\n",
      args.level, location ? location->id.c_str() : "none", tf::QualitySettings::levelName().c_str(), buildMs,
      s.drawCalls, s.shadowDrawCalls, s.instances, s.triangles, s.particles, renderer->renderScale());
  // Leave out the first frames (uploads) and the screenshot frame (PNG compression).
  if (!args.screenshot.empty()) frameMs.pop_back();
  const size_t warmup = std::min<size_t>(10, frameMs.size() / 4);
  if (args.timings && frameMs.size() > warmup)
    PrintTimings(std::vector<double>(frameMs.begin() + static_cast<std::ptrdiff_t>(warmup), frameMs.end()));
  return 0;
}
