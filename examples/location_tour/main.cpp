// location_tour --level N [--at METRES] [--frames F] [--screenshot FILE.png] [--timings]
// Builds level N (its terrain, road, volumes, props and scenery) with its
// location's sky, sun, fog and rain, and looks down the road from a chase
// camera's height METRES along the route (default 150). Needs a display.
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
#include "platform/render/RenderSystem.h"
#include "presentation/LocationEnvironment.h"

namespace {

struct Args {
  int level = 0;
  double at = 150;
  long frames = 90;
  std::string screenshot;
  bool timings = false;
};

bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (flag == "--timings") {
      a.timings = true;
      continue;
    }
    if (!value) return false;
    ++i;
    if (flag == "--level")
      a.level = std::atoi(value);
    else if (flag == "--at")
      a.at = std::atof(value);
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

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: location_tour --level N [--at METRES] [--frames F] [--screenshot FILE.png] [--timings]\n");
    return 2;
  }
  const tf::ContentLibrary content = tf::ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  const tf::LevelContent* level = content.level(args.level);
  if (!level) {
    std::fprintf(stderr, "location_tour: level %d could not be read\n", args.level);
    return 1;
  }
  tf::RenderOptions options;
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
  const glm::dvec3 truck = route.PointAt(args.at);
  PlaceChaseCamera(*camera, route, args.at, track.ground.HeightAt(truck.x, truck.z));

  std::vector<double> frameMs;
  for (long frame = 0; frame < args.frames; ++frame) {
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
      "location_tour: level %d (%s), built in %.1f ms; %d draw calls, %d instances, %zu triangles, %d particles\n",
      args.level, location ? location->id.c_str() : "none", buildMs, s.drawCalls, s.instances, s.triangles,
      s.particles);
  // Leave out the first frames (uploads) and the screenshot frame (PNG compression).
  if (!args.screenshot.empty()) frameMs.pop_back();
  const size_t warmup = std::min<size_t>(10, frameMs.size() / 4);
  if (args.timings && frameMs.size() > warmup) {
    double total = 0;
    for (size_t i = warmup; i < frameMs.size(); ++i) total += frameMs[i];
    const double mean = total / static_cast<double>(frameMs.size() - warmup);
    std::printf("location_tour: %zu frames, mean %.2f ms (%.1f fps)\n", frameMs.size() - warmup, mean, 1000.0 / mean);
  }
  return 0;
}
