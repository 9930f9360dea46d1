// The app shell: turns the command line into a configured engine, creates the
// systems of every platform module, starts the first scene and runs the main
// loop until something asks it to stop. The game joins through GameHooks, so
// that the platform layer knows nothing of the game.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/QuitSignals.h"

namespace tf {

class Engine;
class ScriptRunner;

struct GameHooks {
  std::function<void()> registerScenes;
  // Checks the content files, reports on out, returns the exit status.
  std::function<int(std::ostream& out)> checkContent;
  // Passes game-level options (such as the analytics log) to the game; returns
  // "" or one error line that stops the run. May be empty.
  std::function<std::string(const AppOptions&)> configure;
};

class App {
 public:
  App(AppOptions options, GameHooks game);
  ~App();

  // Runs until quit, the end of a script or a failure; returns the exit status.
  int Run();

  // The whole program: parses the command line, handles --help, --version and
  // --check-content, then runs. Returns the exit status.
  static int Main(int argc, char** argv, GameHooks game);

 private:
  void ApplyDeviceSettings() const;
  std::string OpenPrefs() const;
  std::string CreateSystems();
  std::string LoadScript();
  // The index of the first scene, or -1 with the reason in why.
  int StartScene(std::string& why) const;
  int MainLoop();
  bool StopRequested() const;

  QuitSignals quitSignals_;  // first, so it outlives the teardown
  AppOptions options_;
  GameHooks game_;
  std::unique_ptr<Engine> engine_;
  ScriptRunner* runner_ = nullptr;
  bool hasWindow_ = false;
};

}  // namespace tf
