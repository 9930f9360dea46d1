// Plays every race and combat level and then every stunt course one after
// another in one process, as a long session would, with the autopilot on the player's truck, and reports
// each level's result, its game time and the process's resident memory. A
// level that reaches no result within the time limit is reported as stuck.
//
//   level_soak [--limit SECONDS] [--first N] [--last N] [--truck N] [--no-stunt]
//
// Exit status 1 when a level got stuck.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/LevelKind.h"
#include "gameplay/GManger.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/AutopilotCommand.h"
#include "scenes/Scenes.h"
#include "scenes/SharedContent.h"

namespace tf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCountdown = 4.5f;  // s from the scene start until the trucks may drive

long ResidentKB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Options {
  float limit = 900;
  int first = 0, last = kLevelCount - 1;
  int truck = 0;
  bool stunt = true;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--no-stunt") {
      o.stunt = false;
      continue;
    }
    if (i + 1 >= argc) break;
    if (name == "--limit") o.limit = std::strtof(argv[i + 1], nullptr);
    if (name == "--first") o.first = std::atoi(argv[i + 1]);
    if (name == "--last") o.last = std::atoi(argv[i + 1]);
    if (name == "--truck") o.truck = std::atoi(argv[i + 1]);
    ++i;
  }
  return o;
}

class Soak {
 public:
  Soak() {
    prefs_ = std::filesystem::temp_directory_path() / ("tf_soak_" + std::to_string(getpid()) + ".sqlite3");
    if (!PlayerPrefs::Open(prefs_).ok()) std::exit(2);
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(std::make_unique<PhysicsSystem>());
    engine_->AddSystem(std::make_unique<UiSystem>());
    engine_->AddSystem(std::make_unique<AudioSystem>(false));
    RegisterScenes();
  }
  ~Soak() {
    engine_.reset();
    PlayerPrefs::Close();
    for (auto suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(prefs_.string() + suffix);
  }

  // Returns false when the level got stuck.
  bool Play(int level, int truck, float limit) {
    PlayerPrefs::SetString("Race", "racelevel");
    return PlayScene(kDeathRaceScene, "level", level, truck, limit);
  }

  bool PlayStunt(int course, int truck, float limit) {
    PlayerPrefs::SetString("Race", "stuntlevel");
    return PlayScene(kStuntScene, "stunt course", course, truck, limit);
  }

 private:
  bool PlayScene(std::string_view scene, const char* what, int level, int truck, float limit) {
    PlayerPrefs::SetInt("currentlevel", level);
    PlayerPrefs::SetInt("selectedRaceCar", truck);
    PlayerPrefs::SetInt("autocontroller", 1);
    engine_->LoadSceneNow(SceneManager::IndexOf(scene));
    const float start = Time::time();
    what_ = what;
    Run(kCountdown);
    if (SceneManager::activeSceneName() != scene) {
      Report(level, "back to the menu (see the log)", start);
      return true;
    }
    if (std::string why = SetAutopilot(true); !why.empty()) {
      Report(level, "no autopilot: " + why, start);
      return true;
    }
    // A survival stage ends on its own screen.
    while (!engine_->Find("raceFinishscreen") && !engine_->Find("survivalScreen")) {
      if (Time::time() - start > limit) {
        Report(level, "STUCK: " + RaceState(), start);
        return false;
      }
      engine_->RunFrame(kFrame);
    }
    Report(level, "finished", start);
    return true;
  }

  void Run(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) engine_->RunFrame(kFrame);
  }

  static std::string RaceState() {
    const GManger* gm = FindObjectOfType<GManger>();
    if (!gm || !gm->currentvehicle) return "the player truck is not tracked here";
    const glm::vec3 p = gm->currentvehicle->transform().position();
    char text[160];
    std::snprintf(text, sizeof text, "player truck at (%.0f, %.0f, %.0f)", p.x, p.y, p.z);
    return text;
  }

  void Report(int level, const std::string& result, float start) const {
    std::printf("%s %2d: %-60s %6.0f s game time, RSS %6ld KB\n", what_, level, result.c_str(), Time::time() - start,
                ResidentKB());
    std::fflush(stdout);
  }

  const char* what_ = "level";
  std::filesystem::path prefs_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  const tf::Options options = tf::Parse(argc, argv);
  tf::Device::Reset();
  tf::Soak soak;
  int stuck = 0;
  int played = 0;
  for (int level = options.first; level <= options.last; ++level, ++played)
    stuck += soak.Play(level, options.truck, options.limit) ? 0 : 1;
  for (int course = 0; options.stunt && course < static_cast<int>(tf::GameContent().stuntLevels().size());
       ++course, ++played)
    stuck += soak.PlayStunt(course, options.truck, options.limit) ? 0 : 1;
  std::printf("%d of %d levels stuck\n", stuck, played);
  return stuck ? 1 : 0;
}
