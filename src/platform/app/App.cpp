#include "platform/app/App.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "platform/ads/DesktopAds.h"
#include "platform/app/SaveProblemNotice.h"
#include "platform/app/ScriptRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AutopilotCommand.h"

namespace tf {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Headless runs repeat exactly, so they always start from the same seed.
constexpr std::uint32_t kHeadlessSeed = 20240601;
// A stall (debugger, window drag) must not become one giant step.
constexpr float kLongestFrameSeconds = 0.25f;

std::string SceneList() {
  std::string list;
  for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
    list += (i ? ", " : "") + std::to_string(i) + " " + Engine::Get().buildList()[static_cast<size_t>(i)].name;
  return list;
}

}  // namespace

App::App(AppOptions options, GameHooks game) : options_(std::move(options)), game_(std::move(game)) {}

App::~App() {
  engine_.reset();
  PlayerPrefs::Close();
}

int App::Main(int argc, char** argv, GameHooks game) {
  ParsedCommandLine parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "trailfire: " << parsed.error << "\n" << CommandLine::Usage();
    return kExitUsage;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "trailfire " << TRAILFIRE_VERSION << "\n";
    return 0;
  }
  if (options.checkContent) return game.checkContent ? game.checkContent(std::cout) : 0;
  return App(options, std::move(game)).Run();
}

int App::Run() {
  quitSignals_.Install();
  ApplyDeviceSettings();
  if (std::string why = OpenPrefs(); !why.empty()) {
    std::cerr << "trailfire: " << why << "\n";
    return kExitFailure;
  }
  engine_ = std::make_unique<Engine>();
  if (game_.registerScenes) game_.registerScenes();
  std::string why;
  int firstScene = StartScene(why);
  if (firstScene < 0) {
    std::cerr << "trailfire: " << why << "\n" << CommandLine::Usage();
    return kExitUsage;
  }
  if (why = CreateSystems(); !why.empty()) {
    std::cerr << why << "\n";
    return kExitFailure;
  }
  if (game_.configure) {
    if (why = game_.configure(options_); !why.empty()) {
      std::cerr << "trailfire: " << why << "\n";
      return kExitFailure;
    }
  }
  engine_->LoadSceneNow(firstScene);
  return MainLoop();
}

void App::ApplyDeviceSettings() const {
  Device::Reset();
  Device::SetMemoryOverrideMB(options_.deviceMemoryMB);
  Device::SetNetworkReachable(!options_.offline);
  Device::SetAppStorePresent(options_.appStorePresent);
  // Headless runs are tests and tools: a link tapped in one must not start a browser.
  if (options_.headless)
    Device::SetUrlOpener([](const std::string& url) {
      Log("Headless run: not opening " + url);
      return true;
    });
  Random::InitState(options_.headless ? kHeadlessSeed : std::random_device{}());
}

std::string App::OpenPrefs() const {
  std::filesystem::path path = options_.prefsPath.value_or(PlayerPrefs::DefaultPath());
  OpenResult opened = PlayerPrefs::Open(path);
  if (opened.ok()) return "";
  return "cannot open the stored settings at " + path.string() + ": " + opened.error;
}

// Every system of the run is created here. Module systems come before the
// script, because creating them registers the script commands it may use.
// A headless run opens no window, GL context or sound device; its renderer
// only keeps the overlay and answers screenshots with a clear failure.
std::string App::CreateSystems() {
  engine_->AddSystem(std::make_unique<InputSystem>());
  engine_->AddSystem(std::make_unique<PhysicsSystem>());
  engine_->AddSystem(std::make_unique<UiSystem>());
  RenderOptions render;
  render.headless = options_.headless;
  render.window.width = options_.windowWidth;
  render.window.height = options_.windowHeight;
  render.window.fullscreen = options_.fullscreen;
  auto* renderer = static_cast<RenderSystem*>(engine_->AddSystem(std::make_unique<RenderSystem>(render)));
  hasWindow_ = !renderer->headless();
  // The UI system exists by now, so the ad panels are UI widgets.
  InstallDesktopAds(*engine_);
  SaveProblemNotice::Create();
  engine_->AddSystem(std::make_unique<AudioSystem>(!options_.headless));
  SoundBank::Prepare();
  RegisterAutopilotCommand();
  return LoadScript();
}

std::string App::LoadScript() {
  if (!options_.script) return "";
  LoadedScript loaded = ScriptLoader::Load(*options_.script);
  if (!loaded.ok()) return loaded.error;
  runner_ = static_cast<ScriptRunner*>(
      engine_->AddSystem(std::make_unique<ScriptRunner>(std::move(loaded.script), std::cout)));
  return "";
}

int App::StartScene(std::string& why) const {
  if (!options_.scene) return 0;
  const std::string& wanted = *options_.scene;
  int index = -1;
  auto [end, ec] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
  bool numeric = ec == std::errc() && end == wanted.data() + wanted.size();
  if (!numeric) index = SceneManager::IndexOf(wanted);
  if (index >= 0 && index < SceneManager::sceneCountInBuildSettings()) return index;
  why = "--scene: no scene '" + wanted + "' (the scenes are " + SceneList() + ")";
  return -1;
}

int App::MainLoop() {
  using Clock = std::chrono::steady_clock;
  const auto pace = std::chrono::duration<float>(options_.frameTime);
  auto last = Clock::now();
  while (true) {
    auto start = Clock::now();
    float seconds = options_.headless
                        ? options_.frameTime
                        : std::min(std::chrono::duration<float>(start - last).count(), kLongestFrameSeconds);
    last = start;
    engine_->RunFrame(seconds);
    if (runner_ && runner_->failed()) {
      std::cout.flush();
      std::cerr << runner_->failure() << "\n";
      return kExitFailure;
    }
    if (StopRequested()) return 0;
    // Real-time runs keep to the frame time instead of spinning a core.
    if (!options_.headless) std::this_thread::sleep_until(start + pace);
  }
}

bool App::StopRequested() const {
  if (Device::quitRequested() || Input::quitRequested()) return true;
  // With a window the game goes on after the script, until the player closes it.
  return runner_ && runner_->finished() && !hasWindow_;
}

}  // namespace tf
